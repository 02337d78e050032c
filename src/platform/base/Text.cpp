/*
 * Trims text and reads integers without copying: a trimmed view points into the caller's text and
 * must not outlive it.
 */
#include "platform/base/Text.h"

#include <charconv>

namespace orbitra {

std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  // For text of blanks alone the search gives npos, and npos + 1 is 0, which leaves an empty view.
  text = text.substr(0, text.find_last_not_of(kBlanks) + 1);
  return text.empty() ? text : text.substr(text.find_first_not_of(kBlanks));
}

std::optional<int> ParseInt(std::string_view text) {
  text = Trimmed(text);
  const char* end = text.data() + text.size();
  int number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // "12a" stops before the end and is refused, as are empty text, a leading plus and numbers too
  // large for an int.
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace orbitra
