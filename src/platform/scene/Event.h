#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Callback.h"

namespace orbitra {

/// One listener's place on one event.
struct Attachment {
  const Trackable* owner = nullptr;
  std::weak_ptr<const void> life;
  MethodKey method;
  bool isDetached = false;
};

/// The part of an event that does not depend on its arguments.
class EventBase {
 public:
  /// Detaches the last attachment of this method.
  template <class Method>
  void Remove(const Trackable* owner, Method method) {
    RemoveLast(owner, MethodKey(method));
  }
  void RemoveAll(const Trackable* owner);
  void Clear() { attachments_.clear(); }
  bool HasListeners() const;

 protected:
  void Attach(std::shared_ptr<Attachment> attachment);
  std::vector<std::shared_ptr<Attachment>> Snapshot() const;

 private:
  void RemoveLast(const Trackable* owner, MethodKey method);

  std::vector<std::shared_ptr<Attachment>> attachments_;
};

/// Raising calls the listeners that were attached at that moment, in the order in which they attached, and skips any
/// that have died since. Raises nest, and a listener attached twice is called twice.
/// Components usually attach with `Component::Listen`.
template <class... Args>
class Event : public EventBase {
 public:
  /// `function` is a method of the owner or a lambda, and takes all of the arguments or none.
  template <class Owner, class Function>
  std::weak_ptr<Attachment> Add(Owner* owner, Function function) {
    auto listener = std::make_shared<Listener>();
    listener->owner = owner;
    listener->life = owner->Life();
    if constexpr (std::is_member_function_pointer_v<Function>) listener->method = MethodKey(function);
    listener->callback = {owner, std::move(function)};
    Attach(listener);
    return listener;
  }

  void Raise(Args... args) const {
    for (const auto& attachment : Snapshot()) static_cast<const Listener&>(*attachment).callback(args...);
  }

 private:
  struct Listener : Attachment {
    Callback<Args...> callback;
  };
};

}  // namespace orbitra
