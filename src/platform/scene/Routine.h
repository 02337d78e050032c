#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>
#include <variant>

#include "platform/scene/Task.h"

namespace orbitra {

/// What a routine can `co_await`, besides another routine. No wait but `EndOfFrame` ends in the frame it began in.
struct Seconds {
  float duration;
};
struct NextFrame {};
struct EndOfFrame {};
struct NextFixedStep {};
/// Tested once a frame; no wait at all when it already holds.
class Until {
 public:
  explicit Until(std::function<bool()> condition) : condition_(std::move(condition)) {}
  bool Holds() const { return condition_(); }

 private:
  std::function<bool()> condition_;
};

/// A timed routine: a coroutine that `Component::StartRoutine` runs.
///
///     Routine Door::OpenThenClose(std::string label) {
///       co_await Seconds{kOpenSeconds};
///       co_await Close();
///     }
///
/// Write it as a member function, never as a capturing lambda, and take arguments by value (objects as a `Ref`): it
/// outlives the call. g++ 12 miscompiles an aggregate temporary with a string member inside `co_await`; name it first.
class [[nodiscard]] Routine {
 public:
  using Wait = std::variant<NextFrame, Seconds, EndOfFrame, NextFixedStep, Until>;

  struct promise_type {
    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { throw; }

    std::suspend_always await_transform(Wait next) {
      wait = std::move(next);
      return {};
    }
    std::suspend_always await_transform(Routine routine) {
      inner = std::make_unique<Routine>(std::move(routine));
      return {};
    }

    Wait wait;
    /// The routine that this one is waiting for.
    std::unique_ptr<Routine> inner;
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (handle_) handle_.destroy();
  }

 private:
  friend class RoutineTask;
  using Handle = std::coroutine_handle<promise_type>;

  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

/// Resumes a routine whenever its wait is over.
class RoutineTask final : public Task {
 public:
  RoutineTask(const Trackable& owner, Routine routine) : Task(Kind::Routine, owner), routine_(std::move(routine)) {}

  void RunToNextWait();
  void Advance(FramePhase phase) override;

 private:
  /// Returns the wait at which the routine stopped; none when it has finished or this task was stopped.
  const Routine::Wait* Resume(Routine& routine);
  bool IsWaitOver(FramePhase phase) const;

  Routine routine_;
  const Routine::Wait* wait_ = nullptr;
  double waitingSince_ = 0;
  long waitingSinceFrame_ = 0;
};

}  // namespace orbitra
