#pragma once

#include <vector>

#include "core/records/DailyBonusData.h"
#include "platform/scene/Template.h"
#include "store/social/SocialPage.h"

namespace orbitra {

/// One day's cell. It shows what a claim of that day would pay now.
class DailyBonus final : public Component {
 public:
  /// Clears the cell: no texts, no pictures, no claimed look.
  void ResetAll() const;
  /// `dayIndex` is the day of the streak that the cell stands for, counted from 0. These two show the coins, and the
  /// cannon with its power-ups and any coins that come with it.
  void SetCoinData(const DailyBonusData& reward, int dayIndex);
  void SetCannonData(const DailyBonusData& reward, int dayIndex);
  /// A day that pays nothing still tells which day it is.
  void SetNoRewardData(const DailyBonusData& reward, int dayIndex);
  /// A coin day shows whether it is selected, and whether it is claimed. Any other day takes the claimed look when it
  /// is selected and claimed, and otherwise keeps its look.
  void CheckBg(int selectedIndex) const;
  void ResetSelectedDay(int selectedIndex) const { CheckBg(selectedIndex); }
  bool IsClaimed() const;
  /// The coins fly in for a coin day, and for a cannon day whose cannon the player has.
  bool PlaysCoinAnimation() const;

  /// The cell's place on the page.
  int index = 0;
  int day = 0;
  DailyBonusRewardType rewardType{};
  bool needsVideo = false;
  bool isCannonOwned = false;

 private:
  void SetDay(const DailyBonusData& reward, int dayIndex);
  void ShowClaimed(bool isClaimed) const;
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
  void OnClose() { Hide(); }

  /// In the order of the days.
  std::vector<Ref<DailyBonus>> allDailyBonusObjects;
  int selectedDay = 0;
};

}  // namespace orbitra
