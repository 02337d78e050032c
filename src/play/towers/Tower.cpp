/*
 * Passes the game's shared tile, ball, core and level events on to a tower's own hooks, and holds
 * the spin and coin helpers that the kinds share. Enabling a tower subscribes it and disabling it
 * ends that. Events that carry a tile, a ball or a base index are compared with the tower's own
 * base first, so that a hit on one base leaves the others alone.
 */
#include "play/towers/Tower.h"

#include <cmath>

#include "core/data/GameConstants.h"
#include "core/services/AudioManager.h"
#include "play/balls/Ball.h"
#include "play/levels/LevelController.h"
#include "play/levels/LevelInPlay.h"
#include "play/towers/TowerMotions.h"
#include "screens/results/UIGameOver.h"

namespace orbitra {
namespace {

constexpr float kCoinHeightOnIsland = 0.05f;

}  // namespace

const SubLevels& Tower::SubLevel() const { return SubLevelAt(BaseIndex()); }

void Tower::SpinAsSubLevel() const {
  if (m_TowerRotateHandler)
    m_TowerRotateHandler->SetRotationSpeed(SubLevel().towerRotaionType, SubLevel().tower_rotation_speed);
}

// Needs the rotate handler, which half stacks lack; SingleTowerNew lets only its Single role get
// here.
void Tower::SpinFaster() const {
  // By its size: an anticlockwise spin is negative, and adding to that would slow it down or turn it round.
  const float speed = std::abs(m_TowerRotateHandler->m_RotateTile->rotationSpeed);
  // Boosts add up, as the speed read back holds the earlier ones: from -40, a boost of 15 passes
  // 55, and the rotation type gives the direction.
  m_TowerRotateHandler->SetRotationSpeed(SubLevel().towerRotaionType, speed + Tuning().coinRotationSpeed);
}

float Tower::FloorHeight() { return IsCircularLevel() ? 0 : GameConstants::baseHeight; }

void Tower::ShowCoin(Object& coin, float heightOnPath) {
  coin.SetLocalY(IsCircularLevel() ? kCoinHeightOnIsland : heightOnPath);
  coin.SetActive(true);
}

void Tower::BallCollideCoin() {
  PlaySound(SoundType::Pop);
  SpinFaster();
}

void Tower::OnEnable() {
  Listen(Tile::OnCollideBall, [this](Ball& ball, Tile& tile, int removed) {
    if (tile.baseIndex == BaseIndex()) OnHit(ball, tile, removed);
  });
  Listen(Cylinder::OnCollideBall, [this](Ball& ball, int removed) {
    if (ball.index == BaseIndex()) CylinderCollideBall(ball, removed);
  });
  Listen(Ball::OnCollideMiddleBox, [this](Ball& ball) {
    if (ball.index == BaseIndex()) OnCollideMiddleBox();
  });
  // A ring belongs to no tile, so with null both halves of a half-stack tower sink.
  Listen(Ball::OnCollideRing, [this](Ball& ball) {
    if (ball.index == BaseIndex()) OnFailure(nullptr);
  });
  Listen(Tile::OnGameOver, [this](Ball&, Tile& tile) {
    if (tile.baseIndex == BaseIndex()) OnFailure(&tile);
  });
  Listen(UIGameOver::OnContinue, [this](int baseIndex) {
    if (baseIndex == BaseIndex()) OnContinue();
  });
  Listen(LevelController::OnTileCollisionCompleted, [this](int baseIndex) {
    if (baseIndex == BaseIndex()) OnTilesCleared();
  });
  Listen(Ball::OnCollideCoin, [this](Ball& ball, Object&) {
    if (ball.index == BaseIndex()) BallCollideCoin();
  });
  // These two have no base check: each listening tower runs its OnCompleted.
  Listen(LevelController::OnSubLevelCompleted, &Tower::OnCompleted);
  Listen(LevelController::OnLevelCompleted, &Tower::OnCompleted);
  OnShown();
}

void Tower::OnDisable() { StopListening(); }

}  // namespace orbitra
