/*
 * Offers guest play and Facebook, and blocks a second press by disabling the button that was used.
 * A guest goes to the loading state at once, Facebook only when its login reports completion. A
 * cancelled login makes the buttons usable again.
 */
#include "screens/startup/CLoginPage.h"

#include "backend/social/FacebookManager.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "engage/links/RedirectManager.h"
#include "platform/base/Log.h"
#include "platform/ui/Widgets.h"

namespace orbitra {

void CLoginPage::Init() {
  btnFb = GetObject().At<Button>("LoginWithFB");
  btnGuest = GetObject().At<Button>("Guest");
  btnPlay = GetObject().At<Button>("Play");
  // An earlier visit may have left buttons disabled, so each show starts with all three enabled.
  ResetAllBtns();
  Listen(btnFb->onClick, &CLoginPage::OnFacebookLoginClick);
  Listen(btnGuest->onClick, &CLoginPage::OnGuestClick);
  // Play is a second way into the guest login, which is why OnGuestClick disables both buttons.
  Listen(btnPlay->onClick, &CLoginPage::OnGuestClick);
  Listen(GetObject().At<Button>("LinkPrivacyPolicy").onClick, OnClickBtnPrivacyPolicy);

  AppController::Instance().audioManager->PlayMusic(MusicType::MENU_WATER);
  firebaseManager().LogEvent(FirebaseEvents::FTUE_EVENTNAME, FirebaseEvents::PARAMETER_FTUE,
                             FirebaseEvents::LOGIN_SCREEN);

  Listen(CGameFSM::OnAllPlayfabDataLoaded, &CLoginPage::OnAllPlayfabDataLoaded);
  Listen(FacebookManager::OnComplteFBLogin, OnFbLoginComplete);
  Listen(FacebookManager::OnCancelFBLogin, &CLoginPage::OnFbloginCancel);
}

void CLoginPage::OnClickBtnPrivacyPolicy() { RedirectManager::GotoPrivacyPolicy(); }

void CLoginPage::OnFbLoginComplete() { m_GameFSM().ChangeToLoadingState(); }

void CLoginPage::OnFbloginCancel() { ResetAllBtns(); }

void CLoginPage::ResetAllBtns() {
  for (const Ref<Button>& button : {btnFb, btnGuest, btnPlay}) button->SetInteractable(true);
}

void CLoginPage::OnGuestClick() {
  ResetAllBtns();
  btnGuest->SetInteractable(false);
  btnPlay->SetInteractable(false);
  Log::Info("OnGuestClick Called");
  m_GameFSM().OnGuestClick(true);
  // The login is started before the state changes.
  m_GameFSM().ChangeToLoadingState();
}

void CLoginPage::OnFacebookLoginClick() {
  // Without a connection it returns before any button is touched, so the player can simply press
  // again.
  if (!Utility::CheckInternet(true)) return;
  ResetAllBtns();
  // Stays disabled until OnFbloginCancel or another press resets the buttons.
  btnFb->SetInteractable(false);
  Log::Info("OnFacebookLoginClick Called");
  m_GameFSM().OnFacebookLoginClick();
}

// A pending referral is handled in place of the next scene, not in addition to it.
void CLoginPage::OnAllPlayfabDataLoaded() {
  if (m_GameFSM().IsReferralPending()) {
    m_GameFSM().CheckForAnyReferral();
  } else {
    m_GameFSM().CheckForNextScene();
  }
}

}  // namespace orbitra
