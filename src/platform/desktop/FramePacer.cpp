/*
 * Sleeps to a moving deadline and measures the time between wakes.
 */
#include "platform/desktop/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace orbitra {

float FramePacer::WaitForFrame(int framesPerSecond) {
  const Clock::duration period = Clock::duration(std::chrono::seconds(1)) / std::max(framesPerSecond, 1);
  std::this_thread::sleep_until(due_);
  const Clock::time_point now = Clock::now();
  // A wake less than one period late keeps the old rhythm; a later one starts afresh from now.
  due_ = (now - due_ < period ? due_ : now) + period;
  return std::chrono::duration<float>(now - std::exchange(last_, now)).count();
}

}  // namespace orbitra
