/*
 * Sends a copy of a failed ball back to the cannon and sets off a burst where it arrives. A
 * failure event from `Ball` or `Tile` reaches `SendBack`, which dresses and places the copy;
 * switching it on starts the flight in `GameOverBallEffect`. That component moves itself each
 * frame and, on arrival, hides and raises its own event, which `Burst` answers. The events are
 * shared by the bases, so the handlers compare an index with `BaseIndex()` before they act.
 */
#include "play/effects/GameOverAnim.h"

#include "core/data/GameConstants.h"
#include "core/services/AudioManager.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "play/balls/Ball.h"
#include "play/balls/Cannon.h"
#include "play/balls/CannonHandler.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelInPlay.h"
#include "play/towers/Tile.h"
#include "screens/results/UIGameOver.h"

namespace orbitra {
namespace {

constexpr float kArrivalDistance = 0.15f;
constexpr float kIslandArcDrop = 0.1f;

}  // namespace

// The product t * (1 - t) peaks at 1/4, so the factor 4 makes `height` the true peak. With height
// 2, the lift is 1.5 at t = 0.25 and 2 at t = 0.5.
Vec3 MathParabola::Parabola(Vec3 start, Vec3 end, float height, float t) {
  return Lerp(start, end, t) + kUp * (4 * height * t * (1 - t));
}

Vec2 MathParabola::Parabola(Vec2 start, Vec2 end, float height, float t) {
  return Parabola(Vec3(start, 0), Vec3(end, 0), height, t);
}

void GameOverBallEffect::OnEnable() {
  startPosition = GetObject().Position();
  target = InGameHandler::Get().cannonHandler->selectedCannon->ballBurstPos->Position();
  animationTime = 0;
}

void GameOverBallEffect::OnFrame(float frameSeconds) {
  // The time also counts, or a slow frame could carry the ball past the cannon.
  const float duration = Tuning().reverseBallSpeed;
  // `reverseBallSpeed` serves as a time in seconds. Testing it first also means that a duration of
  // 0 arrives at once and never reaches the division below.
  if (animationTime >= duration || glm::distance(GetObject().Position(), target) < kArrivalDistance) return Arrive();
  animationTime += frameSeconds;
  const float arcHeight = Tuning().acrHeight - (IsCircularLevel() ? kIslandArcDrop : 0);
  GetObject().SetPosition(MathParabola::Parabola(startPosition, target, arcHeight, Clamp01(animationTime / duration)));
}

void GameOverBallEffect::OnTriggerEnter(Collider& other) {
  if (other.HasTag("BallBurst")) Arrive();
}

void GameOverBallEffect::Arrive() {
  SetActive(false);
  OnGameOver.Raise(GameConstants::currSubLevel, GetObject().Position());
}

void GameOverAnim::OnEnable() {
  Listen(Ball::OnCollideRing, [this](Ball& ball) {
    if (ball.index == BaseIndex()) SendBack(ball);
  });
  Listen(Tile::OnGameOver, [this](Ball& ball, Tile& tile) {
    if (tile.baseIndex == BaseIndex()) SendBack(ball);
  });
  Listen(GameOverBallEffect::OnGameOver, &GameOverAnim::Burst);
  Listen(UIGameOver::OnContinue, &GameOverAnim::ResetObject);
}

void GameOverAnim::OnDisable() {
  StopListening();
  ResetObject();
}

void GameOverAnim::SendBack(const Ball& ball) const {
  ballAnim->SetMaterial(ball.GetBallMaterial());
  ballAnim->GetObject().SetPosition(ball.GetObject().Position());
  ballAnim->GetObject().SetLocalScale(ball.GetObject().LocalScale());
  // Comes last: `OnEnable` of the copy takes its start position from where the object stands at
  // that moment.
  ballAnim->SetActive(true);
}

void GameOverAnim::Burst(int subLevel, Vec3 position) const {
  if (subLevel != BaseIndex()) return;
  PlaySound(SoundType::CharacterDie);
  // The copy is hidden by now but still wears the failed ball's material.
  burstEffect->SetMaterial(ballAnim->GetMaterial());
  burstEffect->GetObject().SetPosition(position);
  burstEffect->SetActive(true);
}

void GameOverAnim::ResetObject() const {
  ballAnim->SetActive(false);
  burstEffect->SetActive(false);
}

}  // namespace orbitra
