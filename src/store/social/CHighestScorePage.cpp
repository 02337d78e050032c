/*
 * Presents the player's latest total score with the equipped cannon, a high-score sound and a
 * number that counts up. Binding and the picture are done in Init, while sound and counting start
 * when the page is enabled. Skipping leads on according to the state that came before this page.
 */
#include "store/social/CHighestScorePage.h"

#include "backend/social/FacebookManager.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/services/AudioManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Widgets.h"
#include "play/levels/InGameHandler.h"
#include "screens/results/CountUp.h"
#include "store/catalogue/CAssetBundleManager.h"

namespace orbitra {
namespace {

constexpr float kCountUpSeconds = 1;

void OnClickBtnSkip() {
  Log::Info("---OnClickBtnSkip----");
  PlayClickSound();
  CGameFSM& fsm = CGameFSM::Instance();
  // Read once before either branch, so that a state change made by the first cannot also trigger
  // the second. After a state other than these two, the button only clicks.
  const StateEvents before = fsm.PreviousStateEvent();
  if (before == StateEvents::GAME_OVER_STATE) InGameHandler::Get().GoToMainMenu();
  if (before == StateEvents::GAME_STATE) fsm.ChangeToGameWinState();
}

void OnClickBtnShare() {
  if (Utility::CheckInternet(true)) FacebookManager::ShareLink(GameConstants::FBShareLink);
}

}  // namespace

void CHighestScorePage::Init() {
  Bind("BG/BtnSkip", OnClickBtnSkip);
  Bind("BG/FBShare", OnClickBtnShare);
  SetCannonImage();
}

void CHighestScorePage::SetCannonImage() const {
  if (const Sprite cannon = CannonThumbnail(m_GameFSM().m_playerData.m_propID)) {
    GetObject().At<Image>("BG/Pig").SetSprite(cannon);
  }
}

void CHighestScorePage::OnEnablePage() {
  StartRoutine(AudioManager::instance().PlaySoundAndAfterCompletePlayMusic(SoundType::HighScore));
  DisplayHighScore();
}

void CHighestScorePage::DisplayHighScore() {
  const int total = PlayerDataHandler::playerData.currTotalScore;
  if (total > 0) StartRoutine(CountUpTo(total));
}

Routine CHighestScorePage::CountUpTo(int total) {
  CountUp shown{total, kCountUpSeconds};
  while (shown.IsRunning()) {
    // Waiting for a fixed step before each Step keeps the count in time with the kStepSeconds it
    // is given, whatever the frame rate.
    co_await NextFixedStep{};
    GetObject().At<Text>("BG/HighestScore").SetNumber(shown.Step(Engine::kStepSeconds));
  }
}

// Cuts the sound off if the player leaves before it has ended.
void CHighestScorePage::OnDisablePage() { AudioManager::instance().StopSound(SoundType::HighScore); }

void CHighestScorePage::OnFacebookLoginClick() {
  Log::Info("OnFacebookLoginClick Called");
  CGameFSM::Instance().OnFacebookLoginClick();
}

void CHighestScorePage::OnGuestClick() { Log::Info("OnGuestClick Called"); }

}  // namespace orbitra
