#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "platform/scene/Ref.h"

namespace orbitra {

/// Tells member functions apart, so that a listener or a delayed call can be removed by naming it again.
class MethodKey {
 public:
  MethodKey() = default;
  template <class Method>
  explicit MethodKey(Method method) {
    static_assert(std::is_member_function_pointer_v<Method> && sizeof method == sizeof bytes_);
    std::memcpy(bytes_.data(), &method, sizeof method);
  }

  bool operator==(const MethodKey&) const = default;

 private:
  std::array<std::byte, 2 * sizeof(void*)> bytes_{};
};

/// A function that belongs to an owner and does nothing once the owner has died. Every answer that comes later is
/// delivered through one:
///
///     client.GetTime({this, &CPF_GetTime::OnSuccess}, {this, [this](const BackendError& error) { ... }});
///
/// The function takes all of the arguments or none. Calling an empty callback does nothing.
template <class... Args>
class Callback {
 public:
  Callback() = default;

  template <class Owner, class Function>
  Callback(Owner* owner, Function function) : life_(owner->Life()) {
    if constexpr (!std::is_member_function_pointer_v<Function>) {
      Store(std::move(function));
    } else if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
      function_ = [owner, function](Args... args) { (owner->*function)(std::forward<Args>(args)...); };
    } else {
      Store([owner, function] { (owner->*function)(); });
    }
  }

  /// False when there is nothing to call, or nobody left to call it for.
  explicit operator bool() const { return !life_.expired(); }

  void operator()(Args... args) const {
    if (life_.expired()) return;
    // The copy keeps running even if the call replaces this callback.
    const auto function = function_;
    function(std::forward<Args>(args)...);
  }

 private:
  template <class Function>
  void Store(Function function) {
    if constexpr (std::is_invocable_v<Function, Args...>) {
      function_ = std::move(function);
    } else {
      function_ = [function = std::move(function)](Args...) mutable { function(); };
    }
  }

  std::weak_ptr<const void> life_;
  std::function<void(Args...)> function_;
};

/// Owns callbacks for code that is not a component: they die when this does.
class CallbackOwner final : public Trackable {};

}  // namespace orbitra
