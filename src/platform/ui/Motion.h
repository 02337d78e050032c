#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/base/Math.h"

namespace orbitra {

/// Decoration that plays from the moment a widget is shown. It changes only how the widget is drawn: the widget is
/// touched where it comes to rest, and a frame that is not drawn pays nothing.
enum class Motion {
  // Entrances
  Pop,
  Fade,
  Rise,
  Drop,
  FromLeft,
  FromRight,
  // Endless
  Pulse,
  Bob,
  Sway,
  Spin,
  Turn,
  Tap,
  Ripple,
  Twinkle,
};

struct MotionPose {
  Vec2 offset;
  float scale = 1;
  float degrees = 0;
  float alpha = 1;
};

std::optional<Motion> MotionNamed(std::string_view name);
/// Before 0 seconds an entrance is invisible.
MotionPose PoseAfter(std::span<const Motion> motions, float seconds);

}  // namespace orbitra
