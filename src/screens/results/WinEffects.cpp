/*
 * Two decorations that run while their object is enabled. WinStarAnimation creates its stars
 * hidden on enable, reveals them in a routine and destroys them on disable. Fireworks creates
 * nothing: Launch draws random targets for its children, and Pose places them from age_ alone, so
 * each burst is a pure function of time.
 */
#include "screens/results/WinEffects.h"

#include <cmath>

#include "platform/scene/Engine.h"
#include "platform/ui/Widget.h"

namespace orbitra {
namespace {

constexpr int kLongestStarWait = 4;
constexpr float kSmallestStar = 0.5f;

constexpr float kBurstSeconds = 1.7f;
/// In canvas units.
constexpr float kBurstRadius = 330;
constexpr float kBurstScatter = 120;
constexpr float kSparkFall = 240;
constexpr float kSparkTurns = 1.5f;

Random& Chance() { return Engine::Get().effectsRandom; }

Vec2 Within(Vec2 reach) {
  const float x = Chance().Range(-reach.x, reach.x);
  return {x, Chance().Range(-reach.y, reach.y)};
}

}  // namespace

void WinStarAnimation::OnEnable() {
  for (int count = 0; count < totalStar; ++count) {
    Object& star = star_.Instantiate(GetObject());
    star.SetActive(false);
    star.Require<Widget>().SetAnchoredPosition(Within(reach_));
    starList.emplace_back(star);
  }
  StartRoutine(ShowStars());
}

void WinStarAnimation::OnDisable() {
  // The list is emptied before the stars are destroyed, so the next OnEnable fills it from
  // nothing.
  for (const Ref<Object>& star : std::exchange(starList, {})) star->Destroy();
}

Routine WinStarAnimation::ShowStars() {
  for (const Ref<Object>& star : starList) {
    star->SetLocalScale(Chance().Range(kSmallestStar, 1.0f));
    // The waits add up, as each star waits for the one before: four stars with waits of up to 4
    // seconds can take 16 to appear.
    co_await Seconds{static_cast<float>(Chance().Range(0, kLongestStarWait + 1))};
    star->SetActive(true);
  }
}

void Fireworks::OnEnable() {
  Launch();
  // Must follow Launch, which sets the age to 0. A negative age is the delay: Pose keeps
  // everything at alpha 0 until it reaches 0.
  age_ = -delay_;
  Pose();
}

void Fireworks::OnFrame(float frameSeconds) {
  age_ += frameSeconds;
  if (age_ >= kBurstSeconds) Launch();
  Pose();
}

void Fireworks::Launch() {
  age_ = 0;
  center_ = Within(Vec2(kBurstScatter));
  reaches_.clear();
  for (int index = 0; index < GetObject().ChildCount(); ++index) {
    const float angle = Chance().Range(0.0f, 2 * kPi);
    // The square root spreads the sparks evenly over the area instead of crowding the centre.
    // Distances run from about 104 (330 × √0.1) to 330.
    reaches_.push_back(Vec2(std::cos(angle), std::sin(angle)) * kBurstRadius * std::sqrt(Chance().Range(0.1f, 1.0f)));
  }
}

// Relies on one reach for each child, as drawn by the last Launch, so children must not be added
// in mid-burst. Halfway through (t = 0.5) the sparks are 97% of the way out, have fallen 60 units
// and are still at 94% alpha.
void Fireworks::Pose() {
  const float t = Clamp01(age_ / kBurstSeconds);
  const float spread = 1 - std::pow(1 - t, 5.0f);
  GetObject().Require<Widget>().SetAlpha(age_ < 0 ? 0 : 1 - std::pow(t, 4.0f));
  for (int index = 0; index < GetObject().ChildCount(); ++index) {
    Object& spark = GetObject().Child(index);
    spark.SetLocalPosition({center_ + reaches_[index] * spread - Vec2(0, kSparkFall * t * t), 0});
    spark.SetLocalEuler({0, 0, reaches_[index].x * (1 + kSparkTurns * t)});
  }
}

}  // namespace orbitra
