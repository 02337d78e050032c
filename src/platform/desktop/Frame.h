#pragma once

#include "platform/base/Math.h"

namespace orbitra {

/// Where the game is shown within a window, in whole pixels from the bottom left corner.
struct Frame {
  /// The largest centred frame whose shape lies between 9:16 and 9:21.
  static Frame Within(Vec2 windowPixels);

  bool Contains(Vec2 framePixel) const;

  Vec2 corner;
  Vec2 size;
};

}  // namespace orbitra
