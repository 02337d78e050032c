#pragma once

#include <string>

#include "platform/base/Result.h"

namespace orbitra {

/// A shared library that the game opens only once it needs it, so that a start that never does loads none of it, nor
/// what that library needs in turn. It stays open until the process ends, since what it made may outlive its user.
class LateLibrary {
 public:
  /// By its versioned file name, such as "libcurl.so.4". Fails with the loader's reason.
  static Result<LateLibrary> Open(const std::string& file);

  /// Each named function of the library, or a failure that names the first one missing. `Function` is the type of a
  /// pointer to it.
  template <class Function>
  Result<Function> Find(const char* name) const {
    Result<void*> found = FindSymbol(name);
    if (!found) return Failure{found.Error()};
    return reinterpret_cast<Function>(*found);
  }

 private:
  LateLibrary(void* handle, std::string file) : handle_(handle), file_(std::move(file)) {}

  Result<void*> FindSymbol(const char* name) const;

  void* handle_;
  std::string file_;
};

}  // namespace orbitra
