/*
 * Drives the device's vibrator with single pulses or with a pattern played by a routine. The
 * pattern runs on `AppController`, and its handle in `runningPattern` is shared, so that `Cancel`
 * can stop it.
 */
#include "core/services/VibrateMobile.h"

#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/services/AppController.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace orbitra::VibrateMobile {
namespace {

RoutineHandle runningPattern;

constexpr float kMillisecondsPerSecond = 1000;

Routine PlayPattern(std::vector<int> pattern, int repeat) {
  const int count = static_cast<int>(pattern.size());
  // With four entries and `repeat` 2 the indices run 0, 1, 2, 3, 2, 3 and so on until `Cancel`; -1
  // fails the first test and ends the loop, and an empty pattern never enters it.
  for (int index = 0; index >= 0 && index < count; index = index + 1 < count ? index + 1 : repeat) {
    // The even entries are the rests.
    const bool isVibration = index % 2 == 1;
    if (isVibration) Services::Get().device->Vibrate(pattern[index]);
    // Waits through pulses as well as rests, because the next entry is timed from the end of this
    // one.
    co_await Seconds{static_cast<float>(pattern[index]) / kMillisecondsPerSecond};
  }
}

}  // namespace

void Vibrate(int milliseconds) {
  if (PlayerDataHandler::playerData.isVibration) Services::Get().device->Vibrate(milliseconds);
}

void Vibrate() { Vibrate(GameConstants::vibrationFrequency); }

void Vibrate(std::vector<int> pattern, int repeat) {
  // Ends the earlier pattern first, so that two routines never play at once.
  Cancel();
  runningPattern = AppController::Instance().StartRoutine(PlayPattern(std::move(pattern), repeat));
}

void Cancel() {
  runningPattern.Stop();
  Services::Get().device->Vibrate(0);
}

bool isAndroid() { return Services::Get().device->Info().operatingSystem.starts_with("Android"); }

}  // namespace orbitra::VibrateMobile
