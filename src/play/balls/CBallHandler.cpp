/*
 * Fires the shots of a circular level from one point along the z axis, and turns the queue so that
 * a fired colour comes back at its end. Enabling it needs a selected cannon, whose ball position
 * it takes once. `OnSubLevelStarted` then allows firing, and a failure on a ring or tile closes
 * the pool until the next start.
 */
#include "play/balls/CBallHandler.h"

#include <algorithm>

#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "play/balls/Ball.h"
#include "play/balls/CannonHandler.h"
#include "play/levels/InGameHandler.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/Tile.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

constexpr float kRepeatRate = 0.2f;

}  // namespace

BallPool::Shot CBallHandler::NextShot() const { return {GetObject().Position(), {0, yDir, ballSpeed}}; }

void CBallHandler::OnEnable() {
  CreatingBall();
  ResetAllBalls();
  SetBallSpeedAndPos();

  Listen(UIGame::OnClickDown, &CBallHandler::OnClickMouseDown);
  Listen(UIGame::OnClickUp, &CBallHandler::OnClickMouseUp);
  Listen(Ball::OnCollideRing, [this] { Close(); });
  Listen(Tile::OnGameOver, [this] { Close(); });
  Listen(Tile::OnCollideBall, [this](Ball& ball, Tile&, int removed) { OnCollideBall(ball, removed); });
  Listen(UIGame::OnPowerupEnable, [this] { OnPowerupEnable(); });
  Listen(RingsHandler::OnSubLevelStarted, [this] {
    isBallEnable = true;
    SetBallColor();
  });
}

void CBallHandler::SetBallSpeedAndPos() {
  ballSpeed = CGameFSM::Instance().GetBallSpeed();
  GetObject().SetPosition(InGameHandler::Get().cannonHandler->GetBallStartPosition());
}

void CBallHandler::OnClickMouseDown() {
  if (isBallEnable) OnClickHit(kRepeatRate);
}

void CBallHandler::OnDisable() {
  StopListening();
  Close();
}

void CBallHandler::OnHitBall() { isBallEnable ? Fire() : CancelInvoking(); }

// Red, blue, green becomes blue, green, red. The queue must not be empty, which both callers check
// first.
void CBallHandler::AdvanceQueue() {
  // Iterators, not std::ranges::rotate, which clang's tooling cannot read in libstdc++ 12.
  std::rotate(tempBallsMaterialList.begin(), tempBallsMaterialList.begin() + 1, tempBallsMaterialList.end());
}

// A kaboom ball that removes three tiles uses up three colours: firing turned A, B, C, D to B, C,
// D, A, and two more turns here bring D to the head. With one tile removed, nothing more turns.
void CBallHandler::OnCollideBall(Ball& ball, int removed) {
  if (ball.isPowerUps) {
    // The colour of the first tile went round with the shot itself.
    for (int turn = 0; turn < removed - 1 && !tempBallsMaterialList.empty(); ++turn) {
      Log::Info("ball ma tlist remove at :{}", turn);
      AdvanceQueue();
    }
    SetBallColor();
  }
  ball.Reset();
}

}  // namespace orbitra
