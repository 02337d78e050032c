/*
 * Records the player's consent and moves on; the policy link leaves the popup open.
 */
#include "screens/startup/CPrivacyPolicyPopup.h"

#include "core/data/PlayerData.h"
#include "core/states/CGameFSM.h"
#include "engage/links/RedirectManager.h"
#include "platform/ui/Widgets.h"

namespace orbitra {

void CPrivacyPolicyPopup::Init() {
  Listen(GetObject().At<Button>("Panel/BG/BG/BtnContinue").onClick, &CPrivacyPolicyPopup::OnClickBtnContinue);
  Listen(GetObject().At<Button>("Panel/BG/BG/LinkPrivacyPolicy").onClick, OnClickBtnPrivacyPolicy);
}

void CPrivacyPolicyPopup::OnClickBtnPrivacyPolicy() { RedirectManager::GotoPrivacyPolicy(); }

void CPrivacyPolicyPopup::OnClickBtnContinue() {
  PlayerDataHandler::playerData.privacyPolicyFlag = true;
  // Saved before the state changes, so consent is on record before any login starts.
  PlayerDataHandler::SavePlayerData();
  // A returning player skips the login page and goes straight to loading.
  if (CGameFSM::HasLoggedInBefore()) {
    m_GameFSM().ChangeToLoadingState();
  } else {
    m_GameFSM().ChangeToLoginState();
  }
}

}  // namespace orbitra
