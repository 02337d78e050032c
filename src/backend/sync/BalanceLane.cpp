#include "backend/calls/PlayfabHandler.h"
#include "backend/sync/PlayerSync.h"
#include "backend/sync/ScriptReply.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveJsonFile.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {

namespace {

struct BacklogArguments {
  std::string OD;
  std::string LevelData;
  int PicID = 0;
  int PID = 0;
  ORBITRA_RECORD(OD, LevelData, PicID, PID)
};

struct LevelArguments {
  std::string OtherData;
  std::string LevelData;
  std::string ScoreData;
  int PropId = 0;
  ORBITRA_RECORD(OtherData, LevelData, ScoreData, PropId)
};

struct PowerUpArguments {
  std::string powerupType;
  int Amount = 0;
  ORBITRA_RECORD(powerupType, Amount)
};

int Updated(int before, int change, std::optional<int> reported) {
  return reported.value_or(-1) >= 0 ? *reported : before + change;
}

}  // namespace

bool PlayerSync::ClaimBalanceLane() {
  if (!CanSend()) return false;
  if (!std::exchange(lanes_->isBalanceBusy, true)) return true;
  lanes_->isBacklogWanted = true;
  return false;
}

void PlayerSync::SendCoins(const std::string& script, int amount) {
  if (!ClaimBalanceLane()) return;
  const std::string digits = CGameDataManager::GetEncryptedCurrencyData(
      CGameFSM::Instance().m_VersionData.CoinCode, std::abs(amount), GameConstants::DirectionOf(amount));
  SendChange({script, ToJson(TextMap{{"OD", digits}})}, {.coins = amount});
}

void PlayerSync::SyncOfflineCoins(const std::string& currency, int amount, std::string_view addOrSub) {
  // Only coins are kept offline.
  if (currency != CGameFSM::Instance().m_VersionData.CoinCode) return;
  SendCoins("SyncNewOfflineCoins", GameConstants::SignedChange(amount, addOrSub));
}

void PlayerSync::SendPowerUp(const std::string& itemId, const OffLineData& change, int amount) {
  if (ClaimBalanceLane()) SendChange({"UpdatePowerup", ToJson(PowerUpArguments{itemId, amount})}, change);
}

void PlayerSync::SendLevel(const InGameData& gains) {
  // Power-ups that only the backlog has must arrive first: a login reads a count below 0 as 0.
  if (Player().m_Kaboom + gains.m_Kaboom < 0 || Player().m_SlowTime + gains.m_SlowTime < 0 || lanes_->isBalanceBusy) {
    SendBacklog();
    return UploadScores();
  }
  if (!ClaimBalanceLane()) return;
  const LevelArguments arguments{CGameDataManager::GetEncryptInGameData(gains), ToJson(gains.m_LevelData),
                                 ToJson(gains.m_ScoreDetails), Player().m_propID};
  SendChange({"SyncNewInGameData", ToJson(arguments)},
             {.coins = gains.m_Coins,
              .kaboom = gains.m_Kaboom,
              .slowtime = gains.m_SlowTime,
              .m_LevelData = gains.m_LevelData},
             gains.m_ScoreDetails);
}

bool PlayerSync::HasBacklog() const {
  const OffLineData& waiting = Store().offLineData;
  return waiting.coins != 0 || waiting.kaboom != 0 || waiting.slowtime != 0 || waiting.sessionCounter > 0 ||
         waiting.TutorialFlag > 0 || waiting.m_LevelData != LevelData{};
}

// The backlog (`OfflineDataReq`) goes to a logged-in account whenever some waits and the lane is free, not once a run:
// what was gathered after a run's first replay would otherwise wait for the next start.
void PlayerSync::SendBacklog() {
  if (!HasBacklog() || !ClaimBalanceLane()) return;
  Log::Info("===============OfflineDataReq==================");
  const OffLineData& waiting = Store().offLineData;
  const BacklogArguments arguments{CGameDataManager::GetEncryptOfflineData(waiting), ToJson(waiting.m_LevelData),
                                   PlayerDataHandler::playerData.PlayerProfileID, Player().m_propID};
  SendChange({"UpdateNewOfflineData_1", ToJson(arguments)}, waiting);
}

void PlayerSync::SendChange(const ExecuteCloudScriptRequest& request, OffLineData change, LevelDetails score) {
  const auto onReply = [this, change = std::move(change), score](const CUserInventoryResponse& reply) {
    Settle(change, reply);
    if (score.score > 0) SettleScore(score);
    lanes_->isBalanceBusy = false;
    lanes_->isBacklogWanted = true;
    ContinueBalances();
  };
  RunSyncScript(request, onReply, [this](const BackendError& error) { OnChangeFailed(error); });
}

void PlayerSync::Settle(OffLineData change, const CUserInventoryResponse& reply) {
  CPlayerData& player = Player();
  player.m_Coins = Updated(player.m_Coins, change.coins, reply.coins);
  player.m_Kaboom = Updated(player.m_Kaboom, change.kaboom, reply.kaboom);
  player.m_SlowTime = Updated(player.m_SlowTime, change.slowtime, reply.slowtime);
  player.m_SessionCounter += change.sessionCounter;
  player.m_TutorialFlag = std::max(player.m_TutorialFlag, change.TutorialFlag);
  change.m_LevelData.Merge(reply.level);
  player.m_LevelData.Merge(change.m_LevelData);
  // Saved apart, a kill between the record and the store would leave the change in both: counted twice here, and sent
  // again to be counted twice there too.
  const SaveJsonFile::SavedTogether together;
  SaveRecord();
  Store().ResetAllOfflineData(change);
}

void PlayerSync::OnChangeFailed(const BackendError& error) {
  Log::Info("Cloud script error callback  : {}", error.GenerateErrorReport());
  lanes_->isBalanceBusy = false;
  ContinueBalances();
}

void PlayerSync::ContinueBalances() {
  if (std::exchange(lanes_->isBacklogWanted, false)) SendBacklog();
  if (lanes_->isCarryOverWanted && !lanes_->isBalanceBusy) CarryOver();
  if (lanes_->isBalanceBusy || lanes_->purchases.empty()) return;
  if (!ClaimBalanceLane()) return lanes_->purchases.clear();
  PlayfabHandler::Instance->PurchaseItem(lanes_->purchases.front());
}

void PlayerSync::Purchase(PurchaseItemRequest request) {
  lanes_->purchases.push_back(std::move(request));
  // The coins that pay for it may still be waiting.
  SendBacklog();
  if (!lanes_->isBalanceBusy) ContinueBalances();
}

bool PlayerSync::EndPurchase() {
  if (lanes_->purchases.empty()) return false;
  lanes_->purchases.pop_front();
  lanes_->isBalanceBusy = false;
  return true;
}

void PlayerSync::ReconcileCoins() {
  if (lanes_->isBalanceBusy) return;
  const OffLineUserInventoryData account = Store().m_offLineUserInventoryData;
  const int balance = CGameFSM::Instance().m_UserInventoryData.m_Coins;
  Player().m_Coins = balance;
  SaveRecord();
  if (account.LTD_Coins == balance && account.coins != 0) {
    return SyncOfflineCoins(CGameFSM::Instance().m_VersionData.CoinCode, std::abs(account.coins),
                            GameConstants::DirectionOf(account.coins));
  }
  Log::Info("Mis-match in last Currency Update");
  Store().ResetAllOfflineData({.coins = Store().offLineData.coins});
}

void PlayerSync::CarryOver() {
  lanes_->isCarryOverWanted = !ClaimBalanceLane();
  if (lanes_->isCarryOverWanted) return;
  const std::string guestId = UtilityPlayerPrefs::TempFBPlayfabId.Get();
  Log::Info("TempFBPlayfabId  :  {}", guestId);
  const auto onReply = [this](const CUserInventoryResponse& reply) {
    GameConstants::m_IsGetPlayerStats = true;
    UtilityPlayerPrefs::TempFBPlayfabId.Set("");
    CGameFSM::Instance().m_UserInventoryData.m_Coins = Updated(Player().m_Coins, 0, reply.coins);
    lanes_->isBalanceBusy = false;
    ReconcileCoins();
    ContinueBalances();
  };
  RunSyncScript({"SetFbtoGuestUserInventory", ToJson(TextMap{{"F_ID", guestId}})}, onReply,
                [this](const BackendError& error) { OnChangeFailed(error); });
}

}  // namespace orbitra
