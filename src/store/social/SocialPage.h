#pragma once

#include <string>
#include <string_view>

#include "core/pages/CUIPage.h"
#include "platform/ui/Button.h"

namespace orbitra {

/// What the reward and social pages share: buttons and texts by path, and the steps around a social sign-in.
class SocialPage : public CUIPage {
 protected:
  /// Until the page is hidden.
  template <class Handler>
  Button& Bind(std::string_view path, Handler handler) {
    auto& button = GetObject().At<Button>(path);
    Listen(button.onClick, handler);
    return button;
  }
  void SetText(std::string_view path, std::string text) const;
  void Show(std::string_view path, bool isShown) const { GetObject().At(path).SetActive(isShown); }
  void Hide() const;

  static bool IsSignedIn();
  /// After the player's data has loaded anew: puts the menu on the level reached, and grants the cannons it has earned.
  static void AdoptLoadedProgress();
};

/// A page with a button to sign in and one to sign out. Each is off while its request is under way.
class AccountPage : public SocialPage {
 protected:
  void BindAccountButtons(std::string_view loginPath, std::string_view logoutPath);
  virtual void OnClickBtnLoginFb();
  virtual void OnClickBtnLogout();
  /// The terms of service are in the privacy policy.
  static void OnClickPrivacyPolicy();
  /// Shows who is playing: when the buttons are bound, and whenever the data has loaded anew.
  virtual void ShowAccount() = 0;

 private:
  void ResetAllBtns() const;
  /// The loading page covers the account's data on its way in.
  void OnFbLoginComplete();
  void OnFbloginCancel() { ResetAllBtns(); }

  Ref<Button> btnFbLogin;
  Ref<Button> btnFbLogout;
};

}  // namespace orbitra
