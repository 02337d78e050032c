/*
 * Runs the HUD of a level: clock, score, sub-level markers, floating text and power-up bar. The
 * play field's events change its state, and `OnFixedStep` moves the slow time, the score and the
 * clock on. The level's time has two homes: `currentTime` while the timer runs, and the score
 * keeper's `totalTime` once `StopTimer` has handed it over; `StartTimer` and `SetTimer` fetch it
 * back. `isSubLevelLive_` keeps, even while the page is hidden, whether a sub-level is being
 * played.
 */
#include "screens/hud/UIGame.h"

#include <fmt/core.h>

#include <array>
#include <cmath>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdMasterSettings.h"
#include "platform/base/Log.h"
#include "platform/scene/Animator.h"
#include "platform/services/Services.h"
#include "platform/ui/Widgets.h"
#include "play/balls/Ball.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelController.h"
#include "play/levels/LevelInPlay.h"
#include "play/levels/PlayBase.h"
#include "play/levels/ScoreHandler.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/Tile.h"
#include "screens/hud/SubLevel.h"
#include "screens/menu/CoinAnimation.h"

namespace orbitra {
namespace {

constexpr float kFloatingTextSeconds = 2;
/// How far the power-up bar is lifted over a banner, and to where the tutorial's hint points.
constexpr float kBarLift = 180;
/// The marker column's height by the count of sub-levels, from three on. Other counts leave it where it is.
constexpr int kFewestPlacedMarkers = 3;
constexpr std::array<float, 7> kColumnHeights = {0, -10, -50, -90, -130, -170, -210};

/// The score keeper holds the level's whole seconds while the HUD is hidden.
float& LevelSeconds() { return AppController::Instance().scoreHandler->totalTime; }

}  // namespace

UIGame* UIGame::Find() { return CUIManager::Instance().GetPage<UIGame>(EUIPageId::UIGame); }

// The widgets are looked up first, since the steps below use them: `LoadSubLevel` walks the
// children of `levelGridParent`, and the skip button takes its listener through `btnSkipp`.
void UIGame::OnStart() {
  Object& page = GetObject();
  txtTotalCoins = page.At<Text>("TopBar/UICoin/TxtTotalCoin");
  txtScore = page.At<Text>("TopBar/Score/bg/TxtScore");
  txtTime = page.At<Text>("TopBar/Time/bg/TxtTime");
  txtAnimation = page.At<Text>("Aimation/TxtAnimation");
  levelGridParent = page.At<Widget>("Level/GridParent");
  btnSkipp = page.At("BtnSkip");
  LoadSubLevel();
  FindPowerUps();

  TouchArea& fireArea = page.At<TouchArea>("FireArea");
  fireArea.onPress.Add(this, &UIGame::OnClickBtnDown);
  fireArea.onRelease.Add(this, &UIGame::OnClickBtnUp);
  page.At<Button>("TopBar/BtnPause").onClick.Add(this, &UIGame::OnClickBtnPause);
  btnSkipp->Require<Button>().onClick.Add(this, &UIGame::OnClickBtnSkip);
  ListenToPlayField();
}

void UIGame::LoadSubLevel() {
  subLevels.clear();
  const std::vector<Object*> column = levelGridParent->GetObject().Children();
  // The column is read backwards, so its last child becomes the marker of sub-level 0. Children
  // without a `SubLevel` are passed over and take no index.
  for (auto child = column.rbegin(); child != column.rend(); ++child) {
    if (auto* marker = (*child)->Get<SubLevel>()) subLevels.emplace_back(marker);
  }
}

void UIGame::ListenToPlayField() {
  RingsHandler::OnSubLevelStarted.Add(this, &UIGame::OnSubLevelStarted);
  Ball::OnNearMiss.Add(this, &UIGame::OnNearMiss);
  Ball::OnKaboomSpent.Add(this, &UIGame::ResetKaboomPowerup);
  Ball::OnBallHitFTUE.Add(this, [this](bool ok, const MaterialPtr&) { OnBallHitFTUECompleted(ok); });
  Ball::OnCollideRing.Add(this, &UIGame::StopTimer);
  Ball::OnCollideRing.Add(this, &UIGame::OnFailure);
  Tile::OnGameOver.Add(this, &UIGame::OnFailure);
  Tile::OnCollideBall.Add(this, [this](const Ball& ball, Tile&, int) { OnTileCollideBall(ball.isPowerUps); });
  PlayBase::OnCollectCoin.Add(this, &UIGame::OnCollectCoin);
  LevelController::OnTileCollisionCompleted.Add(this, &UIGame::OnTileCollisionCompleted);
  LevelController::OnSubLevelCompleted.Add(this, &UIGame::OnSubLevelCompleted);
  LevelController::OnLevelCompleted.Add(this, &UIGame::OnLevelCompleted);
  ScoreHandler::OnUpdateCurrentScore.Add(this, [this](float score) {
    Log::Info("current Score {}", score);
    DisplayScore(score);
  });
}

void UIGame::Init() {
  AddListeners();
  SetLevelText();
  CheckBallHitFTUE();
  CheckBannerAd(false);
  AdMasterSettings::instance->CheckAndShowBannerAd(EUIPageId::UIGame);
  // Hides the skip button only outside debug builds; in a debug build `OnSubLevelStarted` shows
  // it.
  if (!m_GameFSM().m_DebugBuild) btnSkipp->SetActive(false);
}

// The play field's events are heard for the life of the scene (`ListenToPlayField`); only the buttons come and go with
// the page.
void UIGame::AddListeners() {
  Listen(kaboom_.button->onClick, &UIGame::OnClickBtnKaboom);
  Listen(slowTime_.button->onClick, &UIGame::OnClickBtnSlowRingTime);
}

void UIGame::OnEnablePage() {
  SetTimer();
  DisplayKaboom();
  DisplaySlowTimer();
  // `OnDisablePage` silences an armed kaboom but leaves it armed, so its sound has to start again
  // here.
  if (isKaboomArmed_) PlayKaboomSound(true);
}

void UIGame::SetTimer() {
  // Takes up the time that `StopTimer` left with the score keeper when the page was hidden.
  currentTime = std::trunc(LevelSeconds());
  DisplayTime();
  // A sub-level that started while the page was hidden has its timer running, from 0 too.
  m_bEnableTimer = currentTime > 0 || isSubLevelLive_;
}

void UIGame::DeInit() {
  btnSkipp->SetActive(false);
  // Must run before the page is gone for long: it saves the running seconds, from which `SetTimer`
  // goes on at the next show.
  StopTimer();
  rtPowerup->SetAnchoredPosition({});
  AdMasterSettings::HideBanner(AdType::BANNER);
}

void UIGame::OnDisablePage() {
  isGiftOpening_ = false;
  txtAnimation->SetActive(false);
  if (isKaboomArmed_) PlayKaboomSound(false);
  // Slow time is ended here, not paused: its remaining seconds are lost, though the power-up was
  // spent at the press.
  if (m_bEnableSlowRingTimer) StopSlowTimer();
  ResetPowerUps(true);
}

void UIGame::OnGameUpdate(float) { txtTotalCoins->SetNumber(UserData().GetTotalCoin()); }

void UIGame::OnFixedStep(float stepSeconds) {
  CountDownSlowTime(stepSeconds);
  if (m_bEnableScoreAnim) {
    // Counts up by one each step until the shown score has passed the target; that step writes the
    // target itself and ends the count. A lower target is taken at once: from 30 to 12 needs a
    // single step.
    m_bEnableScoreAnim = currentScore <= static_cast<float>(m_AddScore);
    currentScore = m_bEnableScoreAnim ? currentScore + 1 : static_cast<float>(m_AddScore);
    txtScore->SetNumber(static_cast<int>(currentScore));
  }
  if (m_bEnableTimer) {
    currentTime += stepSeconds;
    DisplayTime();
  }
}

// A `pauseTime` of 0 means that no pause is open. Leaving at 1000 and returning at 1007 adds 7
// seconds, and the exchange then closes the pause, so another resume adds nothing.
void UIGame::OnAppPause(bool paused) {
  const UnixTime now = Services::Get().clock->Now();
  if (paused) {
    pauseTime = now;
  } else if (const UnixTime since = std::exchange(pauseTime, 0); since != 0 && m_bEnableTimer) {
    // The whole seconds in the background count, but a clock that was set back gives none away. They count only while
    // the timer runs: once a ring hit has stopped it, its time is with the score keeper, and seconds added here would
    // be written over that time at the next stop.
    currentTime += std::trunc(static_cast<float>(std::max<UnixTime>(now - since, 0)));
    DisplayTime();
  }
}

void UIGame::OnClickBtnDown() { OnClickDown.Raise(); }

void UIGame::OnClickBtnUp() {
  OnClickUp.Raise();
  // The kaboom's button can be pressed again after a release even with a kaboom armed;
  // `OnClickBtnKaboom` turns such a press away by its own check.
  ResetPowerUps(true);
}

void UIGame::OnClickBtnSkip() { InGameHandler::Get().Controller().Skip(); }

void UIGame::OnClickBtnPause() {
  // The opening gift box brings the reward page, which is no state and so could not end the pause.
  if (!isGiftOpening_) m_GameFSM().ChangeToGamePauseState();
}

void UIGame::OnSubLevelStarted() {
  isSubLevelLive_ = true;
  // While this flag is set, a press on a power-up that the player has does nothing, so none is
  // spent between the last tile and the next sub-level.
  isTileCollieionCompleted = false;
  DisarmKaboom();
  DisplaySlowTimer();
  // The state above is reset even if the page is hidden. The rest waits for the page: `Init`
  // checks the tutorial again, and `SetTimer` sees `isSubLevelLive_` and starts the clock.
  if (!Active) return;
  CheckBallHitFTUE();
  btnSkipp->SetActive(m_GameFSM().m_DebugBuild);
  StartTimer();
}

void UIGame::OnFailure() {
  isSubLevelLive_ = false;
  if (!m_GameFSM().fTUEStatus.powerUpsKaboomFTUE) HideHint();
  // Disarming costs nothing: the count goes down in `ResetKaboomPowerup`, not here, so a kaboom
  // still armed at a failure stays with the player.
  DisarmKaboom();
}

void UIGame::OnNearMiss() {
  if (!InGameHandler::Get().Controller().IsTurning()) {
    ShowNearMissText(fmt::format("Near Miss {}", Tuning().nearMiss));
  }
}

void UIGame::OnTileCollisionCompleted(int baseIndex) {
  if (!IsCircularLevel()) isTileCollieionCompleted = true;
  // On a circular level the slow time goes on until the base with the current sub-level's index is
  // cleared; on other levels any finished base ends it. The call also frees the slow-time button
  // when no slow time was running.
  if (!IsCircularLevel() || baseIndex == GameConstants::currSubLevel) StopSlowTimer();
  // With no tile left, no lesson could end.
  if (IsTutorialSubLevel()) CompleteTutorial();
}

void UIGame::OnSubLevelCompleted() {
  isSubLevelLive_ = false;
  DisarmKaboom();
  StopTimer();
  SetSubLevel(LevelInPlay().no_of_sublevels);
}

void UIGame::OnLevelCompleted() {
  isSubLevelLive_ = false;
  DisarmKaboom();
  currentScore = 0;
  DisplayScore();
}

// Only sets the target when the score differs, and leaves the counting to `OnFixedStep`. An equal
// score is written directly, as no step would then refresh the text.
void UIGame::DisplayScore(float score) {
  m_AddScore = static_cast<int>(score);
  m_bEnableScoreAnim = score != currentScore;
  if (!m_bEnableScoreAnim) txtScore->SetNumber(m_AddScore);
}

void UIGame::StartTimer() {
  // A running timer is left alone: the score keeper's value is older than `currentTime`, and
  // reading it again would turn the clock back.
  if (std::exchange(m_bEnableTimer, true)) return;
  currentTime = std::trunc(LevelSeconds());
}

void UIGame::StopTimer() {
  m_bEnableTimer = false;
  // Without this check a second stop would write 0 over the time just saved. A stop at 12.7 stores
  // 12 and clears `currentTime`, so the next stop returns here.
  if (currentTime <= 0) return;
  const float seconds = std::trunc(currentTime);
  LevelSeconds() = seconds;
  InGameHandler::Get().progressionLevel.totalTime = seconds;
  Log::Info("Stop timer : {}", seconds);
  // Comes before the reset below, so the stopped time stays in view.
  DisplayTime();
  currentTime = 0;
}

void UIGame::SetTotalTime() {
  // Saves the time without stopping the clock. Under one full second nothing is written, so a
  // stored time is not replaced by 0.
  if (std::trunc(currentTime) > 0) LevelSeconds() = std::trunc(currentTime);
}

void UIGame::DisplayTime() { txtTime->SetText(fmt::format("{} Sec", static_cast<long long>(currentTime))); }

void UIGame::SetLevelText() {
  const Object& column = levelGridParent->GetObject();
  column.At<Text>("BottomCircle/Image/TxtCurrLevel").SetNumber(GameConstants::currLevel);
  column.At<Text>("TopCircle/Image/TxtNextLevel").SetNumber(GameConstants::currLevel + 1);
}

void UIGame::ResetSubLevel() {
  for (const Ref<SubLevel>& marker : subLevels) {
    marker->Reset();
    marker->SetActive(false);
  }
}

void UIGame::ShowMarkers(int count) {
  GetObject().At("Level").SetActive(true);
  SetLevelText();
  ResetSubLevel();
  // A level may have more sub-levels than the column has markers: with 9 sub-levels and 7 markers,
  // 7 are shown. The column's height still follows the full count.
  for (int index = 0; index < std::min<int>(count, std::ssize(subLevels)); ++index) subLevels[index]->SetActive(true);
  SetGridPos(count);
}

void UIGame::SetGridPos(int count) {
  // A count of 5 gives row 2 and a height of -50. Counts of 2 and 10 give rows -1 and 7, both
  // outside the table, so the column stays put.
  if (const int row = count - kFewestPlacedMarkers; row >= 0 && row < std::ssize(kColumnHeights)) {
    levelGridParent->SetAnchoredPosition({0, kColumnHeights[row]});
  }
}

void UIGame::SetSubLevel(int count) {
  if (IsCircularLevel()) return;
  ShowMarkers(count);
  // `ShowMarkers` has just reset every marker, so those after the current one stay pending. With
  // `currSubLevel` at 2, markers 0 and 1 are completed and marker 2 is running.
  for (int index = 0; index < std::ssize(subLevels); ++index) {
    if (index < GameConstants::currSubLevel) subLevels[index]->SubLevelComplete();
    if (index == GameConstants::currSubLevel) subLevels[index]->SubLevelRunning();
  }
}

// A `status` of 0 lays out the column with every marker running; 1 completes the marker of the
// current sub-level, if there is one for it. Other values change nothing.
void UIGame::SetSubLevelForCircularLevel(int count, int status) {
  if (status == 0) {
    ShowMarkers(count);
    for (const Ref<SubLevel>& marker : subLevels) marker->SubLevelRunning();
  } else if (status == 1 && GameConstants::currSubLevel < std::min<int>(count, std::ssize(subLevels))) {
    subLevels[GameConstants::currSubLevel]->SubLevelComplete();
  }
}

void UIGame::ShowNearMissText(std::string text) {
  if (!Active) return;
  txtAnimation->SetText(std::move(text));
  // An earlier text's routine must end first, or its closing `SetActive(false)` would cut the new
  // text short.
  floatingText_.Stop();
  floatingText_ = StartRoutine(FloatText());
}

Routine UIGame::FloatText() {
  txtAnimation->SetActive(true);
  txtAnimation->GetObject().Require<Animator>().SetTrigger("Start");
  co_await Seconds{kFloatingTextSeconds};
  txtAnimation->SetActive(false);
}

void UIGame::ShowCoinAnimation() {
  coinAnimationParent->ShowCoinAnimation();
  txtTotalCoins->SetNumber(UserData().GetTotalCoin());
}

void UIGame::CheckBannerAd(bool _isAdAvailable) {
  const CGameFSM& fsm = m_GameFSM();
  // The bar is raised by 180 for a banner and also until the tutorial is done, by both the saved
  // flag and the player's `m_TutorialFlag`. `CompleteTutorial` sets both, but the bar moves only
  // at the next call.
  const bool isLifted = _isAdAvailable || !fsm.fTUEStatus.powerUpsKaboomFTUE || fsm.m_playerData.m_TutorialFlag == 0;
  rtPowerup->SetAnchoredPosition({0, isLifted ? kBarLift : 0});
}

}  // namespace orbitra
