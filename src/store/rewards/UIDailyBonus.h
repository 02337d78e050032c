#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "store/social/SocialPage.h"

namespace orbitra {

struct DailyBonusData;

/// One day's cell. It shows what a claim of that day would pay now.
class DailyBonus final : public Component {
 public:
  /// `dayIndex` is the day of the streak that the cell stands for, counted from 0.
  void SetData(const DailyBonusData& reward, int dayIndex);
  void CheckBg(bool isSelected) const;
  bool IsClaimed() const;

  int day = 0;
  bool needsVideo = false;
  bool paysCoinsOnly = false;
};

/// The days of the schedule, of which the player may claim today's or an earlier one that was left. Past the schedule's
/// end the last cell stands for today, so every day of a streak is claimed once.
class UIDailyBonus final : public SocialPage {
 public:
  Template<DailyBonus> dayCell;
  /// The big cell of the schedule's last day.
  Ref<DailyBonus> lastCell;

 private:
  void Init() override;

  void LoadData();
  void OnTapCell(int index);
  void OnSelect(int index);
  void OnClaim();
  void GiveReward();

  /// In the order of the days.
  std::vector<Ref<DailyBonus>> allDailyBonusObjects;
  int selectedDay = 0;
};

}  // namespace orbitra
