/*
 * Keeps one base's colour queue in step with what is fired and hit, and on a path fires it. There
 * `CreatingBalls` makes the balls, the start of a sub-level enables firing, and a press leads
 * through `OnClickHit` to `OnHitBall` at each beat. Hits and failures come back as events, whose
 * base index the handlers compare with their own. On a circular level no balls are made and the
 * firing events are not heard, so only the queue and the ending of flights remain.
 */
#include "play/balls/BallController.h"

#include <cmath>

#include "core/data/GameConstants.h"
#include "core/services/VibrateMobile.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "play/balls/Ball.h"
#include "play/balls/Cannon.h"
#include "play/balls/CannonHandler.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelController.h"
#include "play/levels/LevelInPlay.h"
#include "play/levels/PlayBase.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/Tile.h"
#include "play/towers/TowerHandler.h"
#include "screens/hud/UIGame.h"
#include "screens/results/UIGameOver.h"

namespace orbitra {
namespace {

constexpr float kRepeatRate = 0.3f;

}  // namespace

void BallController::CreatingBalls(TowerType kind, const std::vector<MaterialPtr>& colors) {
  SetBallMaterial(colors);
  if (IsCircularLevel()) return;
  CreatingBall();
  ResetAllBalls();
  SetBallIndex(baseObject->index);
  SetBallSize(kind);
  SetBallSpeedAndPos();
}

void BallController::SetBallSpeedAndPos() { ballSpeed = CGameFSM::Instance().GetBallSpeed(); }

// Returns the live queue, not a copy, so a caller that must keep these colours has to copy them
// before the next shot or insert.
const std::vector<MaterialPtr>& BallController::RemainingBallMatList() {
  CreatingRemainingBallList();
  baseObject->towerHandler->CurrentTower().ReCreatingTilesAndBallMat();
  return tempBallsMaterialList;
}

// The yaw splits the speed into its two horizontal parts, while the cannon's `yDirection` goes in
// unscaled. With a speed of 10, a yaw of 0 gives (0, y, 10) and a yaw of 90 gives (10, y, 0).
BallPool::Shot BallController::NextShot() const {
  const CannonHandler& cannon = *InGameHandler::Get().cannonHandler;
  const float yaw = Radians(baseObject->GetObject().LocalEuler().y);
  return {cannon.GetBallStartPosition(),
          {std::sin(yaw) * ballSpeed, cannon.selectedCannon->yDirection, std::cos(yaw) * ballSpeed}};
}

void BallController::OnEnable() {
  Listen(Ball::OnCollideRing, [this](Ball& ball) { OnFailure(ball.index); });
  Listen(Tile::OnGameOver, [this](Ball&, Tile& tile) { OnFailure(tile.baseIndex); });
  Listen(Tile::OnCollideBall, &BallController::OnCollideBall);
  Listen(Cylinder::OnCollideBall, &BallController::OnCollideBallWithCylinder);
  Listen(RingsHandler::OnSubLevelStarted, &BallController::OnSubLevelStarted);
  if (!IsCircularLevel()) ListenAsFiringPool();
}

void BallController::ListenAsFiringPool() {
  Listen(UIGame::OnClickDown, &BallController::OnClickMouseDown);
  Listen(UIGame::OnClickUp, &BallController::OnClickMouseUp);
  Listen(UIGame::OnPowerupEnable, [this] { OnPowerupEnable(); });
  Listen(UIGameOver::OnContinue, &BallController::OnContinue);
  Listen(LevelController::OnSubLevelCompleted, &BallController::OnSubLevelCompleted);
  // A lost ball costs nothing, nor does a wrong one in the tutorial: its colour is fired again.
  Listen(Ball::OnBallOutSide, [this](Ball& ball) {
    // The queued colour goes back, not the look, since a kaboom ball shows `matPowerUps`, which
    // must not enter the queue.
    if (ball.index == baseObject->index) InsertMaterial(ball.QueuedColor());
  });
  Listen(Ball::OnBallHitFTUE, [this](bool isRight, const MaterialPtr& color) {
    if (!isRight) InsertMaterial(color);
  });
}

void BallController::OnDisable() {
  StopListening();
  Close();
}

void BallController::OnClickMouseDown() {
  if (!isBallEnable || !GameConstants::isIngame || baseObject->index != GameConstants::currSubLevel) return;
  if (!IsKaboomLesson() || IsKaboomLoaded()) OnClickHit(kRepeatRate);
}

void BallController::OnHitBall() {
  if (!GameConstants::isIngame) return CancelInvoking();
  if (IsKaboomLesson() && !IsKaboomLoaded()) CancelInvoking();
  Fire();
}

void BallController::OnSubLevelStarted() {
  GameConstants::isIngame = true;
  if (IsCircularLevel()) return;
  isBallEnable = true;
  SetBallColor();
}

// The first colour left the queue as the ball was fired. If red flies from red, blue, green and
// also takes the blue tile, `counter` is 2 and blue goes too, leaving green.
void BallController::OnCollideBall(Ball& ball, Tile& tile, int) {
  if (tile.baseIndex != baseObject->index) return;
  // A second tile that goes in one flight still has its colour in the queue.
  if (ball.counter > 1) RemoveMaterial(tile.GetColor());
  ball.Reset();
}

void BallController::OnCollideBallWithCylinder(Ball& ball, int) const {
  if (ball.index == baseObject->index) ball.Reset();
}

void BallController::OnFailure(int baseIndex) {
  if (baseIndex != baseObject->index) return;
  GameConstants::isIngame = false;
  VibrateMobile::Vibrate();
  Close();
}

// Firing stays disabled here; `OnSubLevelStarted` enables it again.
void BallController::OnContinue(int baseIndex) {
  if (baseIndex != baseObject->index) return;
  Log::Info("---------OnContinue-------------");
  ResetAllBalls();
  // The tower hears this event next, and refills the queue.
  CreatingRemainingBallList();
}

}  // namespace orbitra
