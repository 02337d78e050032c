/*
 * Moves towers: a one-off slide to a height, a steady spin, and a bob between two heights. The
 * slide is a routine that steps once a frame, while spin and bob advance on fixed steps. The
 * spin's speed lives in `RotateTile`, and `TowerRotateHandler` only sets or negates it. The bob
 * runs while its flag is set: `CheckDirection` starts it, and completion, an armed power-up or
 * disabling stops it.
 */
#include "play/towers/TowerMotions.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameConstants.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "play/balls/Ball.h"
#include "play/levels/LevelController.h"
#include "play/levels/LevelInPlay.h"
#include "play/towers/Tile.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

constexpr int kMinRotationTime = 7;
constexpr int kMaxRotationTime = 15;
constexpr float kCurvedTowerDownOnIsland = -0.8f;
constexpr float kCurvedTowerUpOnIsland = 0.76f;

// Returns `to` itself once it is within reach, so callers may compare heights with `==`. From 0 to
// 0.7 in steps of 0.5 it gives 0.5, then exactly 0.7.
float Approach(float from, float to, float maxStep) {
  return std::abs(to - from) <= maxStep ? to : from + std::copysign(maxStep, to - from);
}

}  // namespace

Routine MoveToHeight(Ref<Object> object, float height, Curve steps) {
  // The curve's value is the distance for one frame, not a speed, and the first is read at 0
  // seconds. A curve that stays at 0 short of the height keeps the routine running.
  for (float seconds = 0; object->LocalPosition().y != height; seconds += Engine::Get().FrameSeconds()) {
    object->SetLocalY(Approach(object->LocalPosition().y, height, steps.Evaluate(seconds)));
    co_await NextFrame{};
  }
}

void RotateTile::OnFixedStep(float stepSeconds) {
  if (GameConstants::isIngame) GetObject().Rotate({0, stepSeconds * rotationSpeed, 0});
}

void TowerRotateHandler::SetRotationSpeed(TowerRotationType type, float speed) const {
  m_RotateTile->rotationSpeed = type == TowerRotationType::AntiClockWise ? -speed : speed;
}

void TowerRotateHandler::SetDirection(bool keepsSense) const {
  if (!keepsSense) m_RotateTile->rotationSpeed = -m_RotateTile->rotationSpeed;
}

void TowerRotateHandler::OnFrame(float frameSeconds) {
  // The countdown stands still outside play and for a spin of one fixed sense, so it resumes with
  // the time that was left.
  if (!GameConstants::isIngame || SubLevelAt(BaseIndex()).towerRotaionType != TowerRotationType::Both) return;
  time -= frameSeconds;
  if (time > 0) return;
  DrawTime();
  SetDirection(GetRandomNumber(0, 2) == 1);
}

void TowerRotateHandler::DrawTime() { time = static_cast<float>(GetRandomNumber(kMinRotationTime, kMaxRotationTime)); }

void TowerUpDown::OnEnable() {
  if (IsCircularLevel() && m_Towertype == TowerType::TOWER8) {
    downPosition = kCurvedTowerDownOnIsland;
    upPosition = kCurvedTowerUpOnIsland;
  }
  // The event carries a base index because towers on other bases hear it too. It is heard by every
  // kind, hence its place ahead of the early return below.
  Listen(LevelController::OnTileCollisionCompleted, [this](int baseIndex) {
    if (baseIndex != BaseIndex()) return;
    isCompleted = true;
    StopUpdownCoroutine();
  });

  if (m_Towertype == TowerType::TOWER6 || m_Towertype == TowerType::TOWER8) return;
  Listen(UIGame::OnPowerupEnable, [this] {
    isPowerupEnable = true;
    StopUpdownCoroutine();
  });
  Listen(Tile::OnCollideBall, &TowerUpDown::ResumeAfterKaboom);
  Listen(Cylinder::OnCollideBall, &TowerUpDown::ResumeAfterKaboom);
}

void TowerUpDown::OnDisable() {
  StopUpdownCoroutine();
  StopListening();
}

void TowerUpDown::ResumeAfterKaboom() {
  // `UP` names the end to start from, so the stack jumps to its upper height and moves down first.
  // Hits with no power-up pending leave the bob undisturbed.
  if (isPowerupEnable) CheckDirection(Direction::UP);
}

void TowerUpDown::CheckDirection(Direction from) {
  isPowerupEnable = false;
  // Nothing clears `isCompleted`, so once the tower is cleared each later call just puts it at
  // rest.
  if (isCompleted || !SubLevelAt(BaseIndex()).tower_up_down) return StopUpdownCoroutine();
  SetTowerUpDownSpeed();
  from == Direction::UP ? CylinderDownEffect() : CylinderUpEffect();
}

void TowerUpDown::SetTowerUpDownSpeed() {
  const SubLevels& subLevel = SubLevelAt(BaseIndex());
  if (subLevel.tower_up_down && subLevel.tower_up_down_speed > 0) m_Speed = subLevel.tower_up_down_speed;
}

void TowerUpDown::CylinderDownEffect() {
  GetObject().SetLocalPosition({0, upPosition, 0});
  m_Target = downPosition;
  Log::Info("=====DownPos======={}", m_Target);
  m_EnableTowerUpdown = true;
}

void TowerUpDown::CylinderUpEffect() {
  GetObject().SetLocalPosition({0, downPosition, 0});
  m_Target = upPosition;
  m_EnableTowerUpdown = true;
}

void TowerUpDown::StopUpdownCoroutine() {
  m_EnableTowerUpdown = false;
  GetObject().SetLocalPosition({});
}

void TowerUpDown::OnFixedStep(float stepSeconds) {
  if (!m_EnableTowerUpdown) return;
  float height = GetObject().LocalPosition().y;
  Step(height, m_Target, stepSeconds);
  GetObject().SetLocalY(height);
}

// Replays the fixed steps on copies, so the forecast turns round just as the real motion does. The
// last step is cut to the time left: were a step 0.02 s, 0.05 s would run as 0.02, 0.02 and 0.01.
float TowerUpDown::HeightAfter(float seconds) const {
  float height = GetObject().LocalPosition().y;
  float target = m_Target;
  for (; m_EnableTowerUpdown && seconds > 0; seconds -= Engine::kStepSeconds) {
    Step(height, target, std::min(seconds, Engine::kStepSeconds));
  }
  return height;
}

void TowerUpDown::Step(float& height, float& target, float seconds) const {
  height = Approach(height, target, m_Speed * seconds);
  // What is left of a step at an end is dropped. At 0.65 with a step of 0.1 and a target of 0.7,
  // the height becomes 0.7 and the next step heads down.
  if (height == target) target = target == upPosition ? downPosition : upPosition;
}

}  // namespace orbitra
