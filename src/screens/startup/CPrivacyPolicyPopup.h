#pragma once

#include "screens/startup/MascotPage.h"

namespace orbitra {

/// Has the player accept the privacy policy, and then goes on to the login.
class CPrivacyPolicyPopup final : public MascotPage {
 private:
  void Init() override;
  void OnClickBtnContinue();
  static void OnClickBtnPrivacyPolicy();
};

}  // namespace orbitra
