/*
 * Works out how a widget's decorations shift, scale, turn and fade it at a given moment. A name is
 * looked up as a `Motion`, a motion yields a pose from the seconds alone, and the poses are
 * combined into one. No state is kept between calls, so skipped frames change nothing.
 */
#include "platform/ui/Motion.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/scene/Curve.h"

namespace orbitra {
namespace {

// In the order of `Motion`, since `MotionNamed` casts the index.
constexpr std::array<std::string_view, 14> kNames = {"pop",        "fade",  "rise",   "drop",   "from-left",
                                                     "from-right", "pulse", "bob",    "sway",   "spin",
                                                     "turn",       "tap",   "ripple", "twinkle"};

constexpr float kEntranceSeconds = 0.34f;
constexpr float kFadeSeconds = 0.16f;
constexpr float kSlideUnits = 180;
constexpr float kPopFromScale = 0.55f;
constexpr float kTapSeconds = 1.1f;

MotionPose PoseAfter(Motion motion, float seconds) {
  // Runs from 1 to 0 and, as OutBack overshoots, slightly below 0 on the way, so an entrance
  // swings past its place. `Pop` starts at 1 - 0.45 * 1 = 0.55.
  const float toGo = 1 - Eased(Ease::OutBack, Clamp01(seconds / kEntranceSeconds));
  const float fadedIn = Clamp01(seconds / kFadeSeconds);
  const auto wave = [seconds](float period) { return std::sin(2 * kPi * seconds / period); };
  // `Tap` and `Ripple` share this phase, which keeps the two in step when they start together.
  const float tapPhase = Repeat(seconds, kTapSeconds) / kTapSeconds;
  switch (motion) {
    case Motion::Pop:
      return {.scale = 1 - (1 - kPopFromScale) * toGo, .alpha = fadedIn};
    case Motion::Fade:
      return {.alpha = fadedIn};
    case Motion::Rise:
      return {.offset = {0, -kSlideUnits * toGo}, .alpha = fadedIn};
    case Motion::Drop:
      return {.offset = {0, kSlideUnits * toGo}, .alpha = fadedIn};
    case Motion::FromLeft:
      return {.offset = {-kSlideUnits * toGo, 0}, .alpha = fadedIn};
    case Motion::FromRight:
      return {.offset = {kSlideUnits * toGo, 0}, .alpha = fadedIn};
    case Motion::Pulse:
      return {.scale = 1.02f + 0.025f * wave(1.2f)};
    case Motion::Bob:
      return {.offset = {0, 12 * wave(2)}};
    case Motion::Sway:
      return {.degrees = 6 * wave(1.8f)};
    case Motion::Spin:
      return {.degrees = -320 * seconds};
    case Motion::Turn:
      return {.degrees = -18 * seconds};
    case Motion::Tap: {
      // The finger is down as the phase wraps, which is when a ripple starts.
      const float lift = std::pow(std::sin(kPi * tapPhase), 2.0f);
      return {.offset = Vec2(18, -36) * lift, .scale = 0.9f + 0.14f * lift};
    }
    case Motion::Ripple:
      return {.scale = 0.3f + 0.7f * Eased(Ease::OutCubic, tapPhase), .alpha = 1 - tapPhase};
    case Motion::Twinkle:
      return {.scale = std::abs(wave(2)), .degrees = 90 * seconds};
  }
  return {};
}

}  // namespace

std::optional<Motion> MotionNamed(std::string_view name) {
  const auto found = std::ranges::find(kNames, name);
  if (found == kNames.end()) return std::nullopt;
  return static_cast<Motion>(found - kNames.begin());
}

MotionPose PoseAfter(std::span<const Motion> motions, float seconds) {
  // Shifts and turns add, scales and alphas multiply, so the order of the motions does not matter;
  // with none the pose is at rest.
  MotionPose all;
  for (const Motion motion : motions) {
    // A negative time, as during a delay, counts as 0: entrances have an alpha of 0 there, endless
    // motions hold their first pose.
    const MotionPose pose = PoseAfter(motion, std::max(seconds, 0.0f));
    all = {all.offset + pose.offset, all.scale * pose.scale, all.degrees + pose.degrees, all.alpha * pose.alpha};
  }
  return all;
}

}  // namespace orbitra
