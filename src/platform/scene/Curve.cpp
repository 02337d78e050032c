/*
 * Shapes progress with glm's easing functions and blends a curve's keys linearly, keeping no state
 * between calls.
 */
#include "platform/scene/Curve.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Math.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace orbitra {

float Eased(Ease ease, float t) {
  // The ends skip the formulas, so that an eased move finishes on exactly 1.
  if (t <= 0 || t >= 1) return Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      break;
    case Ease::InQuad:
      return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
      return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:
      return glm::quadraticEaseInOut(t);
    case Ease::OutCubic:
      return glm::cubicEaseOut(t);
    case Ease::InOutSine:
      return glm::sineEaseInOut(t);
    case Ease::InBack:
      return glm::backEaseIn(t);
    case Ease::OutBack:
      return glm::backEaseOut(t);
    case Ease::OutElastic:
      return glm::elasticEaseOut(t);
    case Ease::OutBounce:
      return glm::bounceEaseOut(t);
  }
  return t;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  // Finds the first key later than `time`, so the divisor below stays above zero even when two
  // keys share a time. Between (0, 10) and (2, 30), time 1.5 gives 25.
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (next == keys_.begin()) return next->value;
  const Key& previous = *(next - 1);
  if (next == keys_.end()) return previous.value;
  return Lerp(previous.value, next->value, (time - previous.time) / (next->time - previous.time));
}

}  // namespace orbitra
