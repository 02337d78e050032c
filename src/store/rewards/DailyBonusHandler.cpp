/*
 * Pays out the days of a daily streak and remembers which were claimed. The list of claimed days
 * sits in the player's data in CGameFSM, and reading it first merges in the days that the offline
 * store still holds. A claim checks that list, credits the store, adds the day, then copies the
 * list back to the store and saves it before listeners hear of it.
 */
#include "store/rewards/DailyBonusHandler.h"

#include <algorithm>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/CompressionHandler.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"

namespace orbitra {
namespace {

UserDataHnadler& Store() { return *AppController::Instance().userDataHnadler; }

void Grant(const DailyBonusData& day) {
  using enum DailyBonusRewardType;
  // A Cannon day pays its coins if the player has the cannon, otherwise the cannon. A Combo day
  // pays both either way.
  const bool paysInstead = day.rewardType == Cannon && Store().CheckPropBuy(day.cannonType);
  if (day.rewardType == Coin || day.rewardType == Combo || paysInstead) {
    Store().SetOfflineData(day.coins, UserDataHnadler::OfflineDataType::COIN);
  }
  if (day.rewardType == Combo || (day.rewardType == Cannon && !paysInstead)) {
    Store().offLineData.SetPropBuyData(day.cannonType);
    CGameFSM::Instance().GameDataManager().SaveOfflinePurchaseProp(Store().offLineData.m_PurchaseData);
  }
}

}  // namespace

// Although const, this changes the player's record: waiting days are appended to it, and days
// already there are skipped.
const AllDailyBonusStatus& DailyBonusHandler::GetAllDailyBonusStatus() const {
  // The player's record always has its list, empty until the login fills it. So the claims that wait on the device
  // count before the login too, and a day claimed offline cannot be claimed again before the backend has heard of it.
  AllDailyBonusStatus& claimed = CGameFSM::Instance().m_playerData.allDailyBonusStatus;
  for (const DailyBonusStatus& day : Store().allDailyBonusStatus.dailyBonusStatuses) {
    if (std::ranges::count(claimed.dailyBonusStatuses, day) == 0) claimed.dailyBonusStatuses.push_back(day);
  }
  return claimed;
}

// A streak of 1 gives 0. A streak of 0 gives -1, which OnClaim and CheckStreak turn away.
int DailyBonusHandler::TodayIndex() { return GameConstants::nConsecutive - 1; }

bool DailyBonusHandler::CheckClaimStatus(int dayIndex) const {
  return std::ranges::count(GetAllDailyBonusStatus().dailyBonusStatuses, DailyBonusStatus{dayIndex}) > 0;
}

CEncryptedData DailyBonusHandler::getEncryptDailyBonusStatus() const {
  return {CompressionHandler::GetEncryptedString(ToJson(GetAllDailyBonusStatus()))};
}

bool DailyBonusHandler::OnClaim(int dayIndex) const {
  CGameFSM& fsm = CGameFSM::Instance();
  const AllDailyBonusData& schedule = fsm.m_AllDailyBonusData;
  if (dayIndex < 0 || schedule.dailyBonusDatas.empty() || CheckClaimStatus(dayIndex)) return false;

  const DailyBonusData* day = schedule.GetData(dayIndex);
  // back() relies on the check for an empty schedule above.
  Grant(day != nullptr ? *day : DailyBonusData{DailyBonusRewardType::Coin, schedule.dailyBonusDatas.back().coins});

  fsm.m_playerData.allDailyBonusStatus.dailyBonusStatuses.push_back({dayIndex});
  fsm.SetDailyBonusClaimStatus();
  // Until the backend confirms them, a restart sends the claims again with their time.
  Store().allDailyBonusStatus = fsm.m_playerData.allDailyBonusStatus;
  // Set after the copy, which would otherwise overwrite it, and before the save, so that the file
  // holds it.
  Store().allDailyBonusStatus.lastClaimTime = fsm.m_playerData.lastClaimTime;
  Store().SaveDailBonusStatusFile();
  OnClaimEvent.Raise();
  return true;
}

void DailyBonusHandler::ResetDailyBonus() const {
  CGameFSM::Instance().m_playerData.allDailyBonusStatus = {};
  // Clearing the player's record is not enough: days left in the store would be merged back at the
  // next read.
  Store().ResetDailyBonusStatusData();
  CGameFSM::Instance().SetDailyBonusClaimStatus();
}

void DailyBonusHandler::CheckStreak() const {
  const int today = TodayIndex();
  if (today == 0 && GameConstants::sameDay == 0) ResetDailyBonus();
  if (today >= 0 && !CheckClaimStatus(today)) GameConstants::isShowDailyBonus = true;
}

}  // namespace orbitra
