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
  return ball != nullptr && ball->AfterCollision() && GameConstants::isIngame ? ball : nullptr;
}

void CountKaboom(int baseIndex, int removed) {
  GameConstants::tileCounter = std::min(GameConstants::tileCounter, SubLevelAt(baseIndex).no_of_tiles) + removed;
  Log::Info("Tile counter : {}", GameConstants::tileCounter);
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
  int removed = 0;
  if (ball->isPowerUps) {
    if (holder) removed = holder->RemoveTiles(*this, Tuning().powerUpsExtraPoint, true);
    CountKaboom(baseIndex, removed);
  } else if (ball->GetBallMaterial() == GetColor()) {
    PlaySound(SoundType::TowerBallHit);
    ++GameConstants::tileCounter;
    removed = holder ? holder->RemoveTiles(*this, 1, false) : 1;
  } else {
    StartRoutine(AfterCollideCheckGameOver(ball));
    return;
  }
  OnCollideBall.Raise(*ball, *this, removed);
}

Routine Tile::AfterCollideCheckGameOver(Ref<Ball> ball) {
  // A ball on the border of two tiles touches both, and is forgiven.
  co_await NextFrame{};
  if (!ball || ball->counter != 1 || !GameConstants::isIngame) co_return;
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
  int removed = 0;
  if (ball->isPowerUps) {
    removed = GetObject().GetInParents<Tower>()->KaboomOnCylinder();
    CountKaboom(BaseIndex(), removed);
  }
  OnCollideBall.Raise(*ball, removed);
}

}  // namespace orbitra
