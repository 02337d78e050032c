/*
 * Runs small idle effects for pages and the map. The sparkles are a routine that starts anew when
 * their object is enabled, the turning advances with each frame, and the bobbing with each fixed
 * step. The red dot and the animator parameters hold a state instead, which is set when their
 * object is shown.
 */
#include "screens/menu/Decorations.h"

#include "core/data/UtilityPlayerPrefs.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Engine.h"

namespace orbitra {
namespace {

constexpr float kShineSeconds = 1;
constexpr int kShortestPause = 2;
constexpr int kLongestPause = 4;

}  // namespace

void ShineAnimation::OnEnable() {
  ResetAllShineImage();
  PlayShineEffect();
}

void ShineAnimation::ResetAllShineImage() {
  for (Object* sparkle : GetObject().Children()) sparkle->SetActive(false);
}

void ShineAnimation::PlayShineEffect() {
  // Ends the earlier routine, so that two never show and hide sparkles against each other.
  shineCoroutine.Stop();
  shineCoroutine = StartRoutine(Shine());
}

Routine ShineAnimation::Shine() {
  Random& random = Engine::Get().effectsRandom;
  while (GetObject().ChildCount() > 0) {
    GetObject().Child(random.Range(0, GetObject().ChildCount())).SetActive(true);
    co_await Seconds{kShineSeconds};
    ResetAllShineImage();
    // Range leaves out its upper end, hence the added one: the pause is 2, 3 or 4 seconds.
    co_await Seconds{static_cast<float>(random.Range(kShortestPause, kLongestPause + 1))};
  }
}

void RedDotController::CheckUserProfileShown() {
  redDotObj->SetActive(!UtilityPlayerPrefs::EditProfilePageShown.Get());
}

void ImageAnim::OnEnable() {
  if (animKey.empty()) return;
  Animator& powerupAnim = GetObject().Require<Animator>();
  parameterType == ParameterType::TRIGGER ? powerupAnim.SetTrigger(animKey) : powerupAnim.SetFlag(animKey, true);
}

void ImageAnim::OnDisable() {
  if (parameterType == ParameterType::BOOL && !animKey.empty()) GetObject().Require<Animator>().SetFlag(animKey, false);
}

void Rotate::OnFrame(float frameSeconds) {
  // At speed 100, an angle of 350 and a frame of 0.2 seconds give 370, which wraps to 10.
  angle.z = Repeat(angle.z + frameSeconds * static_cast<float>(speed), 360);
  GetObject().SetEuler(angle);
}

void BallUpDown::Start(const Object& from, Object& to) {
  GetObject().SetLocalPosition(from.LocalPosition());
  m_Target = to;
}

void BallUpDown::OnFixedStep(float stepSeconds) {
  constexpr float kSpeed = 0.5f;
  constexpr float kArrivalDistance = 0.001f;
  const Vec3 place = MoveTowards(GetObject().LocalPosition(), m_Target->LocalPosition(), kSpeed * stepSeconds);
  GetObject().SetLocalPosition(place);
  // A small distance rather than equality decides the arrival, which allows for rounding in the
  // positions.
  if (glm::distance(place, m_Target->LocalPosition()) < kArrivalDistance) {
    m_Target = m_Target == targetUpPos ? targetDownPos : targetUpPos;
  }
}

}  // namespace orbitra
