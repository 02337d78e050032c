#include "play/towers/Tile.h"

#include <algorithm>

#include "core/data/GameConstants.h"
#include "core/services/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "play/balls/Ball.h"
#include "play/levels/LevelInPlay.h"
#include "play/towers/Tower.h"

namespace orbitra {
namespace {

/// None for anything but a ball that has come through the rings.
Ball* ArrivingBall(const Collider& other) {
  Ball* ball = other.HasTag(Tags::kBall) ? other.GetObject().Get<Ball>() : nullptr;
  return ball != nullptr && ball->AfterCollision() ? ball : nullptr;
}

/// Adds what a kaboom takes to the tiles gone from the sub-level, of which there are never more than it has.
int CountKaboom(int baseIndex, int removed) {
  GameConstants::tileCounter = std::min(GameConstants::tileCounter, SubLevelAt(baseIndex).no_of_tiles) + removed;
  return GameConstants::tileCounter;
}

}  // namespace

void Tile::SetColorAndMesh(MaterialPtr color, MeshPtr shape) {
  meshRenderer->SetMaterial(std::move(color));
  if (shape) meshRenderer->SetMesh(std::move(shape));
}

const MaterialPtr& Tile::GetColor() const { return meshRenderer->GetMaterial(); }

void Tile::OnCollisionEnter(Collider& other) {
  Ball* ball = ArrivingBall(other);
  if (ball == nullptr) return;
  if (IsTutorialSubLevel() && !ball->isValidBall) {
    Log::Info("*********valid ball fasle return*************");
    return ball->Reset();
  }

  ++ball->counter;
  int removed = CheckPowerUps(*ball);
  if (!ball->isPowerUps) {
    if (ball->GetBallMaterial() != GetColor()) {
      StartRoutine(AfterCollideCheckGameOver(ball));
      return;
    }
    PlaySound(SoundType::TowerBallHit);
    ++GameConstants::tileCounter;
    removed = holder ? holder->RemoveTiles(*this, 1, false) : 1;
  }
  OnCollideBall.Raise(*ball, *this, removed);
}

int Tile::CheckPowerUps(const Ball& ball) {
  if (!ball.isPowerUps) return 0;
  const int removed = holder ? holder->RemoveTiles(*this, Tuning().powerUpsExtraPoint, true) : 0;
  Log::Info("Tile counter : {}", CountKaboom(baseIndex, removed));
  return removed;
}

Routine Tile::AfterCollideCheckGameOver(Ref<Ball> ball) {
  // A ball on the border of two tiles touches both, and is forgiven.
  co_await NextFrame{};
  // A failure that comes while play is stopped by another still counts: the game-over page then waits from the later
  // one.
  if (!ball || ball->counter != 1) co_return;
  Log::Info("*****AfterCollideCheckGameOver******");
  OnGameOver.Raise(*ball, *this);
}

void Cylinder::OnCollisionEnter(Collider& other) {
  Ball* ball = ArrivingBall(other);
  if (ball == nullptr) return;
  ++ball->m_CylinderCounter;
  Log::Info("************ball.m_CylinderCounter****************{}", ball->m_CylinderCounter);
  if (ball->m_CylinderCounter > 1) return;
  Log::Info("--------Cylynder ball collision--------------------");
  OnCollideBall.Raise(*ball, CheckPowerUps(*ball));
}

int Cylinder::CheckPowerUps(const Ball& ball) const {
  if (!ball.isPowerUps) return 0;
  const int removed = GetObject().GetInParents<Tower>()->KaboomOnCylinder();
  Log::Info("<color=red>Tile counter : {}</color>", CountKaboom(BaseIndex(), removed));
  return removed;
}

}  // namespace orbitra
