/*
 * Turns the island step by step from base to base, with a timed pause between turns. `ArriveAt`
 * decides what follows a turn: another turn if the coin there is taken, a pause, or rest when one
 * base is left. `OnFixedStep` advances either the turn or the pause, and `isMoving_` halts both
 * without losing a turn in progress.
 */
#include "play/levels/CBaseRotation.h"

#include "core/data/GameConstants.h"
#include "platform/base/Log.h"
#include "play/balls/Ball.h"
#include "play/levels/CircularModeHandler.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/Tile.h"

namespace orbitra {
namespace {

constexpr float kFullTurn = 360;

}  // namespace

void CBaseRotation::OnEnable() {
  Listen(Ball::OnCollideRing, &CBaseRotation::ResetRotation);
  Listen(Tile::OnGameOver, &CBaseRotation::ResetRotation);
  Listen(LevelController::OnLevelCompleted, &CBaseRotation::ResetRotation);
  Listen(RingsHandler::OnSubLevelStarted, &CBaseRotation::OnSubLevelStarted);
}

void CBaseRotation::OnDisable() {
  StopListening();
  ResetRotation();
  turn_.reset();
  pauseLeft_.reset();
  GetObject().SetLocalEuler({});
}

float CBaseRotation::AngleOf(int baseIndex) const {
  // The island turns against a base's own yaw to bring it to the front: a base at 90 needs the
  // island at -90.
  return baseIndex == 0 ? 0 : -circularModeHandler->cBaseList.at(baseIndex)->GetObject().LocalEuler().y;
}

void CBaseRotation::StartRotation() {
  const int from = GameConstants::currSubLevel;
  const int to = (from + 1) % static_cast<int>(circularModeHandler->cBaseList.size());
  Log::Info("------StartRotation----{}", from);
  Log::Info("*******Current sub level : {}", from);
  const float fromAngle = AngleOf(from);
  // Going back to base 0 ends at -360 rather than 0, so the yaw keeps falling. From a base at 270,
  // the turn runs from -270 to -360 with its middle at -315.
  const float endAngle = to == 0 ? -kFullTurn : AngleOf(to);
  // A coin taken in mid-turn leaves the island to either side of its base.
  const float startAngle = fromAngle + DeltaAngle(fromAngle, GetObject().LocalEuler().y);
  turn_ = Turn{to, startAngle, (fromAngle + endAngle) / 2, endAngle};
  pauseLeft_.reset();
  isMoving_ = true;
}

void CBaseRotation::OnSubLevelStarted() {
  isMoving_ = true;
  // A halted turn simply carries on from its progress. Without one, arriving anew at the current
  // base starts a full pause.
  if (!turn_) ArriveAt(GameConstants::currSubLevel);
}

void CBaseRotation::OnFixedStep(float stepSeconds) {
  if (!isMoving_) return;
  if (turn_) return AdvanceTurn(stepSeconds);
  // The test on `pauseLeft_` guards the subtraction, so an island at rest with no pause set stays
  // where it is.
  if (pauseLeft_ && (*pauseLeft_ -= stepSeconds) < 0) StartRotation();
}

void CBaseRotation::AdvanceTurn(float stepSeconds) {
  // `cBaseRotationSpeed` acts as the seconds a turn takes: at 2, a step of 0.02 adds 0.01, and the
  // turn needs about 100 steps.
  turn_->progress += stepSeconds / LevelInPlay().cBaseRotationSpeed;
  const float angleY = Lerp(turn_->startAngle, turn_->endAngle, turn_->progress);
  GetObject().SetLocalEuler({0, angleY, 0});
  // The yaw falls, so being below the middle means the next base is now the nearer one.
  if (angleY < turn_->midAngle) {
    if (GameConstants::currSubLevel != turn_->toBase) Log::Info("Current level :   {}", turn_->toBase);
    circularModeHandler->FaceBase(turn_->toBase);
  }
  // The turn is emptied before the call, because `ArriveAt` may start another one, and clearing it
  // afterwards would erase that new turn.
  if (turn_->progress >= 1) ArriveAt(std::exchange(turn_, std::nullopt)->toBase);
}

void CBaseRotation::ArriveAt(int baseIndex) {
  const CircularModeHandler& level = *circularModeHandler;
  const bool isCollected = level.cBaseList.at(baseIndex)->isCoinCollect;
  Log::Info("****Current level : {} ******check collect coin {}", baseIndex, isCollected ? "True" : "False");
  if (isCollected) return StartRotation();
  level.SetCurrentSubLevel(baseIndex);
  // With four bases and three completed, 3 + 1 reaches 4, so the pause is cleared and the island
  // stays at the last coin.
  if (level.GetCompletedLevelNo() + 1 >= std::ssize(level.cBaseList)) {
    pauseLeft_.reset();
    return;
  }
  Log::Info("----Start timer-----");
  ResetWaitingTimer();
}

void CBaseRotation::ResetWaitingTimer() { pauseLeft_ = LevelInPlay().cBaseWaitingTime; }

}  // namespace orbitra
