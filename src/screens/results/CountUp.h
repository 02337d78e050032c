#pragma once

#include "platform/base/Math.h"

namespace orbitra {

/// A whole number that rises evenly from 0 to its target. It rests until it is given one.
class CountUp {
 public:
  CountUp() = default;
  CountUp(int target, float seconds) : target_(target), seconds_(seconds), isRunning_(true) {}

  bool IsRunning() const { return isRunning_; }

  /// Returns the number to show. The last step gives exactly the target.
  int Step(float stepSeconds) {
    isRunning_ = elapsed_ < seconds_;
    elapsed_ += stepSeconds;
    return isRunning_ ? static_cast<int>(target_ * static_cast<double>(Clamp01(elapsed_ / seconds_))) : target_;
  }

 private:
  int target_ = 0;
  float seconds_ = 0;
  float elapsed_ = 0;
  bool isRunning_ = false;
};

}  // namespace orbitra
