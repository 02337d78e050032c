/*
 * Wraps dlopen and dlsym so that failures come back as results.
 */
#include "platform/desktop/LateLibrary.h"

#include <dlfcn.h>
#include <fmt/core.h>

namespace orbitra {

Result<LateLibrary> LateLibrary::Open(const std::string& file) {
  // Binding everything now makes an unresolved function fail here instead of at its first call.
  void* handle = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return Failure{fmt::format("{} cannot be loaded: {}", file, dlerror())};
  return LateLibrary(handle, file);
}

Result<void*> LateLibrary::FindSymbol(const char* name) const {
  dlerror();
  void* symbol = dlsym(handle_, name);
  // A null address counts as missing.
  if (symbol == nullptr) return Failure{fmt::format("{} has no {}", file_, name)};
  return symbol;
}

}  // namespace orbitra
