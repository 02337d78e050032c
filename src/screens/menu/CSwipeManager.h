#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace orbitra {

/// Tells of swipes on the main menu, however slow. A diagonal one raises a horizontal and then a vertical event.
class CSwipeManager final : public Component {
 public:
  Event<> OnSwipeLeft;
  Event<> OnSwipeRight;
  Event<> OnSwipeUp;
  Event<> OnSwipeDown;
  /// The finger must travel farther than this along an axis, in pixels.
  float swipeThreshold = 50;

 private:
  void OnFrame(float frameSeconds) override;

  std::optional<Vec2> fingerDown;
};

}  // namespace orbitra
