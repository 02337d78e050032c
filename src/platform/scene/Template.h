#pragma once

#include <string>
#include <type_traits>

#include "platform/scene/Object.h"

namespace orbitra {

/// Builds an object on a hidden shelf, where no hook ever runs.
Object& BuildSpecimen(const std::string& name, const Object::Builder& build);

/// A recipe for an object that the rules make copies of: a tile, a ball, a cannon, a leaderboard row. A scene writes
/// the recipe; `T` is the component at the top of a copy (or `Object`).
template <class T>
class Template {
 public:
  Template() = default;
  Template(std::string name, Object::Builder build) : name_(std::move(name)), build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }

  /// A new last child of `parent`. Its hooks run once it is whole.
  T& Instantiate(Object& parent) const { return Top(parent.BuildChild(name_, build_)); }

  /// Reads the template's own values (an id, bounds) from a hidden specimen that is built when first asked for.
  const T* operator->() const {
    if (!specimen_) specimen_ = BuildSpecimen(name_, build_);
    return &Top(*specimen_);
  }

 private:
  static T& Top(Object& object) {
    if constexpr (std::is_same_v<T, Object>) {
      return object;
    } else {
      return object.Require<T>();
    }
  }

  std::string name_;
  Object::Builder build_;
  mutable Ref<Object> specimen_;
};

}  // namespace orbitra
