#pragma once

#include <vector>

namespace orbitra::VibrateMobile {

/// Does nothing while the profile's vibration switch is off.
void Vibrate(int milliseconds);
/// The game's usual short pulse.
void Vibrate();
/// Milliseconds of rest and of vibration in turn, whatever the switch says. At its end the pattern goes on from
/// the index `repeat`, or stops when that is -1.
void Vibrate(std::vector<int> pattern, int repeat);
void Cancel();
/// Whether the vibrator is an Android phone's, by what the device says of its operating system.
bool isAndroid();

}  // namespace orbitra::VibrateMobile
