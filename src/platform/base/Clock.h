#pragma once

#include <atomic>
#include <optional>
#include <string>
#include <string_view>

namespace orbitra {

/// Seconds since 1970-01-01 00:00 UTC.
using UnixTime = double;

/// The wall clock. It may be read from any thread.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual UnixTime Now() const = 0;
  /// What the device's time zone adds to UTC.
  virtual int LocalOffsetSeconds() const = 0;
};

class SystemClock final : public Clock {
 public:
  UnixTime Now() const override;
  int LocalOffsetSeconds() const override;
};

/// A clock in UTC that moves only when told to.
class ManualClock final : public Clock {
 public:
  /// 2026-01-05 12:00 UTC.
  static constexpr UnixTime kDefaultStart = 1767614400;

  explicit ManualClock(UnixTime start = kDefaultStart) : now_(start) {}

  UnixTime Now() const override { return now_; }
  int LocalOffsetSeconds() const override { return 0; }
  void Advance(double seconds) { now_ += seconds; }

 private:
  std::atomic<UnixTime> now_;
};

/// By the rules of `strftime`, in UTC.
std::string FormatTime(UnixTime time, const char* format);
/// As in "2026-01-05T12:00:00.000Z".
std::string ToIso8601(UnixTime time);
/// Reads that form; the fraction and the "Z" are optional.
std::optional<UnixTime> ParseIso8601(std::string_view text);

}  // namespace orbitra
