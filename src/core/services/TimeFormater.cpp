/*
 * Turns a duration in seconds into text in three layouts. Each function first reduces it to whole
 * seconds with `WholeSeconds` and splits that by division and remainder. The finished text goes
 * through `Remember`, which keeps it in `m_LastText` and returns it to be copied to the caller.
 */
#include "core/services/TimeFormater.h"

#include <fmt/core.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace orbitra::TimeFormater {
namespace {

constexpr std::int64_t kMinute = 60;
constexpr std::int64_t kHour = 60 * kMinute;
constexpr std::int64_t kDay = 24 * kHour;
/// Far beyond any wait in the game, and well inside what the whole seconds can hold.
constexpr double kLongest = 1e12;

// Caps the value before the cast, because converting a double beyond the integer's range is
// undefined; infinity becomes `kLongest`.
std::int64_t WholeSeconds(double seconds) {
  // Not a number reads as none too.
  return seconds > 0 ? static_cast<std::int64_t>(std::min(seconds, kLongest)) : 0;
}

const std::string& Remember(std::string text) { return m_LastText = std::move(text); }

}  // namespace

std::string HoursMinutesSeconds(double seconds) {
  const std::int64_t whole = WholeSeconds(seconds);
  return Remember(fmt::format("{:02}:{:02}:{:02}", whole / kHour, whole % kHour / kMinute, whole % kMinute));
}

std::string MinutesSeconds(double seconds) {
  const std::int64_t whole = WholeSeconds(seconds);
  return Remember(fmt::format("{:02}:{:02}", whole / kMinute, whole % kMinute));
}

std::string Largest(double seconds) {
  const std::int64_t whole = WholeSeconds(seconds);
  const std::pair<std::int64_t, const char*> units[] = {
      {whole / kDay, "d"}, {whole % kDay / kHour, "h"}, {whole % kHour / kMinute, "m"}, {whole % kMinute, "s"}};
  const auto first = std::ranges::find_if(units, [](const auto& unit) { return unit.first != 0; });
  if (first == std::end(units)) return Remember("0s");
  std::string text = fmt::format("{}{}", first->first, first->second);
  // Looks only at the directly following unit: 86700 seconds is 1d 0h 5m and reads "1d", without
  // the minutes.
  if (const auto second = first + 1; second != std::end(units) && second->first != 0) {
    text += fmt::format(" {}{}", second->first, second->second);
  }
  return Remember(std::move(text));
}

}  // namespace orbitra::TimeFormater
