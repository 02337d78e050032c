/*
 * Moves a base's rings between their sunk and raised heights, and counts removed tiles to find the
 * end of the sub-level. `MoveUp` turns the segment colliders on and lifts the rings, and the
 * level's controller is told once they are up. Hits then feed `CountTiles`, which calls `MoveDown`
 * when the tiles are gone. Both moves share `move_`, so a new one replaces the one under way.
 */
#include "play/rings/RingsHandler.h"

#include "core/data/GameConstants.h"
#include "platform/base/Log.h"
#include "play/balls/Ball.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelController.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingPartitionHandler.h"
#include "play/towers/Tile.h"
#include "play/towers/TowerMotions.h"

namespace orbitra {
namespace {

struct Heights {
  float sunk;
  float raised;
};

constexpr float kSwitchedOffHeight = -0.1f;

Heights RingHeights() { return IsCircularLevel() ? Heights{-0.25f, -0.12f} : Heights{-0.05f, 0.07f}; }

}  // namespace

void RingsHandler::OnEnable() {
  GetObject().SetLocalY(RingHeights().sunk);
  Listen(Tile::OnCollideBall, &RingsHandler::OnCollideBall);
  Listen(Cylinder::OnCollideBall, &RingsHandler::CylinderCollideWithBall);
}

void RingsHandler::OnCollideBall(Ball& ball, Tile& tile, int removed) {
  if (tile.baseIndex == BaseIndex()) CountTiles(ball.isPowerUps ? removed : 1);
}

void RingsHandler::CylinderCollideWithBall(Ball& ball, int removed) {
  if (ball.index != BaseIndex()) return;
  Log::Info("==Ring Counter : {}", counter + (ball.isPowerUps ? removed : 0));
  CountTiles(ball.isPowerUps ? removed : 0);
}

void RingsHandler::OnDisable() {
  StopListening();
  ResetPosition();
}

void RingsHandler::ResetPosition() const { GetObject().SetLocalY(kSwitchedOffHeight); }

void RingsHandler::CountTiles(int removed) {
  counter += removed;
  // With 10 tiles, a counter of 9 returns here. A blast that carries it past 10 completes the
  // sub-level just as 10 does.
  if (counter < SubLevelAt(BaseIndex()).no_of_tiles) return;
  Log::Info("Sublevel completed");
  counter = 0;
  MoveDown();
}

void RingsHandler::MoveUp(bool isContinue) {
  // This way leaves the colliders and the height alone and skips `OnRingsRisen`, so the event has
  // to be raised from here.
  if (isContinue) return OnSubLevelStarted.Raise(GameConstants::currSubLevel);
  GetBase().ringPartitionHandler->ResetColliders(true);
  move_.Stop();
  move_ = StartRoutine(SetRingPositionUp(RingHeights().raised));
}

Routine RingsHandler::SetRingPositionUp(float height) {
  co_await MoveToHeight(GetObject(), height, animationCurve);
  // Reached only when the climb has run to its end; a move stopped earlier does not report to the
  // controller.
  InGameHandler::Get().Controller().OnRingsRisen();
}

Routine RingsHandler::SetRingPositionDown(float height) { return MoveToHeight(GetObject(), height, animationCurve); }

void RingsHandler::MoveDown() {
  // On a circular level the base just cleared becomes the current sub-level, so later readers of
  // `currSubLevel` get the right one.
  if (IsCircularLevel()) GameConstants::currSubLevel = BaseIndex();
  // Switched off before the descent, so that the sinking segments do not catch balls.
  GetBase().ringPartitionHandler->ResetColliders(false);
  Log::Info("---------movedown---------");
  move_.Stop();
  move_ = StartRoutine(SetRingPositionDown(RingHeights().sunk));
}

}  // namespace orbitra
