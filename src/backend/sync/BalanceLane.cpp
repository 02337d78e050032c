#include <nlohmann/json.hpp>

#include "backend/calls/BackendAccess.h"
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
#include "platform/storage/Files.h"
#include "platform/storage/Json.h"
#include "platform/storage/Secrets.h"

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

/// An argument that a backend may ignore. One that knows it applies a change once, and answers a repeat with the
/// holdings as they are.
constexpr const char* kChangeIdArgument = "ChangeId";
constexpr std::size_t kChangeIdLength = 32;
/// The balance request whose answer has not come yet.
constexpr const char* kChangeInFlight = "ChangeInFlight";
/// The purchase whose answer has not come yet.
constexpr const char* kPurchaseInFlight = "PurchaseInFlight";

/// Never below 0, whatever a backend reports or a change would make of it.
int Updated(int before, int change, std::optional<int> reported) {
  return std::max(0, reported.value_or(-1) >= 0 ? *reported : before + change);
}

}  // namespace

bool PlayerSync::MaySend() const {
  if (!Backend().IsClientLoggedIn()) Log::Info("Kindly Login into PlayFab ");
  return CanSend();
}

bool PlayerSync::ClaimBalanceLane() {
  if (!MaySend()) return false;
  if (!std::exchange(lanes_->isBalanceBusy, true)) {
    if (!InFlight()) return true;
    // What was asked for is in the store already, and follows with the backlog.
    ResendInFlight();
  }
  lanes_->isBacklogWanted = true;
  return false;
}

void PlayerSync::SendCoins(int change) {
  // A spend paid for by coins that only the backlog has yet goes with them: the backend keeps no balance below 0.
  if (Player().m_Coins + change < 0) return SendBacklog();
  if (!ClaimBalanceLane()) return;
  const std::string digits = CGameDataManager::GetEncryptedCurrencyData(
      CGameFSM::Instance().m_VersionData.CoinCode, std::abs(change), GameConstants::DirectionOf(change));
  const OffLineData sent{.coins = change};
  SendChange(
      {kCurrencyScript, ToJson(TextMap{{"OD", digits}})}, sent,
      [this, sent](const CUserInventoryResponse& reply) { OnCloudAddVirtualCurrencySuccess(sent, reply); },
      &PlayerSync::OnChangeFailed);
}

void PlayerSync::OnCloudAddVirtualCurrencySuccess(const OffLineData& sent, const CUserInventoryResponse& reply) {
  // The coins that the account still holds, and the rest of the backlog, follow once the lane is free.
  Settle(sent, reply);
}

void PlayerSync::SyncOfflineCoins(const std::string& currency, int amount, std::string_view addOrSub) {
  if (currency != CGameFSM::Instance().m_VersionData.CoinCode || !ClaimBalanceLane()) return;
  const std::string digits = CGameDataManager::GetEncryptedCurrencyData(currency, amount, addOrSub);
  const OffLineData sent{.coins = GameConstants::SignedChange(amount, addOrSub)};
  SendChange(
      {"SyncNewOfflineCoins", ToJson(TextMap{{"OD", digits}})}, sent,
      [this, sent](const CUserInventoryResponse& reply) { SyncOfflineCoinsSuccess(sent, reply); },
      &PlayerSync::OnChangeFailed);
}

void PlayerSync::SyncOfflineCoinsSuccess(const OffLineData& sent, const CUserInventoryResponse& reply) {
  // The coin account and the offline record hold the same coins. Both lose what was sent, or the backlog would send it
  // a second time.
  Settle(sent, reply);
}

void PlayerSync::SendPowerUp(const std::string& itemId, const OffLineData& change, int amount) {
  if (Player().m_Kaboom + change.kaboom < 0 || Player().m_SlowTime + change.slowtime < 0) return SendBacklog();
  if (!ClaimBalanceLane()) return;
  SendChange(
      {"UpdatePowerup", ToJson(PowerUpArguments{itemId, amount})}, change,
      [this, change](const CUserInventoryResponse& reply) { UpdateUserPowerUpDataSuccess(change, reply); },
      &PlayerSync::UpdateUserPowerUpDataFailure);
}

void PlayerSync::UpdateUserPowerUpDataSuccess(const OffLineData& sent, const CUserInventoryResponse& reply) {
  Settle(sent, reply);
}

void PlayerSync::UpdateUserPowerUpDataFailure(const BackendError& error) {
  Log::Info("Error : {}", error.errorMessage);
}

void PlayerSync::SendLevel(const InGameData& gains) {
  // Power-ups and coins that only the backlog has must arrive first: the backend keeps no holding below 0.
  if (Player().m_Coins + gains.m_Coins < 0 || Player().m_Kaboom + gains.m_Kaboom < 0 ||
      Player().m_SlowTime + gains.m_SlowTime < 0 || lanes_->isBalanceBusy) {
    SendBacklog();
    return UploadScores();
  }
  if (!ClaimBalanceLane()) return;
  const LevelArguments arguments{CGameDataManager::GetEncryptInGameData(gains), ToJson(gains.m_LevelData),
                                 ToJson(gains.m_ScoreDetails), Player().m_propID};
  const OffLineData sent{
      .coins = gains.m_Coins, .kaboom = gains.m_Kaboom, .slowtime = gains.m_SlowTime, .m_LevelData = gains.m_LevelData};
  SendChange(
      {"SyncNewInGameData", ToJson(arguments)}, sent,
      [this, sent, score = gains.m_ScoreDetails](const CUserInventoryResponse& reply) {
        SyncIngameDataSuccess(sent, score, reply);
      },
      &PlayerSync::OnChangeFailed, gains.m_ScoreDetails);
}

void PlayerSync::SyncIngameDataSuccess(const OffLineData& sent, const LevelDetails& score,
                                       const CUserInventoryResponse& reply) {
  Settle(sent, reply);
  if (score.score > 0) SettleScore(score);
}

// The store's progress goes whatever its level: one below the level last synchronised changes nothing on the backend,
// and leaves the store with it. The session count and the tutorial flag wait here too, so they alone are reason enough.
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
  SendChange(
      {"UpdateNewOfflineData_1", ToJson(arguments)}, waiting,
      [sent = waiting](const CUserInventoryResponse& reply) {
        CGameFSM::Instance().UpdateUserOfflineDataSuccess(sent, reply);
      },
      [](const BackendError& error) { CGameFSM::Instance().UpdateUserOfflineDataFailure(error); });
}

void PlayerSync::SendChange(ExecuteCloudScriptRequest request, const OffLineData& sent,
                            std::function<void(const CUserInventoryResponse&)> onReply,
                            std::function<void(const BackendError&)> onFailure, const LevelDetails& score) {
  Result<Json> arguments = ParseJson(request.FunctionParameter);
  (*arguments)[kChangeIdArgument] = RandomToken(kChangeIdLength);
  const ChangeInFlight change{request.FunctionName, DumpJson(*arguments), sent, score};
  if (!KeepInFlight(change)) {
    Log::Alert("A change to the player's holdings is not sent, since its answer could not be saved either");
    lanes_->isBalanceBusy = false;
    return;
  }
  SendInFlight(change, std::move(onReply), std::move(onFailure));
}

std::optional<PlayerSync::ChangeInFlight>& PlayerSync::InFlight() {
  if (!std::exchange(isInFlightRead_, true)) inFlight_ = SaveJsonFile::LoadProtected<ChangeInFlight>(kChangeInFlight);
  return inFlight_;
}

bool PlayerSync::IsStoreOnDisk() {
  // A write held back to keep a file that could not be read is no failure: what this run holds apart from that file
  // is settled in the others, and the file keeps only what was never sent.
  const WriteTrouble& trouble = WriteTroubleSoFar();
  return !trouble.isLasting || trouble.isWithheld;
}

bool PlayerSync::KeepInFlight(const ChangeInFlight& change) {
  if (!IsStoreOnDisk() || !SaveJsonFile::SaveProtected(kChangeInFlight, ToJson(change))) return false;
  InFlight() = change;
  return true;
}

void PlayerSync::KeepSettledHoldings() {
  if (!InFlight()) return SettlePurchase(Player().m_Coins);
  const std::optional<CPlayerData> settled = CGameFSM::Instance().GameDataManager().GetLTDPlayerData();
  if (!settled) return;
  Player().m_Coins = CGameFSM::Instance().m_UserInventoryData.m_Coins = settled->m_Coins;
  Player().m_Kaboom = settled->m_Kaboom;
  Player().m_SlowTime = settled->m_SlowTime;
  Player().m_SessionCounter = settled->m_SessionCounter;
}

void PlayerSync::SendInFlight(const ChangeInFlight& change, std::function<void(const CUserInventoryResponse&)> onReply,
                              std::function<void(const BackendError&)> onFailure) {
  RunSyncScript(
      {change.FunctionName, change.FunctionParameter},
      [this, onReply = std::move(onReply)](const CUserInventoryResponse& reply) {
        {
          // The answer is taken and the request forgotten in one go: a kill between the two would count it twice.
          const SaveJsonFile::SavedTogether together;
          onReply(reply);
          InFlight().reset();
          SaveJsonFile::DeleteFile(kChangeInFlight);
        }
        EndBalanceRequest(true);
      },
      [this, onFailure = std::move(onFailure)](const BackendError& error) {
        onFailure(error);
        EndBalanceRequest(false);
      });
}

void PlayerSync::ResendInFlight() {
  const ChangeInFlight change = *InFlight();
  Log::Info("Sending again the change whose answer did not come: {}", change.FunctionName);
  SendInFlight(
      change,
      [this, change](const CUserInventoryResponse& reply) {
        Settle(change.sent, reply);
        if (change.score.score > 0) SettleScore(change.score);
      },
      [this](const BackendError& error) {
        OnChangeFailed(error);
        // All that waited behind it waits for the next replay, as after any failure; the purchases are not made.
        lanes_->isBacklogWanted = false;
        lanes_->isCarryOverWanted = false;
        lanes_->purchases.clear();
      });
}

void PlayerSync::EndBalanceRequest(bool isAnswered) {
  lanes_->isBalanceBusy = false;
  // What came meanwhile was held back behind this request.
  if (isAnswered) lanes_->isBacklogWanted = true;
  ContinueBalances();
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
  // The backend's balance less this change is the one that a purchase before it left.
  if (reply.coins) SettlePurchase(*reply.coins - change.coins);
}

void PlayerSync::OnChangeFailed(const BackendError& error) {
  Log::Info("Cloud script error callback  : {}", error.GenerateErrorReport());
}

void PlayerSync::ContinueBalances() {
  if (std::exchange(lanes_->isBacklogWanted, false)) SendBacklog();
  if (lanes_->isCarryOverWanted && !lanes_->isBalanceBusy) SetandGetFbtoGuestUserInventoryAndStats();
  if (lanes_->isBalanceBusy || lanes_->purchases.empty()) return;
  if (PurchaseKept()) {
    // Its balance is not known until the backend reports one, which tells of the purchase before.
    Log::Info("A purchase is not made while the one before it is not known to be made or not");
    lanes_->purchases.clear();
    return;
  }
  if (!ClaimBalanceLane()) {
    // Offline the purchase is not made, as after a refusal: the backend takes the price, so nothing can stand in for
    // it. Behind a change sent again it waits.
    if (!lanes_->isBalanceBusy) lanes_->purchases.clear();
    return;
  }
  // The backend's shop knows nothing of change ids, and a purchase sent again could be paid for twice. So it is kept
  // with the balance that it is made from, which is the backend's now that nothing else is on its way, and a later
  // balance tells whether it was made.
  const PurchaseInFlight purchase{CGameFSM::Instance().myPlayfabID, lanes_->purchases.front(), Player().m_Coins};
  if (!IsStoreOnDisk() || !SaveJsonFile::SaveProtected(kPurchaseInFlight, ToJson(purchase))) {
    Log::Alert("A purchase is not made, since its answer could not be saved");
    lanes_->purchases.clear();
    lanes_->isBalanceBusy = false;
    return;
  }
  PurchaseKept() = purchase;
  PlayfabHandler::Instance->PurchaseItem(purchase.request);
}

std::optional<PlayerSync::PurchaseInFlight>& PlayerSync::PurchaseKept() {
  if (!keptPurchase_) keptPurchase_ = SaveJsonFile::LoadProtected<PurchaseInFlight>(kPurchaseInFlight);
  return *keptPurchase_;
}

void PlayerSync::ForgetPurchase() {
  if (!PurchaseKept()) return;
  PurchaseKept().reset();
  SaveJsonFile::DeleteFile(kPurchaseInFlight);
}

void PlayerSync::SettlePurchase(int coins) {
  const std::optional<PurchaseInFlight> purchase = PurchaseKept();
  if (!purchase || !IsStoreOnDisk()) return;
  const SaveJsonFile::SavedTogether together;
  ForgetPurchase();
  if (purchase->account != CGameFSM::Instance().myPlayfabID ||
      purchase->request.VirtualCurrency != CGameFSM::Instance().m_VersionData.CoinCode) {
    return;
  }
  if (coins == purchase->coinsBefore - purchase->request.Price) {
    Log::Info("The backend took the price of \"{}\" though its answer did not come, and its power-ups are given",
              purchase->request.ItemId);
    // Here the lane is busy with an answer, or the account is not open yet: the power-ups go to the backend with the
    // backlog, once the store is on disk.
    CGameFSM::Instance().GrantPurchasedItem(purchase->request.ItemId);
  } else if (coins != purchase->coinsBefore) {
    Log::Info("The balance does not tell whether \"{}\" was bought, and it counts as not bought",
              purchase->request.ItemId);
  }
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
  // The balance may hold the change whose answer was lost. That change is settled first, by its own answer.
  if (InFlight()) {
    ClaimBalanceLane();
    return;
  }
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

void PlayerSync::SetandGetFbtoGuestUserInventoryAndStats() {
  lanes_->isCarryOverWanted = !ClaimBalanceLane();
  if (lanes_->isCarryOverWanted) return;
  const std::string guestId = UtilityPlayerPrefs::TempFBPlayfabId.Get();
  Log::Info("TempFBPlayfabId  :  {}", guestId);
  const auto onFailure = [this](const BackendError& error) {
    CGameFSM::Instance().UpdateUserOfflineDataFailure(error);
    EndBalanceRequest(false);
  };
  RunSyncScript(
      {"SetFbtoGuestUserInventory", ToJson(TextMap{{"F_ID", guestId}})},
      [this](const CUserInventoryResponse& reply) { OnGetUserInventorySuccess(reply); }, onFailure);
}

void PlayerSync::OnGetUserInventorySuccess(const CUserInventoryResponse& reply) {
  GameConstants::m_IsGetPlayerStats = true;
  UtilityPlayerPrefs::TempFBPlayfabId.Set("");
  CGameFSM::Instance().m_UserInventoryData.m_Coins = Updated(Player().m_Coins, 0, reply.coins);
  // The lane is free before the coins are reconciled, which may send them.
  lanes_->isBalanceBusy = false;
  ReconcileCoins();
  ContinueBalances();
}

}  // namespace orbitra
