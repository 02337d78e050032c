/*
 * Gives the game scene's pages short ways to the shared player data, and runs their rewarded
 * videos. An offer from a button locks that button first; the outcome, a refusal or the loader
 * closing with a retry on offer then frees it through `FreeVideoButton`.
 */
#include "screens/hud/LevelPage.h"

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/services/GameUIHandler.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdController.h"
#include "engage/ads/ShowRewardedVideo.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/ui/Button.h"

namespace orbitra {

const GeneralSettings& LevelPage::Rules() { return m_GameFSM().m_ServerConfigData.generalSettings; }

UserDataHnadler& LevelPage::UserData() { return *AppController::Instance().userDataHnadler; }

InGameData& LevelPage::LevelRecord() { return UserData().m_InGameData; }

int LevelPage::ReachedLevel() { return m_GameFSM().m_playerData.m_LevelData.m_Level; }

void LevelPage::OfferVideo(VideoKind kind, std::string_view offlineMessage, Callback<> grant) {
  // The offer is refused only if both fail: a video that is already available still plays without
  // a connection.
  if (!Utility::IsInternetAvailable(true) && !AppController::Instance().adController->IsAdAvailable(AdType::VIDEO)) {
    FreeVideoButton();
    return ShowToast(std::string(offlineMessage));
  }
  const auto onOutcome = [this, kind, grant](bool isComplete) {
    FreeVideoButton();
    if (!isComplete) return;
    // The count goes up before `grant` runs, so a `grant` that saves the level's record, as the
    // power-ups' does, saves the count too.
    ++(LevelRecord().m_RvData.*kind.counter);
    firebaseManager().LogEvent(FirebaseEvents::RV_EVENT_NAME, FirebaseEvents::RV_EVENT_PARAMETER, kind.analyticsTag);
    grant();
  };
  GetObject().Require<ShowRewardedVideo>().ShowVideo({this, onOutcome});
}

void LevelPage::OfferVideo(VideoKind kind, Button& button, Callback<> grant) {
  videoButton_ = button;
  button.SetInteractable(false);
  GameUIHandler::OnLoaderShowHide.Add(this, &LevelPage::OnLoaderShowHide);
  PlayClickSound();
  OfferVideo(kind, GameConstants::noInternetMesg, std::move(grant));
}

void LevelPage::OnLoaderShowHide(bool isShowing) {
  // Backing out of a video that failed to load brings no outcome.
  if (!isShowing && GameUIHandler::instance->IsRetryOn()) FreeVideoButton();
}

void LevelPage::FreeVideoButton() {
  if (!videoButton_) return;
  // The reference is emptied first, so a second call, say from the outcome after the loader has
  // closed, returns early.
  std::exchange(videoButton_, nullptr)->SetInteractable(true);
  GameUIHandler::OnLoaderShowHide.Remove(this, &LevelPage::OnLoaderShowHide);
}

}  // namespace orbitra
