#include <algorithm>

#include "backend/calls/PlayfabHandler.h"
#include "backend/sync/PlayerSync.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/SaveJsonFile.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/states/CGameFSM.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "store/rewards/DailyBonusHandler.h"

namespace orbitra {
namespace {

/// The writes of a value with a delta folded in whose answer has not come yet.
constexpr const char* kWritesInFlight = "WritesInFlight";

}  // namespace

void PlayerSync::Write(DataType type) {
  lanes_->unwritten.insert(type);
  // A claim goes out offline too, and its failure is logged; the claimed days wait in the store all the same.
  const bool mayWrite = MaySend() || (type == DataType::DailyBonus && CanWriteOffline());
  if (!mayWrite || !lanes_->writing.insert(type).second) return;
  lanes_->unwritten.erase(type);
  StartWrite(type);
}

void PlayerSync::StartWrite(DataType type) {
  const PlayfabHandler& hub = *PlayfabHandler::Instance;
  const auto send = [&](const std::string& value) { hub.SetPlayerData(CPlayerData::KeyOf(type), value, type); };
  const OffLineData& waiting = Store().offLineData;
  OffLineData& written = lanes_->written;
  CPlayerData merged = Player();

  switch (type) {
    case DataType::PurchaseData:
      written.m_PurchaseData = waiting.m_PurchaseData;
      merged.m_PurchaseData.Merge(written.m_PurchaseData);
      Log::Info("********setPlayerPropData to server  : {}", ToJson(merged.m_PurchaseData));
      return SendFolded(type, ToJson(merged.getEncryptPurchaseData()), {.m_PurchaseData = written.m_PurchaseData});
    case DataType::RVData:
      written.m_RVData = waiting.m_RVData;
      merged.m_RVData += written.m_RVData;
      return SendFolded(type, ToJson(merged.getEncryptRVData()), {.m_RVData = written.m_RVData});
    case DataType::SelectedProp:
      lanes_->writtenCannon = UtilityPlayerPrefs::SelectedProp.Get();
      if (lanes_->writtenCannon == UtilityPlayerPrefs::kNoSelectedProp) lanes_->writtenCannon = merged.m_propID;
      return send(std::to_string(lanes_->writtenCannon));
    case DataType::TutorialFlag:
      written.TutorialFlag = merged.m_TutorialFlag;
      return send(std::to_string(written.TutorialFlag));
    case DataType::RECount:
      written.RECount = merged.m_RECount;
      return send(std::to_string(written.RECount));
    case DataType::REFlag:
      return send(std::to_string(merged.m_ReferalFlag));
    case DataType::DailyBonus:
      return hub.SetPlayerData(
          {{GameConstants::s_DailyBonusClaimStatus, ToJson(DailyBonusHandler::instance->getEncryptDailyBonusStatus())},
           {GameConstants::s_lastClaimTime, merged.lastClaimTime}},
          {DataType::DailyBonus, DataType::LastClaimTime});
    default:
      // The other values change only through the scripts.
      lanes_->writing.erase(type);
  }
}

void PlayerSync::SendFolded(DataType type, const std::string& value, const OffLineData& carried) {
  const std::string key = CPlayerData::KeyOf(type);
  WritesInFlight kept = KeptWrites();
  // A repeat of the same value carries the same delta.
  std::erase_if(kept.writes,
                [&](const WriteInFlight& earlier) { return earlier.key == key && earlier.value == value; });
  kept.writes.push_back({CGameFSM::Instance().myPlayfabID, key, value, carried});
  if (!IsStoreOnDisk() || !KeepWrites(std::move(kept))) {
    Log::Alert("\"{}\" is not written, since its answer could not be saved either", key);
    lanes_->writing.erase(type);
    lanes_->unwritten.insert(type);
    return;
  }
  PlayfabHandler::Instance->SetPlayerData(key, value, type);
}

PlayerSync::WritesInFlight& PlayerSync::KeptWrites() {
  if (!keptWrites_)
    keptWrites_ = SaveJsonFile::LoadProtected<WritesInFlight>(kWritesInFlight).value_or(WritesInFlight{});
  return *keptWrites_;
}

bool PlayerSync::KeepWrites(WritesInFlight writes) {
  if (writes.writes.empty()) {
    SaveJsonFile::DeleteFile(kWritesInFlight);
  } else if (!SaveJsonFile::SaveProtected(kWritesInFlight, ToJson(writes))) {
    return false;
  }
  keptWrites_ = std::move(writes);
  return true;
}

void PlayerSync::ForgetWrites(const std::string& key) {
  WritesInFlight kept = KeptWrites();
  if (std::erase_if(kept.writes, [&](const WriteInFlight& write) { return write.key == key; }) > 0) {
    KeepWrites(std::move(kept));
  }
}

void PlayerSync::SettleAppliedWrites(const UserDataMap& userData) {
  const WritesInFlight& kept = KeptWrites();
  // A run that cannot save the store leaves them for one that can; it sends none of these writes meanwhile.
  if (kept.writes.empty() || !IsStoreOnDisk()) return;
  const std::string& account = CGameFSM::Instance().myPlayfabID;
  // The record, which holds the backend's values now, the store and the kept writes change in one go: a kill between
  // them would count a delta twice or not at all.
  const SaveJsonFile::SavedTogether together;
  for (const DataType type : {DataType::RVData, DataType::PurchaseData}) {
    const std::string key = CPlayerData::KeyOf(type);
    const auto held = userData.find(key);
    if (held == userData.end()) continue;
    const auto applied = std::ranges::find_if(kept.writes, [&](const WriteInFlight& write) {
      return write.account == account && write.key == key && write.value == held->second.Value;
    });
    if (applied == kept.writes.end()) continue;
    Log::Info("The backend holds the \"{}\" whose answer did not come, and its delta leaves the store", key);
    if (type == DataType::RVData) Store().ResetOfflineRVData(applied->carried.m_RVData);
    if (type == DataType::PurchaseData) Store().ResetOffLinePurchaseData(applied->carried.m_PurchaseData);
  }
  SaveRecord();
  KeepWrites({});
}

void PlayerSync::OnWritten(DataType type) {
  Log::Info("{}", EnumName(type));
  if (lanes_->writing.erase(type) == 0) return;
  SettleWrite(type);
  if (lanes_->unwritten.contains(type)) Write(type);
  EndWrite(type);
}

void PlayerSync::SettleWrite(DataType type) {
  // As with the balances: the record and the store take what was written in one go.
  const SaveJsonFile::SavedTogether together;
  const OffLineData& written = lanes_->written;
  if (type == DataType::PurchaseData || type == DataType::RVData) ForgetWrites(CPlayerData::KeyOf(type));
  if (type == DataType::PurchaseData) Player().m_PurchaseData.Merge(written.m_PurchaseData);
  if (type == DataType::RVData) Player().m_RVData += written.m_RVData;
  if (type == DataType::REFlag) Player().m_ReferalFlag = 1;
  // Saved for every value, the referral count too: the store's count goes below, and without the record's an offline
  // start would count fewer friends rewarded than the backend does, and pay for them again.
  SaveRecord();

  UserDataHnadler& store = Store();
  if (type == DataType::PurchaseData) store.ResetOffLinePurchaseData(written.m_PurchaseData);
  if (type == DataType::RVData) store.ResetOfflineRVData(written.m_RVData);
  if (type == DataType::TutorialFlag) store.ResetAllOfflineData({.TutorialFlag = written.TutorialFlag});
  if (type == DataType::RECount && store.offLineData.RECount <= written.RECount) store.ResetRECount();
  if (type == DataType::DailyBonus && !lanes_->unwritten.contains(type)) store.ResetDailyBonusStatusData();
  if (type == DataType::SelectedProp && UtilityPlayerPrefs::SelectedProp.Get() == lanes_->writtenCannon) {
    UtilityPlayerPrefs::SelectedProp.Set(UtilityPlayerPrefs::kNoSelectedProp);
  }
}

void PlayerSync::OnWriteFailed(DataType type) {
  if (lanes_->writing.erase(type) == 0) return;
  const bool hasNewerValue = !lanes_->unwritten.insert(type).second;
  if (hasNewerValue) Write(type);
  EndWrite(type);
}

bool PlayerSync::SendWaitingClaim(std::function<void()> then) {
  if (Store().allDailyBonusStatus.dailyBonusStatuses.empty()) return false;
  Resume(DataType::DailyBonus);
  if (!lanes_->writing.contains(DataType::DailyBonus)) return false;
  lanes_->afterClaim.push_back(std::move(then));
  return true;
}

void PlayerSync::EndWrite(DataType type) {
  if (type != DataType::DailyBonus) return;
  // Taken out first: what runs may open the account afresh, or ask for another claim's answer.
  for (const auto& then : std::exchange(lanes_->afterClaim, {})) then();
}

}  // namespace orbitra
