#pragma once

#include "store/social/SocialPage.h"

namespace orbitra {

/// The invitation page, as `ReferProp_Page` while the refer cannon is the next reward and as `ReferCoin_Page` after.
class CReferPage final : public SocialPage {
 private:
  void Init() override;
  void OnClickBtnWhatsApp();
  void OnClickBtnInsta();
  void OnClickBtnNormalShare();
  /// The invitation through the social network.
  void OnClickBtnPrivacyPolicy();
  void OnClickBtnClose() { Hide(); }
};

/// Asks a guest to sign in, and then gives way to the invitation page.
class UIReferAndEarnWithFB final : public SocialPage {
 private:
  void Init() override;
  void OnClickBtnFbLogin();
  void OnFbLoginComplete();
  void OnFbloginCancel();
  void OnAllPlayfabDataLoaded();

  Ref<Button> btnfbLogin;
  /// A sign-in made from this page since it was shown: only the data loaded after one leads on.
  bool hasSignedIn_ = false;
};

}  // namespace orbitra
