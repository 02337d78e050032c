/*
 * Holds the common helpers of these pages and runs the sign-in and sign-out buttons. A tap turns
 * its button off and starts the request. A cancelled or completed sign-in turns both on again, and
 * so does freshly loaded player data, which also redraws the account and moves the menu to the
 * loaded level.
 */
#include "store/social/SocialPage.h"

#include "backend/login/LoginManager.h"
#include "backend/social/FacebookManager.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/states/CGameFSM.h"
#include "engage/links/RedirectManager.h"
#include "platform/ui/Text.h"
#include "screens/menu/MenuManager.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {

void SocialPage::SetText(std::string_view path, std::string text) const {
  GetObject().At<Text>(path).SetText(std::move(text));
}

void SocialPage::Hide() const { m_UIManager().HidePage(m_pageID); }

bool SocialPage::IsSignedIn() { return PlayerDataHandler::playerData.loginType == LoginType::FB; }

void SocialPage::AdoptLoadedProgress() {
  // Set first, as the saved menu level is taken from it.
  GameConstants::currLevel = m_GameFSM().m_playerData.m_LevelData.m_Level;
  UtilityPlayerPrefs::MainMenuLevelNo.Set(GameConstants::currLevel);
  MenuManager::instance->cannonsStore->CheckPreviousLevelsForUnlockProps();
}

// Both buttons must be bound before ResetAllBtns uses them. ShowAccount runs inside this call, so
// a derived page has to prepare what it needs there beforehand.
void AccountPage::BindAccountButtons(std::string_view loginPath, std::string_view logoutPath) {
  btnFbLogin = Bind(loginPath, &AccountPage::OnClickBtnLoginFb);
  btnFbLogout = Bind(logoutPath, &AccountPage::OnClickBtnLogout);
  ResetAllBtns();
  ShowAccount();

  Listen(FacebookManager::OnCancelFBLogin, &AccountPage::OnFbloginCancel);
  Listen(FacebookManager::OnComplteFBLogin, &AccountPage::OnFbLoginComplete);
  Listen(CGameFSM::OnAllPlayfabDataLoaded, [this] {
    ResetAllBtns();
    ShowAccount();
    AdoptLoadedProgress();
  });
}

void AccountPage::OnFbLoginComplete() {
  ResetAllBtns();
  m_UIManager().ShowPage(EUIPageId::LOADING_PAGE);
}

void AccountPage::ResetAllBtns() const {
  btnFbLogin->SetInteractable(true);
  btnFbLogout->SetInteractable(true);
}

void AccountPage::OnClickBtnLoginFb() {
  PlayClickSound();
  // Turning both on first leaves just the tapped button off, even if the other was still waiting.
  ResetAllBtns();
  btnFbLogin->SetInteractable(false);
  m_GameFSM().OnFacebookLoginClick();
}

void AccountPage::OnClickPrivacyPolicy() { RedirectManager::GotoPrivacyPolicy(); }

void AccountPage::OnClickBtnLogout() {
  PlayClickSound();
  ResetAllBtns();
  btnFbLogout->SetInteractable(false);
  m_UIManager().ShowPage(EUIPageId::LOADING_PAGE);
  AppController::Instance().loginManager->FacebookLogOut();
}

}  // namespace orbitra
