#pragma once

#include <initializer_list>
#include <vector>

namespace orbitra {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutElastic, OutBounce };

/// Maps 0..1 to a value that starts at 0 and ends at 1; some eases overshoot on the way.
float Eased(Ease ease, float t);

/// A value over time: straight between its keys and level beyond them.
class Curve {
 public:
  struct Key {
    float time;
    float value;
  };

  Curve() = default;
  /// The keys are in the order of their times.
  Curve(std::initializer_list<Key> keys) : keys_(keys) {}

  /// 0 for a curve without keys.
  float Evaluate(float time) const;

 private:
  std::vector<Key> keys_;
};

}  // namespace orbitra
