#pragma once

#include "core/records/CEncryptedData.h"
#include "core/records/DailyBonusData.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// The rules of the daily bonus: what each day of a streak grants, once. Rewards go to the offline store, count at once
/// and reach the backend with the next replay. Days are counted from 0.
class DailyBonusHandler final : public Component {
 public:
  static inline Ref<DailyBonusHandler> instance;
  static inline Event<> OnClaimEvent;

  /// The day of the streak that today is. The backend counts the streak from 1.
  static int TodayIndex();
  bool CheckClaimStatus(int dayIndex) const;
  /// The claimed days, with those that the backend has not confirmed merged in.
  const AllDailyBonusStatus& GetAllDailyBonusStatus() const;
  CEncryptedData getEncryptDailyBonusStatus() const;

  /// A day past the schedule pays the last day's coins. Returns false, and does nothing, for a day already claimed and
  /// when there is no schedule.
  bool OnClaim(int dayIndex) const;
  /// Starts a new streak.
  void ResetDailyBonus() const;
  /// Once the backend has told the streak day: says in `GameConstants::isShowDailyBonus` that a reward waits.
  void CheckStreak() const;

 private:
  void OnCreate() override { instance = this; }
};

}  // namespace orbitra
