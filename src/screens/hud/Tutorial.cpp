/*
 * Leads a new player through the first lessons: it shows the ball hint and the kaboom hint, and
 * records the tutorial as done. `CheckBallHitFTUE` picks the hint from the saved flags and the
 * current sub-level, events from the play field hide it again, and `CompleteTutorial` sets the
 * flags that end the lessons.
 */
#include <fmt/core.h>

#include "core/data/GameConstants.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/ui/Button.h"
#include "play/levels/LevelInPlay.h"
#include "screens/hud/CFTUEPage.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

void LogStep(const std::string& step) {
  FirebaseManager::instance->LogEvent(FirebaseEvents::FTUE_EVENTNAME, FirebaseEvents::PARAMETER_FTUE, step);
}

void LogLessonDone(int lesson) {
  LogStep(fmt::format("{}{}{}", FirebaseEvents::FTUE_PRE_KEY, lesson, FirebaseEvents::FTUE_POST_KEY));
}

bool IsVeryFirstSubLevel() { return GameConstants::currLevel == 1 && GameConstants::currSubLevel == 0; }

}  // namespace

void UIGame::CheckBallHitFTUE() {
  const FTUEStatus& done = m_GameFSM().fTUEStatus;
  // The power-up buttons stay hidden until both lessons are done, except in the kaboom lesson
  // itself, which needs its button.
  const bool showsPowerUps = (done.ballHitFTUE && done.powerUpsKaboomFTUE) || IsKaboomLesson();
  kaboom_.button->SetActive(showsPowerUps);
  slowTime_.button->SetActive(showsPowerUps);

  if (IsKaboomLesson() && !isKaboomArmed_) {
    DisplayKaboom();
    // The hint on show is closed before the next one opens, because a change of step takes effect
    // only when the page is shown anew.
    m_GameFSM().CheckFTUEState(false);
    CFTUEPage::Show(FTUEState::POWERUPS_STATE);
    SetAlfaBGImage(true);
  } else if (!done.ballHitFTUE && !done.powerUpsKaboomFTUE && IsVeryFirstSubLevel()) {
    LogStep(FirebaseEvents::FTUE_START);
    CFTUEPage::Show(FTUEState::GAME_PLAY_STATE);
    SetAlfaBGImage(true);
  }
}

void UIGame::OnBallHitFTUECompleted(bool ok) {
  ShowNearMissText(ok ? "Awesome" : "Try Again");
  if (ok) CheckBallHitFTUE();
}

void UIGame::OnTileCollideBall(bool isKaboom) {
  if (IsVeryFirstSubLevel()) HideHint();
  if (isKaboom) CompleteTutorial();
}

void UIGame::CompleteTutorial() {
  CGameFSM& fsm = m_GameFSM();
  // A kaboom's tile hit and the end of the tiles can both lead here. This check lets only the
  // first through, so the steps are logged once.
  if (fsm.fTUEStatus.powerUpsKaboomFTUE) return;
  fsm.fTUEStatus = {.ballHitFTUE = true, .powerUpsKaboomFTUE = true, .ballHitAfterPowerUpsFTUE = true};
  UtilityPlayerPrefs::SaveFTUEStatus(fsm.fTUEStatus);
  LogLessonDone(1);
  LogLessonDone(2);
  LogStep(FirebaseEvents::FTUE_END);
  HideHint();
  fsm.m_playerData.m_TutorialFlag = 1;
  fsm.setTutorialFlag(1);
}

void UIGame::HideHint() {
  m_GameFSM().CheckFTUEState(false);
  SetAlfaBGImage(false);
}

void UIGame::SetAlfaBGImage(bool b) { GetObject().At("ImgAlfaBGForTutorial").SetActive(b); }

}  // namespace orbitra
