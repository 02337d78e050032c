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

Heights RingHeights() { return IsCircularLevel() ? Heights{-0.25f, -0.12f} : Heights{-0.05f, 0.07f}; }

}  // namespace

void RingsHandler::OnEnable() {
  GetObject().SetLocalY(RingHeights().sunk);
  Listen(Tile::OnCollideBall,
         [this](Ball& ball, Tile& tile, int removed) { CountTiles(tile.baseIndex, ball.isPowerUps ? removed : 1); });
  Listen(Cylinder::OnCollideBall, [this](Ball& ball, int removed) {
    if (ball.isPowerUps) CountTiles(ball.index, removed);
  });
}

void RingsHandler::CountTiles(int baseIndex, int removed) {
  if (baseIndex != BaseIndex()) return;
  counter += removed;
  if (counter < SubLevelAt(baseIndex).no_of_tiles) return;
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
