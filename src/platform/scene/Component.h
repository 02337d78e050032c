#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Curve.h"
#include "platform/scene/Event.h"
#include "platform/scene/Object.h"
#include "platform/scene/Routine.h"

namespace orbitra {

class Collider;

/// How a tween runs. `onComplete` is not called for a tween that is stopped.
struct TweenOptions {
  float seconds = 0;
  Ease ease = Ease::OutQuad;
  Callback<> onComplete;
};

/// A piece of behaviour on an object. Whatever it starts (listeners, routines, calls, tweens) ends when it dies.
///
/// The hooks are private so that an override never calls its base: the frame loop stops calling a hook once it has
/// found that it is not overridden.
class Component : public Trackable {
 public:
  virtual ~Component();

  /// Not yet there in a constructor.
  Object& GetObject() const { return *object_; }
  void SetActive(bool active) const { object_->SetActive(active); }
  /// As in "Toast (ToastManager)".
  std::string Description() const;

  bool IsEnabled() const { return isEnabled_; }
  void SetEnabled(bool enabled);
  /// Enabled on an object that is shown: between `OnEnable` and `OnDisable`.
  bool IsRunning() const { return isRunning_; }

  /// Attaches a method of this component, or a lambda, until `StopListening`.
  template <class Owner, class Method, class... Args>
  void Listen(Event<Args...>& event, Method Owner::*method) {
    attachments_.push_back(event.Add(static_cast<Owner*>(this), method));
  }
  template <class Function, class... Args>
  void Listen(Event<Args...>& event, Function function) {
    attachments_.push_back(event.Add(this, std::move(function)));
  }
  /// Detaches everything that `Listen` attached. What must outlast that is attached with `Event::Add`.
  void StopListening();

  /// Runs the routine to its first wait at once. It ends when the object is hidden, and does not start on a hidden one.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { StopTasks(Task::Kind::Routine); }

  /// Delayed and repeating calls go on while the object is hidden. A repeating call is made at most once a frame.
  template <class Function>
  TaskHandle CallAfter(float delay, Function function) {
    return ScheduleCall(delay, kOnce, Bind(std::move(function)));
  }
  template <class Function>
  TaskHandle CallEvery(float delay, float interval, Function function) {
    return ScheduleCall(delay, interval, Bind(std::move(function)));
  }
  template <class Method>
  void CancelCalls(Method method) {
    for (Task* call : CallsOf(MethodKey(method))) call->Stop();
  }
  template <class Method>
  bool IsCallPending(Method method) const {
    return !CallsOf(MethodKey(method)).empty();
  }
  void CancelAllCalls() { StopTasks(Task::Kind::Call); }

  /// Calls `apply` each frame with the eased progress, the last time with 1. Tweens go on while the object is hidden;
  /// one that moves a `target` also ends with it.
  TaskHandle Tween(TweenOptions options, std::function<void(float)> apply);
  TaskHandle TweenPosition(Object& target, Vec3 to, TweenOptions options);
  TaskHandle TweenLocalPosition(Object& target, Vec3 to, TweenOptions options);
  /// To world Euler angles, by the shortest turn.
  TaskHandle TweenRotation(Object& target, Vec3 to, TweenOptions options);
  TaskHandle TweenScale(Object& target, Vec3 to, TweenOptions options);
  /// Leaves the target where it is.
  void StopTweens(const Object& target);

 private:
  friend class Engine;
  friend class Object;
  friend class PhysicsWorld;

  enum Hook : std::uint8_t { kFixedStep = 1, kFrame = 2, kLateFrame = 4 };
  static constexpr float kOnce = -1;

  /// At the object's first showing, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  /// Once, before any of the three hooks below.
  virtual void OnFirstFrame() {}
  virtual void OnFixedStep(float /*stepSeconds*/) { unusedHooks_ |= kFixedStep; }
  virtual void OnFrame(float /*frameSeconds*/) { unusedHooks_ |= kFrame; }
  virtual void OnLateFrame(float /*frameSeconds*/) { unusedHooks_ |= kLateFrame; }
  virtual void OnDisable() {}
  /// Only after `OnCreate`. Like `OnDisable`, it is not called when the whole app ends.
  virtual void OnDestroy() {}

  /// The app went to the background (true) or came back (false).
  virtual void OnAppPause(bool /*paused*/) {}
  virtual void OnAppFocus(bool /*focused*/) {}
  virtual void OnAppQuit() {}

  /// Contacts of a collider on this object with `other`.
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerStay(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(Collider& /*other*/) {}
  /// A collider on this object was tapped.
  virtual void OnTap() {}

  struct BoundCall {
    std::function<void()> function;
    MethodKey method;
  };
  template <class Owner, class Method>
  BoundCall Bind(Method Owner::*method) {
    return {[owner = static_cast<Owner*>(this), method] { (owner->*method)(); }, MethodKey(method)};
  }
  BoundCall Bind(std::function<void()> function) { return {std::move(function), {}}; }

  /// Runs the creation, enable and disable hooks that the object's state calls for.
  void Synchronize();
  TaskHandle ScheduleCall(float delay, float interval, BoundCall call);
  TaskHandle TweenObject(Object& target, TweenOptions options, std::function<void(Object&, float)> apply);
  TaskHandle Schedule(std::shared_ptr<Task> task);
  std::vector<Task*> CallsOf(MethodKey method) const;
  void StopTasks(Task::Kind kind);

  Object* object_ = nullptr;
  std::vector<std::weak_ptr<Attachment>> attachments_;
  std::vector<std::weak_ptr<Task>> tasks_;
  bool isEnabled_ = true;
  bool isCreated_ = false;
  bool isRunning_ = false;
  bool hadFirstFrame_ = false;
  std::uint8_t unusedHooks_ = 0;
  std::uint8_t listedHooks_ = 0;
};

}  // namespace orbitra
