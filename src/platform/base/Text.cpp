#include "platform/base/Text.h"

#include <charconv>

namespace orbitra {

std::optional<int> ParseInt(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  const char* end = text.data() + text.find_last_not_of(kBlanks) + 1;
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data() + first, end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace orbitra
