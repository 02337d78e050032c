#pragma once

#include "screens/startup/MascotPage.h"

namespace orbitra {

/// Has the player accept the privacy policy, and then goes on to the login.
class CPrivacyPolicyPopup final : public MascotPage {
 public:
  CPrivacyPolicyPopup() { m_pageID = EUIPageId::PRIVACY_POLICY_PAGE; }

 private:
  void Init() override;
  void OnClickBtnContinue();
};

}  // namespace orbitra
