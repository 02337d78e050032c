/*
 * Reads the system's time and converts Unix seconds to and from UTC text, keeping fractions of a
 * second apart from the calendar fields, which hold whole seconds.
 */
#include "platform/base/Clock.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <ctime>

namespace orbitra {

UnixTime SystemClock::Now() const {
  return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

int SystemClock::LocalOffsetSeconds() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return static_cast<int>(local.tm_gmtoff);
}

std::string FormatTime(UnixTime time, const char* format) {
  // Rounds down also before 1970: -0.5 becomes -1, the last second of 1969, where a plain cast
  // would give 0.
  const auto seconds = static_cast<std::time_t>(std::floor(time));
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[128];
  // `strftime` returns 0 if the result does not fit the buffer, which makes the string empty.
  return {text, std::strftime(text, sizeof text, format, &utc)};
}

std::string ToIso8601(UnixTime time) {
  // Rounding comes before the split, so the fraction cannot reach 1000: 1.9996 becomes 2000 ms and
  // prints as second 02 with ".000".
  const double milliseconds = std::round(time * 1000);
  const double seconds = std::floor(milliseconds / 1000);
  return fmt::format("{}.{:03.0f}Z", FormatTime(seconds, "%Y-%m-%dT%H:%M:%S"), milliseconds - seconds * 1000);
}

std::optional<UnixTime> ParseIso8601(std::string_view text) {
  const std::string terminated(text);
  std::tm utc{};
  const char* rest = strptime(terminated.c_str(), "%Y-%m-%dT%H:%M:%S", &utc);
  if (rest == nullptr) return std::nullopt;

  const char* end = terminated.data() + terminated.size();
  double fraction = 0;
  // Reading starts at the point itself, so ".25" gives 0.25.
  if (*rest == '.') rest = std::from_chars(rest, end, fraction, std::chars_format::fixed).ptr;
  if (*rest == 'Z') ++rest;
  // Anything left over, such as "+01:00", rejects the whole text.
  if (rest != end) return std::nullopt;
  return static_cast<UnixTime>(timegm(&utc)) + fraction;
}

}  // namespace orbitra
