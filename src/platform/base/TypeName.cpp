/*
 * Turns the compiler's type name into a readable one, falling back on the raw name when it cannot
 * be demangled.
 */
#include "platform/base/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace orbitra {

std::string TypeName(const std::type_info& type) {
  // The demangler allocates its result with malloc, so it has to be released with free.
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  std::string_view name = demangled ? demangled.get() : type.name();
  constexpr std::string_view kPrefix = "orbitra::";
  // Only a leading prefix goes; template arguments inside the name keep theirs.
  if (name.starts_with(kPrefix)) name.remove_prefix(kPrefix.size());
  return std::string(name);
}

}  // namespace orbitra
