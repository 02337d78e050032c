#pragma once

#include "core/pages/CUIPage.h"

namespace orbitra {

class Button;

/// Lets a new player start as a guest or sign in. Either way the loading page follows.
class CLoginPage final : public CUIPage {
 private:
  void Init() override;

  void ResetAllBtns();
  void OnGuestClick();
  void OnFacebookLoginClick();
  static void OnClickBtnPrivacyPolicy();
  static void OnFbLoginComplete();
  void OnFbloginCancel();
  void OnAllPlayfabDataLoaded();

  Ref<Button> btnFb;
  Ref<Button> btnGuest;
  Ref<Button> btnPlay;
};

}  // namespace orbitra
