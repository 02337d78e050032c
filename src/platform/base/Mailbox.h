#pragma once

#include <condition_variable>
#include <mutex>
#include <stop_token>
#include <utility>
#include <vector>

namespace orbitra {

/// Carries values from one thread to another, in order.
template <class T>
class Mailbox {
 public:
  void Put(T value) {
    const std::scoped_lock lock(mutex_);
    values_.push_back(std::move(value));
    arrival_.notify_one();
  }

  std::vector<T> TakeAll() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(values_, {});
  }

  /// Waits until there is something to take or the thread is told to stop.
  std::vector<T> WaitAndTakeAll(std::stop_token stop) {
    std::unique_lock lock(mutex_);
    arrival_.wait(lock, stop, [this] { return !values_.empty(); });
    return std::exchange(values_, {});
  }

 private:
  std::mutex mutex_;
  std::condition_variable_any arrival_;
  std::vector<T> values_;
};

}  // namespace orbitra
