#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace orbitra {
namespace detail {

inline constexpr std::size_t kEnumRange = 48;

template <auto Value>
constexpr std::string_view EnumeratorName() {
  // The compiler spells an enumerator as "Scope::Name" here, and a value that has none as "(Scope)7".
  std::string_view text = __PRETTY_FUNCTION__;
  text.remove_prefix(text.find("Value = "));
  text = text.substr(0, text.find_first_of(";]"));
  text.remove_prefix(text.rfind(':') + 1);
  return text.find(')') == std::string_view::npos ? text : "";
}

template <class Enum>
inline constexpr auto kEnumNames = []<std::size_t... Values>(std::index_sequence<Values...>) {
  return std::array{EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_index_sequence<kEnumRange>());

}  // namespace detail

/// The name of an `enum class` value from 0 to 47 as the source spells it; empty for any other value.
template <class Enum>
constexpr std::string_view EnumName(Enum value) {
  const auto index = static_cast<std::size_t>(value);
  return index < detail::kEnumRange ? detail::kEnumNames<Enum>[index] : "";
}

template <class Enum>
constexpr std::optional<Enum> EnumFromName(std::string_view name) {
  for (std::size_t index = 0; index < detail::kEnumRange && !name.empty(); ++index) {
    if (detail::kEnumNames<Enum>[index] == name) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

}  // namespace orbitra
