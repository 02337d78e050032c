/*
 * Holds small independent components that shake, hold, push, throw, spin or hide an object. They
 * share no state with one another; each is driven by its own engine callbacks or by a call from
 * outside. The random ones draw from `effectsRandom`.
 */
#include "play/effects/SceneMotions.h"

#include "core/data/GameConstants.h"
#include "platform/base/Log.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Engine.h"

namespace orbitra {
namespace {

constexpr float kShakeInterval = 0.005f;
constexpr Vec3 kInitialAcceleration{0, -50, 0};

/// Whole numbers from `least` up to but not including `limit`, like play's `GetRandomNumber`, but from the draws of the
/// effects, which leave those of the rules alone.
struct Span {
  float Draw() const { return static_cast<float>(Engine::Get().effectsRandom.Range(least, limit)); }

  int least;
  int limit;
};

constexpr Span kFirstSpinSeconds{4, 10};
constexpr Span kFirstSpinSpeed{80, 130};
constexpr Span kSpinSeconds{2, 6};
constexpr Span kSpinSpeed{70, 100};
constexpr float kBrakingSeconds = 1;
constexpr float kBrakingPerFrame = 2.5f;

}  // namespace

void CameraShake::ShakingCamera() {
  // A pending stop means that a shake is still running. Ending it first puts the object back, or
  // its displaced position would be saved below as the place of rest.
  if (IsCallPending(&CameraShake::StopCameraShaking)) StopCameraShaking();
  intialPosition = GetObject().LocalPosition();
  CallEvery(0, kShakeInterval, &CameraShake::StartShakeCamera);
  CallAfter(shakeTime, &CameraShake::StopCameraShaking);
}

void CameraShake::StartShakeCamera() {
  const auto offset = [this] { return Engine::Get().effectsRandom.Range(-shakeMagnitude, shakeMagnitude); };
  // Each offset is added to the current position, so the object wanders instead of trembling about
  // a fixed point. Only the saved position brings it back exactly.
  GetObject().SetLocalPosition(GetObject().LocalPosition() + Vec3{offset(), offset(), 0});
}

void CameraShake::StopCameraShaking() {
  // Ends the repeating shake as well as a stop that is still due, so no later step can move the
  // object after it is restored.
  CancelAllCalls();
  GetObject().SetLocalPosition(intialPosition);
}

void MoveObject::OnTriggerStay(Collider& other) {
  if (!other.HasTag("Cannon")) return;
  other.GetObject().SetPosition(GetObject().Position());
  other.GetObject().SetRotation(GetObject().Rotation());
}

void InitialForce::OnFirstFrame() { GetObject().Require<Rigidbody>().AddAcceleration(kInitialAcceleration); }

void ThrowBall::OnFrame(float) {
  const Input& input = Engine::Get().input;
  if (input.WasPointerPressed()) startPos = input.PointerPosition();
  if (!input.WasPointerReleased()) return;
  const Vec2 swipe = input.PointerPosition() - startPos;
  // A tap without movement gives a zero vector, which has no direction and would normalize to NaN.
  // It is kept as zero, leaving just the forward force. For other swipes the length does not
  // matter, only the direction.
  const Vec2 direction = swipe == Vec2() ? swipe : glm::normalize(swipe);
  GetObject().Require<Rigidbody>().AddForce({direction * throwForce, zAxix / touchInterval});
  Log::Info("End Postion : {} {}", input.PointerPosition().x, input.PointerPosition().y);
}

std::vector<Collider*> RandomRotateRing::LoadColliders() const { return GetObject().GetAllInChildren<Collider>(); }

void RandomRotateRing::ResetMeshColliders(bool enabled) const {
  for (Collider* collider : LoadColliders()) collider->SetEnabled(enabled);
}

void RandomRotateRing::OnFirstFrame() {
  time = kFirstSpinSeconds.Draw();
  speed = kFirstSpinSpeed.Draw();
}

void RandomRotateRing::OnFrame(float frameSeconds) {
  time -= frameSeconds;
  if (time < kBrakingSeconds) speed += cloclDirection ? -kBrakingPerFrame : kBrakingPerFrame;
  // The fresh draw replaces whatever speed the braking has left, so changes do not add up from
  // spin to spin.
  if (time <= 0) {
    time = kSpinSeconds.Draw();
    // The upper limit is excluded, so the draw is 0 or 1 and both directions are equally likely.
    // The sign of the speed then follows the flag, which the braking above relies on to know which
    // way to push.
    cloclDirection = Engine::Get().effectsRandom.Range(0, 2) == 1;
    speed = cloclDirection ? kSpinSpeed.Draw() : -kSpinSpeed.Draw();
  }
  GetObject().Rotate({0, frameSeconds * speed, 0});
}

void OnCompleteAnim::OnCreate() { Listen(GetObject().Require<Animator>().onClipEnd, &OnCompleteAnim::OnComplete); }

void OnCompleteAnim::OnComplete() {
  if (OnGameOver.HasListeners()) Log::Info("---------GameOver---------");
  OnGameOver.Raise(GameConstants::currSubLevel);
  // Hiding comes after the event, so listeners run while the object is still shown.
  SetActive(false);
}

}  // namespace orbitra
