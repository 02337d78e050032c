#include "backend/sync/UserDataHnadler.h"

#include <algorithm>

#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/data/SaveJsonFile.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

CPlayerData& Player() { return CGameFSM::Instance().m_playerData; }
const CGameDataManager& Files() { return CGameFSM::Instance().GameDataManager(); }

}  // namespace

void UserDataHnadler::OnFirstFrame() {
  LoadOfflineRecords();
  if (auto stored = Files().GetOfflineScoreData()) offlineScoreData = *stored;
  if (auto stored = Files().GetDailyBonusStatusData()) allDailyBonusStatus = *stored;

  // The last run ended inside a level, or was killed between queuing its gains and deleting them.
  if (auto leftOver = Files().GetInGameDataData()) {
    if (leftOver->m_Run != 0 && leftOver->m_Run <= offLineData.m_QueuedRun) return ResetIngameData();
    m_InGameData = *leftOver;
    SetOfflineInGameData();
  }
}

void UserDataHnadler::LoadOfflineRecords() {
  // The three records count the same changes: the coins twice, the cannons in the purchase file and in the list of the
  // offline record. Taken without one that cannot be read now, the others would send again what it has settled, or
  // settle what it still holds, so they all wait for a run that reads them all. This run's changes wait in memory.
  const std::string_view names[] = {GameConstants::s_OfflineData, GameConstants::s_OfflinePurchaseData,
                                    GameConstants::s_OfflineUserInventoryData};
  std::optional<OffLineData> changes = Files().GetOffLineDataFile();
  std::optional<CPlayerPurchaseData> purchases = Files().GetOffLinePurchaseDataFile();
  std::optional<OffLineUserInventoryData> account = Files().GetOffLineUserInventoryData();
  if (std::ranges::any_of(names, SaveJsonFile::CouldNotRead)) {
    for (const std::string_view name : names) SaveJsonFile::LeaveAsItIs(name);
    return Log::Alert("The offline changes wait in their files for a run that can read them all");
  }
  if (changes) offLineData = *changes;
  if (purchases) offLineData.m_PurchaseData = *purchases;
  if (account) m_offLineUserInventoryData = *account;
}

int UserDataHnadler::GetTotalCoin() const {
  return std::max(0, Player().m_Coins + offLineData.coins + m_InGameData.m_Coins);
}

// Clamped like the coins: a count below 0 is none to show or to spend, whatever an answer made of the record.
int UserDataHnadler::GetTotalKaboom() const {
  return std::max(0, Player().m_Kaboom + offLineData.kaboom + GameConstants::propKaboom + m_InGameData.m_Kaboom);
}

int UserDataHnadler::GetTotalSlowtime() const {
  return std::max(0,
                  Player().m_SlowTime + offLineData.slowtime + GameConstants::propSlowTime + m_InGameData.m_SlowTime);
}

int UserDataHnadler::GetSessionCounter() const { return Player().m_SessionCounter + offLineData.sessionCounter; }

int UserDataHnadler::GetVideoCounter(int cannonId) const {
  return Player().GetVideoCounter(cannonId) + offLineData.GetVideoCounter(cannonId);
}

bool UserDataHnadler::CheckPropBuy(int cannonId) const {
  return Player().CheckPropBuy(cannonId) || offLineData.CheckPropBuy(cannonId);
}

bool UserDataHnadler::GetREFlag() const { return Player().m_ReferalFlag == 1 || offLineData.m_ReferalFlag == 1; }

void UserDataHnadler::SetOfflineData(int value, OfflineDataType kind) {
  Record(value, kind);
  // At the next start the cannons' own file goes before the list inside the offline record.
  if (kind == OfflineDataType::PURCHASE_DATA) Files().SaveOfflinePurchaseProp(offLineData.m_PurchaseData);
  SaveChanges();
}

void UserDataHnadler::SetOfflineData(const LevelData& progress) {
  offLineData.m_LevelData.Merge(progress);
  SaveChanges();
}

void UserDataHnadler::Record(int value, OfflineDataType kind) {
  using enum OfflineDataType;
  switch (kind) {
    case COIN:
      offLineData.coins += value;
      m_offLineUserInventoryData.coins += value;
      break;
    case KABOOM:
      offLineData.kaboom += value;
      break;
    case SLOWTIME:
      offLineData.slowtime += value;
      break;
    case TUTORIALFLAG:
      offLineData.TutorialFlag = value;
      break;
    case REFLAG:
      offLineData.m_ReferalFlag = value;
      break;
    case RECOUNT:
      offLineData.RECount = value;
      break;
    case PURCHASE_DATA:
      offLineData.SetVideoCounter(value);
      break;
    case SESSION_COUNTER:
      offLineData.sessionCounter += value;
      break;
    case RV_LEVEL_DATA:
      offLineData.SetRVVideoCounter(RVType::Replay_Level, value);
      break;
    case RV_KABOOM_DATA:
      offLineData.SetRVVideoCounter(RVType::Powerup_Kaboom, value);
      break;
    case RV_SLOWTIME_DATA:
      offLineData.SetRVVideoCounter(RVType::Powerup_Slowtime, value);
      break;
    case RV_COIN_DOUBLE:
      offLineData.SetRVVideoCounter(RVType::coin_double, value);
      break;
    case LEVELDATA:
    case DailyBonus:
      break;
  }
}

void UserDataHnadler::SetOffLineScore(const LevelDetails& result) {
  std::vector<LevelDetails>& results = offlineScoreData.m_ScoreData.levelDetailsList;
  const auto kept = std::ranges::find(results, result.levelNo, &LevelDetails::levelNo);
  if (kept == results.end()) {
    results.push_back(result);
  } else if (kept->score < result.score) {
    *kept = result;
  }
  Log::Info("=====Save offline score data==={}", ToJson(offlineScoreData));
  Files().SaveOfflineScoreData(offlineScoreData);
}

void UserDataHnadler::QueueInGameData(const InGameData& gains) {
  if (gains.m_ScoreDetails.score != 0) SetOffLineScore(gains.m_ScoreDetails);
  Record(gains.m_Coins, OfflineDataType::COIN);
  Record(gains.m_Kaboom, OfflineDataType::KABOOM);
  Record(gains.m_SlowTime, OfflineDataType::SLOWTIME);
  offLineData.m_RVData.AddLevelCounts(gains.m_RvData);
  offLineData.m_QueuedRun = std::max(offLineData.m_QueuedRun, gains.m_Run);
  // One save for all of it, so that a kill cannot leave half a level queued.
  SetOfflineData(gains.m_LevelData);
}

void UserDataHnadler::SetOfflineInGameData() {
  QueueInGameData(m_InGameData);
  ResetIngameData();
}

void UserDataHnadler::ResetIngameData() {
  SaveJsonFile::DeleteFile(GameConstants::s_InGameData);
  m_InGameData = {};
}

void UserDataHnadler::SaveInGameData() {
  if (m_InGameData.m_Run == 0) m_InGameData.m_Run = offLineData.m_QueuedRun + 1;
  Files().SaveInGameDataData(m_InGameData);
}

void UserDataHnadler::SaveOfflineUSerInventoryFile() const {
  Files().SaveOfflineUserInventoryFile(m_offLineUserInventoryData);
}

void UserDataHnadler::SaveDailBonusStatusFile() const {
  Log::Info("==========SaveDailBonusStatusFile=========");
  Files().SaveDailyBonusStatusData(allDailyBonusStatus);
}

void UserDataHnadler::ResetDailyBonusStatusData() {
  Log::Info("ResetDailyBonusStatusData");
  SaveJsonFile::DeleteFile(GameConstants::s_DailyBonusClaimStatus);
  allDailyBonusStatus = {};
}

void UserDataHnadler::ResetAllOfflineData(const OffLineData& sent) {
  offLineData.coins -= sent.coins;
  m_offLineUserInventoryData.coins = offLineData.coins;
  offLineData.kaboom -= sent.kaboom;
  offLineData.slowtime -= sent.slowtime;
  offLineData.sessionCounter -= sent.sessionCounter;
  if (offLineData.TutorialFlag == sent.TutorialFlag) offLineData.TutorialFlag = 0;
  LevelData furthest = sent.m_LevelData;
  furthest.Merge(offLineData.m_LevelData);
  if (furthest == sent.m_LevelData) offLineData.m_LevelData = {};
  SaveChanges();
}

void UserDataHnadler::ResetOffLinePurchaseData(const CPlayerPurchaseData& sent) {
  bool isAnythingLeft = false;
  for (CPropData& cannon : offLineData.m_PurchaseData.m_propData) {
    cannon.vCounter -= sent.VideosWatched(cannon.id);
    if (sent.IsOwned(cannon.id)) cannon.isBuy = false;
    isAnythingLeft |= cannon.vCounter != 0 || cannon.isBuy;
  }
  if (!isAnythingLeft) offLineData.m_PurchaseData = {};
  // The offline record holds the list too, and stands in for the cannons' own file once that is gone.
  SaveOfflineDataIfStored();
  if (isAnythingLeft) {
    Files().SaveOfflinePurchaseProp(offLineData.m_PurchaseData);
  } else {
    Log::Info("************** GameConstants.s_OfflinePurchaseData Deleted ");
    SaveJsonFile::DeleteFile(GameConstants::s_OfflinePurchaseData);
  }
}

void UserDataHnadler::ResetOfflineRVData(const RVData& sent) {
  offLineData.m_RVData -= sent;
  Files().SaveOfflineDataFile(offLineData);
}

// A better score made while the upload was under way stays, to be uploaded next.
void UserDataHnadler::RemoveLevel(const LevelDetails& sent) {
  std::vector<LevelDetails>& results = offlineScoreData.m_ScoreData.levelDetailsList;
  std::erase_if(results,
                [&](const LevelDetails& kept) { return kept.levelNo == sent.levelNo && kept.score <= sent.score; });
  if (results.empty()) {
    SaveJsonFile::DeleteFile(GameConstants::s_OfflineScoreData);
  } else {
    Files().SaveOfflineScoreData(offlineScoreData);
  }
}

void UserDataHnadler::ResetRECount() {
  offLineData.RECount = 0;
  SaveOfflineDataIfStored();
}

void UserDataHnadler::ResetREFlag() {
  offLineData.m_ReferalFlag = 0;
  SaveOfflineDataIfStored();
}

void UserDataHnadler::SaveChanges() const {
  Log::Info("=====Save offline data==={}", ToJson(offLineData));
  SaveOfflineUSerInventoryFile();
  Files().SaveOfflineDataFile(offLineData);
}

void UserDataHnadler::SaveOfflineDataIfStored() const {
  if (SaveJsonFile::FileExist(GameConstants::s_OfflineData)) Files().SaveOfflineDataFile(offLineData);
}

}  // namespace orbitra
