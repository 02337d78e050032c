#pragma once

#include <functional>
#include <memory>

namespace orbitra {

/// Has `reset` called at the end of every run of the app.
void AtEndOfRun(std::function<void()> reset);
void ResetPerRunValues();

/// Storage for a static that gets its first value back when the app ends, so that one process can start it again:
///
///     static inline int& currLevel = PerRun(1);
///
/// Static `Ref`s and `Event`s need none of this: they empty themselves as their components die.
template <class T>
T& PerRun(T initial = T{}) {
  auto value = std::make_shared<T>(initial);
  AtEndOfRun([value, initial] { *value = initial; });
  return *value;
}

}  // namespace orbitra
