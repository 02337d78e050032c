/*
 * Fits the frame to a window by limiting each side by the other.
 */
#include "platform/desktop/Frame.h"

#include <algorithm>
#include <glm/common.hpp>

namespace orbitra {
namespace {

constexpr float kWidest = 9.0f / 16;
constexpr float kNarrowest = 9.0f / 21;

}  // namespace

Frame Frame::Within(Vec2 windowPixels) {
  // A 1920 by 1080 window gives 607.5 by 1080, rounded to 608 by 1080 with its corner at (656, 0).
  const Vec2 fitted(std::min(windowPixels.x, windowPixels.y * kWidest),
                    std::min(windowPixels.y, windowPixels.x / kNarrowest));
  const Vec2 size = glm::max(glm::round(fitted), 1.0f);
  return {glm::floor((windowPixels - size) / 2.0f), size};
}

// Both edges count as inside.
bool Frame::Contains(Vec2 framePixel) const { return glm::clamp(framePixel, Vec2(0), size) == framePixel; }

}  // namespace orbitra
