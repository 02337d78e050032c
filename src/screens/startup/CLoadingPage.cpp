/*
 * Plays the loading music and waits for OnAllPlayfabDataLoaded, which picks one of three ways on:
 * the next scene, a pending referral, or back to the page beneath.
 */
#include "screens/startup/CLoadingPage.h"

#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

// States whose own page is still wanted once the data is in; from other states the game moves on
// to the next scene.
bool StaysBehindLoadingPage(StateEvents state) {
  using enum StateEvents;
  return state == STORE_STATE || state == MAINMENU_STATE || state == PROFILE_STATE || state == SETTING_STATE;
}

}  // namespace

void CLoadingPage::Init() {
  AppController::Instance().audioManager->PlayMusic(MusicType::LOADING);
  Listen(CGameFSM::OnAllPlayfabDataLoaded, &CLoadingPage::OnAllPlayfabDataLoaded);
}

void CLoadingPage::OnAllPlayfabDataLoaded() {
  Log::Info("==============LoadingPage OnAllPlayfabDataLoaded=========================");
  CGameFSM& fsm = m_GameFSM();
  const bool isReferralPending = fsm.IsReferralPending();
  // A pending referral comes before both other ways, even at start-up.
  if (!isReferralPending && !StaysBehindLoadingPage(fsm.CurrentStateEvent())) return fsm.CheckForNextScene();

  AudioManager& audio = *AppController::Instance().audioManager;
  // Undoes the music change made in Init, as the page beneath stays and would otherwise keep the
  // loading track.
  audio.PlayMusic(audio.PreviousMusicType());
  if (isReferralPending) {
    fsm.CheckForAnyReferral();
  } else {
    m_UIManager().HidePage(m_pageID);
  }
}

void CLoadingPage::UpdateLoader(int /*a_loadingammount*/) const { Log::Info("{} --------- {}", startvalue, lastvalue); }

void CLoadingPage::OnBackKey() { ShowToast(kBackKeyRefusal); }

}  // namespace orbitra
