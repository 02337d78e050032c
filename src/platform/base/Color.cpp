/*
 * Parses a hex colour, giving nothing if the length, the "#" or a digit is wrong.
 */
#include "platform/base/Color.h"

#include <charconv>

namespace orbitra {

std::optional<Color> Color::Parse(std::string_view text) {
  const bool hasAlpha = text.size() == 9;
  if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;
  std::uint32_t value = 0;
  const char* end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, value, 16).ptr != end) return std::nullopt;
  // "#FF000080" splits into 0xFF0000 and an alpha of 0x80, 128 / 255 or about 0.5.
  return hasAlpha ? Hex(value >> 8, (value & 0xFF) / 255.0f) : Hex(value);
}

}  // namespace orbitra
