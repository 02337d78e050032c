#pragma once

#include <cstdint>

#include "platform/base/Clock.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// The time as the backend sees it: the device's clock plus the difference measured at the last sync. The daily bonus
/// reads this, so that setting the device's clock gains nothing.
class TimeManagement final : public Component {
 public:
  enum class Status { SYNCED, WAITING_FOR_TIME_STAMP };
  enum class TimeStandards { UTC, IST };

  static TimeManagement& Instance() { return *mIntance; }

  void SyncLocalTime(UnixTime serverTime);
  /// The same for a server time given in milliseconds since 1970-01-01 00:00 UTC.
  void SyncLocalTime(std::int64_t millisecondsSince1970);
  /// For `IST` the result is that zone's wall-clock reading.
  UnixTime GetCurrentTime(TimeStandards standard = TimeStandards::UTC) const;
  Status pCurrStatus() const { return mCurrStatus; }

  static UnixTime GetDeviceTime();
  static UnixTime ConvertUTCtoIST(UnixTime time) { return time + kIstOffsetSeconds; }
  static UnixTime ConvertISTtoUTC(UnixTime time) { return time - kIstOffsetSeconds; }
  static UnixTime GetTimeDoubleToUTC(double milliseconds) { return milliseconds / 1000; }

  static inline Event<> OnSyncWithServer;
  /// Attach and detach a listener of `OnSyncWithServer`, a method of `owner`.
  template <class Owner, class Method>
  static void RegisterOnSyncWithServerCallBack(Owner* owner, Method method) {
    OnSyncWithServer.Add(owner, method);
  }
  template <class Owner, class Method>
  static void UnregisterOnSyncWithServerCallBack(const Owner* owner, Method method) {
    OnSyncWithServer.Remove(owner, method);
  }

 private:
  /// Five and a half hours ahead of UTC.
  static constexpr double kIstOffsetSeconds = (5 * 60 + 30) * 60;

  void OnCreate() override { mIntance = this; }
  void OnDisable() override { OnSyncWithServer.Clear(); }
  void OnAppPause(bool paused) override;
  void OnAppFocus(bool focused) override;

  static inline Ref<TimeManagement> mIntance;
  double mTimeDiff = 0;
  Status mCurrStatus = Status::WAITING_FOR_TIME_STAMP;
};

}  // namespace orbitra
