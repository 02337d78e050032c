#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/storage/Record.h"

namespace orbitra {

/// A `Cannon` day pays its coins instead when the player has that cannon already; a `Combo` day gives both.
enum class DailyBonusRewardType { None, Coin, Cannon, Combo };

/// One day of the streak.
struct DailyBonusData {
  DailyBonusRewardType rewardType{};
  int coins = 0;
  /// A cannon id.
  int cannonType = 0;
  /// 1 asks for a rewarded video before the claim.
  int RV_On_Off = 0;

  ORBITRA_RECORD(rewardType, coins, cannonType, RV_On_Off)
};

struct AllDailyBonusData {
  int playfab_version_code = 0;
  std::vector<DailyBonusData> dailyBonusDatas;

  /// None outside the schedule.
  const DailyBonusData* GetData(int dayIndex) const {
    return dayIndex >= 0 && dayIndex < std::ssize(dailyBonusDatas) ? &dailyBonusDatas[dayIndex] : nullptr;
  }

  ORBITRA_RECORD(playfab_version_code, dailyBonusDatas)
};

struct DailyBonusStatus {
  int dayIndex = 0;

  bool operator==(const DailyBonusStatus&) const = default;
  ORBITRA_RECORD(dayIndex)
};

/// The days of the current streak that have been claimed.
struct AllDailyBonusStatus {
  std::vector<DailyBonusStatus> dailyBonusStatuses;
  /// Kept on the device only, with claims that the backend has not confirmed: the time of the last of them, as the
  /// backend keeps it.
  std::optional<std::string> lastClaimTime;

  bool operator==(const AllDailyBonusStatus&) const = default;
  ORBITRA_RECORD(dailyBonusStatuses, lastClaimTime)
};

}  // namespace orbitra
