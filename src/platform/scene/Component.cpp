/*
 * Runs a component's life cycle and its timed work. `Synchronize` compares whether the component
 * should run with whether it does, and calls the hooks on a change. Calls, tweens and routines
 * become tasks that `Schedule` hands to the engine, while the component keeps weak references to
 * find and stop them by kind, method or target.
 */
#include "platform/scene/Component.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Engine.h"

namespace orbitra {
namespace {

// Calls a function after a delay, then again at every `interval`. A negative interval means a
// single call.
class CallTask final : public Task {
 public:
  CallTask(const Trackable& owner, float delay, float interval, std::function<void()> function)
      : Task(Kind::Call, owner),
        due_(Engine::Get().Time() + delay),
        interval_(interval),
        function_(std::move(function)) {}

  void Advance(FramePhase phase) override {
    if (phase != FramePhase::Frame || !Engine::Get().HasReached(due_)) return;
    // Stopped before the function runs, so `CallsOf` no longer counts this call if the function
    // asks.
    if (interval_ < 0) Stop();
    // Counting from the due time keeps the rhythm despite uneven frames: due at 1.0 with an
    // interval of 0.5 and run at 1.02, it is next due at 1.5. After a long stall, say at 3.0, it
    // becomes 3.0 rather than 1.5, so missed calls are not all made up.
    due_ = std::max(due_ + interval_, Engine::Get().Time());
    function_();
  }

 private:
  double due_;
  float interval_;
  std::function<void()> function_;
};

class TweenTask final : public Task {
 public:
  /// `apply` answers false once there is nothing left to move.
  TweenTask(const Trackable& owner, TweenOptions options, std::function<bool(float)> apply)
      : Task(Kind::Tween, owner),
        start_(Engine::Get().Time()),
        options_(std::move(options)),
        apply_(std::move(apply)) {}

  void Advance(FramePhase phase) override {
    if (phase != FramePhase::Frame) return;
    const bool isOver = Engine::Get().HasReached(start_ + options_.seconds);
    // The last step gets exactly 1 whatever the frame time, so the tween lands on its end.
    const float progress = isOver ? 1 : static_cast<float>(Engine::Get().Time() - start_) / options_.seconds;
    if (!apply_(Eased(options_.ease, progress))) Stop();
    // `apply_` may have stopped this task, or found its target gone. Such a tween does not count
    // as complete.
    if (!isOver || !IsRunning()) return;
    Stop();
    options_.onComplete();
  }

 private:
  double start_;
  TweenOptions options_;
  std::function<bool(float)> apply_;
};

/// Unlike `Lerp`, follows an ease past its ends.
Vec3 Between(Vec3 from, Vec3 to, float t) { return t == 1 ? to : from + (to - from) * t; }

}  // namespace

Component::~Component() = default;

std::string Component::Description() const { return fmt::format("{} ({})", object_->Name(), TypeName(typeid(*this))); }

void Component::SetEnabled(bool enabled) {
  isEnabled_ = enabled;
  // Before the component has an object only the wish is stored.
  if (object_ != nullptr) Synchronize();
}

// `OnCreate` runs once, when the object is first shown, even if the component is disabled. Hiding
// the object stops routines; disabling the component alone does not.
void Component::Synchronize() {
  if (!object_->IsShown()) {
    StopAllRoutines();
  } else if (!isCreated_) {
    isCreated_ = true;
    OnCreate();
  }

  // Worked out after `OnCreate`, which may itself disable the component or hide the object.
  const bool shouldRun = isEnabled_ && object_->IsShown();
  if (shouldRun == isRunning_) return;
  // Set before the hooks, so that a nested call from one of them sees the new state and does not
  // run the same hook twice.
  isRunning_ = shouldRun;
  if (!shouldRun) return OnDisable();
  Engine::Get().Enlist(*this);
  OnEnable();
}

void Component::StopListening() {
  for (const auto& attachment : attachments_) {
    // Attachments are only marked as detached here. Those already gone are skipped.
    if (const auto attached = attachment.lock()) attached->isDetached = true;
  }
  attachments_.clear();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object_->IsShown()) {
    Log::Warning("{} is hidden, so its routine does not start", Description());
    return {};
  }
  const auto task = std::make_shared<RoutineTask>(*this, std::move(routine));
  // Scheduled before its first stretch runs, so that code in that stretch can already find and
  // stop it. The stretch runs within this call, not on the next frame.
  RoutineHandle handle = Schedule(task);
  task->RunToNextWait();
  return handle;
}

TaskHandle Component::ScheduleCall(float delay, float interval, BoundCall call) {
  const auto task = std::make_shared<CallTask>(*this, delay, interval, std::move(call.function));
  // The key by which `CallsOf` finds this call again.
  task->method = call.method;
  return Schedule(task);
}

TaskHandle Component::Tween(TweenOptions options, std::function<void(float)> apply) {
  return Schedule(std::make_shared<TweenTask>(*this, std::move(options), [apply = std::move(apply)](float t) {
    apply(t);
    return true;
  }));
}

TaskHandle Component::TweenObject(Object& target, TweenOptions options, std::function<void(Object&, float)> apply) {
  const auto task = std::make_shared<TweenTask>(*this, std::move(options),
                                                [object = Ref<Object>(target), apply = std::move(apply)](float t) {
                                                  // The target may die before the component that owns
                                                  // the tween, and the tween then ends without
                                                  // completing.
                                                  if (!object || !object->IsAlive()) return false;
                                                  apply(*object, t);
                                                  return true;
                                                });
  // Serves only for comparison in `StopTweens`; the tween reaches the object through its `Ref`.
  task->target = &target;
  return Schedule(task);
}

TaskHandle Component::TweenPosition(Object& target, Vec3 to, TweenOptions options) {
  // The start is taken now, when the tween is requested, not at its first step.
  return TweenObject(target, std::move(options), [from = target.Position(), to](Object& object, float t) {
    object.SetPosition(Between(from, to, t));
  });
}

TaskHandle Component::TweenLocalPosition(Object& target, Vec3 to, TweenOptions options) {
  return TweenObject(target, std::move(options), [from = target.LocalPosition(), to](Object& object, float t) {
    object.SetLocalPosition(Between(from, to, t));
  });
}

TaskHandle Component::TweenRotation(Object& target, Vec3 to, TweenOptions options) {
  const Vec3 from = target.Euler();
  // Each axis turns the short way: from 350 to 10 it turns by 20 and ends at 370, the same angle,
  // instead of going back by 340.
  const Vec3 turn{DeltaAngle(from.x, to.x), DeltaAngle(from.y, to.y), DeltaAngle(from.z, to.z)};
  return TweenObject(target, std::move(options),
                     [from, turn](Object& object, float t) { object.SetEuler(from + turn * t); });
}

TaskHandle Component::TweenScale(Object& target, Vec3 to, TweenOptions options) {
  return TweenObject(target, std::move(options), [from = target.LocalScale(), to](Object& object, float t) {
    object.SetLocalScale(Between(from, to, t));
  });
}

// Reaches only tweens started through this component; those of others on the same target go on.
void Component::StopTweens(const Object& target) {
  for (const auto& scheduled : tasks_) {
    if (const auto task = scheduled.lock(); task && task->target == &target) task->Stop();
  }
}

TaskHandle Component::Schedule(std::shared_ptr<Task> task) {
  // Finished tasks are swept out here, so the list does not grow with each new one.
  std::erase_if(tasks_, [](const auto& scheduled) { return scheduled.expired(); });
  tasks_.push_back(task);
  TaskHandle handle(task);
  Engine::Get().Schedule(std::move(task));
  return handle;
}

// The pointers do not keep the tasks alive, so use them at once and do not store them.
std::vector<Task*> Component::CallsOf(MethodKey method) const {
  std::vector<Task*> calls;
  for (const auto& scheduled : tasks_) {
    const auto task = scheduled.lock();
    if (task && task->IsRunning() && task->method == method) calls.push_back(task.get());
  }
  return calls;
}

void Component::StopTasks(Task::Kind kind) {
  for (const auto& scheduled : tasks_) {
    if (const auto task = scheduled.lock(); task && task->kind == kind) task->Stop();
  }
}

}  // namespace orbitra
