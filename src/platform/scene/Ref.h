#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <typeinfo>

namespace orbitra {

/// Something that a `Ref` can point at and that can own a `Callback`.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

  /// Expires when this is gone.
  std::weak_ptr<const void> Existence() const { return existence_; }
  /// Expires as soon as this is told to go, which for a scene object is earlier than it is freed.
  std::weak_ptr<const void> Life() const { return life_; }
  bool IsAlive() const { return life_ != nullptr; }

 protected:
  ~Trackable() = default;
  void EndLife() { life_.reset(); }

 private:
  std::shared_ptr<const void> existence_ = std::make_shared<char>();
  std::shared_ptr<const void> life_ = std::make_shared<char>();
};

[[noreturn]] void AbortOnEmptyRef(const std::type_info& type);

/// A pointer that reads as empty once its target is gone. Whatever is kept across frames is kept in one.
/// `T` may be only declared where a `Ref<T>` is a member.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(U* target) : target_(target) {
    if (target != nullptr) existence_ = target->Existence();
  }
  template <class U>
  requires std::derived_from<U, Trackable> && std::convertible_to<U*, T*> Ref(U& target) : Ref(&target) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(other.Get()) {}

  T* Get() const { return existence_.expired() ? nullptr : target_; }
  explicit operator bool() const { return !existence_.expired(); }

  /// Following an empty `Ref` is a programming error and ends the program with the type's name.
  T* operator->() const {
    if (existence_.expired()) AbortOnEmptyRef(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }

  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T* target_ = nullptr;
  std::weak_ptr<const void> existence_;
};

}  // namespace orbitra
