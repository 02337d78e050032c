#pragma once

#include "store/social/SocialPage.h"

namespace orbitra {

/// The four switches, each saved as it changes, and the ways to the profile, the account and the game's makers.
class UISettings final : public AccountPage {
 public:
  /// Back to the main menu without a sound, for a layout that binds it.
  static void OnClickHome();

 private:
  void Init() override;
  void ShowAccount() override;

  static void OnClickBtnEditProfile();
  static void OnClickBtnRateus();
  static void OnClickDeleteAccount();

  void OnClickMusic();
  void OnClickSound();
  void OnClickVibrate();
  void OnClickNotification();
  void SaveSwitches() const;
  void ShowSwitches() const;
};

}  // namespace orbitra
