#pragma once

#include <string>

#include "platform/base/PerRun.h"

/// Durations as the player reads them. A negative duration reads as none, and a fraction of a second is dropped.
namespace orbitra::TimeFormater {

/// As "01:02:03"; hours past a day go on counting, as "25:00:00".
std::string HoursMinutesSeconds(double seconds);
/// As "62:03", for what lasts an hour or so.
std::string MinutesSeconds(double seconds);
/// The largest unit that is not zero and the one below it, unless that is zero: "2d 5h", "2d", "3m 20s", "0s".
std::string Largest(double seconds);

/// What one of the three produced last; empty before that.
inline std::string& m_LastText = PerRun<std::string>();

}  // namespace orbitra::TimeFormater
