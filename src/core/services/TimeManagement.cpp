/*
 * Derives server time from the device clock. A sync stores the difference between the two, and
 * `GetCurrentTime` adds it to a fresh device reading. Pausing or regaining focus changes the
 * status alone, so the old difference stays in use until the next sync.
 */
#include "core/services/TimeManagement.h"

#include "platform/services/Services.h"

namespace orbitra {

UnixTime TimeManagement::GetDeviceTime() { return Services::Get().clock->Now(); }

void TimeManagement::SyncLocalTime(UnixTime serverTime) {
  mTimeDiff = serverTime - GetDeviceTime();
  mCurrStatus = Status::SYNCED;
  // Raised last, so that listeners already find the new difference and the `SYNCED` status.
  OnSyncWithServer.Raise();
}

void TimeManagement::SyncLocalTime(std::int64_t millisecondsSince1970) {
  SyncLocalTime(GetTimeDoubleToUTC(static_cast<double>(millisecondsSince1970)));
}

UnixTime TimeManagement::GetCurrentTime(TimeStandards standard) const {
  const UnixTime utc = GetDeviceTime() + mTimeDiff;
  return standard == TimeStandards::IST ? ConvertUTCtoIST(utc) : utc;
}

void TimeManagement::OnAppPause(bool paused) {
  if (paused) mCurrStatus = Status::WAITING_FOR_TIME_STAMP;
}

void TimeManagement::OnAppFocus(bool focused) {
  if (focused) mCurrStatus = Status::WAITING_FOR_TIME_STAMP;
}

}  // namespace orbitra
