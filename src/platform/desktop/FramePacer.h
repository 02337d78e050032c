#pragma once

#include <chrono>

namespace orbitra {

/// Holds a loop to a frame rate, whatever the display's own rate is.
class FramePacer {
 public:
  /// Sleeps until the next frame is due and returns the seconds since the last one. Lost time is not made up for.
  float WaitForFrame(int framesPerSecond);
  /// The next frame is due at once, and the time until then is no frame's.
  void Restart() { last_ = due_ = Clock::now(); }

 private:
  using Clock = std::chrono::steady_clock;

  Clock::time_point last_ = Clock::now();
  Clock::time_point due_ = last_;
};

}  // namespace orbitra
