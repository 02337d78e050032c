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
  Listen(Tile::OnCollideBall, [this](Ball& ball, Tile& tile, int removed) {
    if (tile.baseIndex == BaseIndex()) CountTiles(ball.isPowerUps ? removed : 1);
  });
  // A plain ball that meets the core takes no tile.
  Listen(Cylinder::OnCollideBall, [this](Ball& ball, int removed) {
    if (ball.index != BaseIndex()) return;
    Log::Info("==Ring Counter : {}", counter + (ball.isPowerUps ? removed : 0));
    CountTiles(ball.isPowerUps ? removed : 0);
  });
}

void RingsHandler::OnDisable() {
  StopListening();
  ResetPosition();
}

void RingsHandler::ResetPosition() const { GetObject().SetLocalY(kSwitchedOffHeight); }

void RingsHandler::CountTiles(int removed) {
  counter += removed;
  if (counter < SubLevelAt(BaseIndex()).no_of_tiles) return;
  Log::Info("Sublevel completed");
  counter = 0;
  MoveDown();
}

void RingsHandler::MoveUp(bool isContinue) {
  if (isContinue) return OnSubLevelStarted.Raise(GameConstants::currSubLevel);
  GetBase().ringPartitionHandler->ResetColliders(true);
  move_.Stop();
  move_ = StartRoutine(Rise());
}

Routine RingsHandler::Rise() {
  co_await MoveToHeight(GetObject(), RingHeights().raised, animationCurve);
  InGameHandler::Get().Controller().OnRingsRisen();
}

void RingsHandler::MoveDown() {
  if (IsCircularLevel()) GameConstants::currSubLevel = BaseIndex();
  GetBase().ringPartitionHandler->ResetColliders(false);
  Log::Info("---------movedown---------");
  move_.Stop();
  move_ = StartRoutine(MoveToHeight(GetObject(), RingHeights().sunk, animationCurve));
}

}  // namespace orbitra
