#pragma once

#include <memory>

#include "platform/scene/Callback.h"

namespace orbitra {

/// The moments of a frame at which tasks advance.
enum class FramePhase { FixedStep, Frame, EndOfFrame };

/// Work that a component has scheduled: a delayed or repeating call, a routine or a tween. It ends with its owner.
class Task {
 public:
  /// In the order in which a frame advances them.
  enum class Kind { Call, Routine, Tween };

  Task(Kind kind, const Trackable& owner) : kind(kind), life_(owner.Life()) {}
  virtual ~Task() = default;

  virtual void Advance(FramePhase phase) = 0;
  bool IsRunning() const { return !isStopped_ && !life_.expired(); }
  void Stop() { isStopped_ = true; }

  const Kind kind;
  /// The method that a call makes.
  MethodKey method;
  /// The object that a tween moves. Only compared.
  const void* target = nullptr;

 private:
  std::weak_ptr<const void> life_;
  bool isStopped_ = false;
};

/// Names a task so that it can be stopped. Dropping the handle leaves the task running.
class TaskHandle {
 public:
  TaskHandle() = default;
  explicit TaskHandle(std::weak_ptr<Task> task) : task_(std::move(task)), wasStarted_(true) {}

  bool IsRunning() const {
    const auto task = task_.lock();
    return task && task->IsRunning();
  }
  /// Stays true after the task has ended.
  bool WasStarted() const { return wasStarted_; }
  /// Harmless when nothing runs. A routine that stops itself goes on to its next wait.
  void Stop() const {
    if (const auto task = task_.lock()) task->Stop();
  }

 private:
  std::weak_ptr<Task> task_;
  bool wasStarted_ = false;
};

using RoutineHandle = TaskHandle;

}  // namespace orbitra
