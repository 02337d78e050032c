#include "backend/sync/PlayerSync.h"

#include <algorithm>

#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayfabHandler.h"
#include "backend/sync/ScriptReply.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/services/AppController.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {

Result<CUserInventoryResponse> ReadScriptReply(const ExecuteCloudScriptResult& result) {
  Log::Info("{}", result.FunctionResult);
  Log::Info("ExecutionTimeSeconds : {}", result.ExecutionTimeSeconds);
  if (result.FunctionResult.empty()) return CUserInventoryResponse{};
  const auto response = FromJson<CServerCloudResponse>(result.FunctionResult);
  if (!response) return Failure{response.Error()};
  if (!response->messageValue) return CUserInventoryResponse{};
  return FromJson<CUserInventoryResponse>(*response->messageValue);
}

Result<CUserInventoryResponse> ReadInventoryReply(const ExecuteCloudScriptResult& result) {
  auto reply = ReadScriptReply(result);
  if (reply && !reply->coins && !reply->kaboom && !reply->slowtime) return Failure{"the reply holds no balance"};
  return reply;
}

CPlayerData& PlayerSync::Player() { return CGameFSM::Instance().m_playerData; }

UserDataHnadler& PlayerSync::Store() { return *AppController::Instance().userDataHnadler; }

void PlayerSync::OnEnable() { Listen(CGameFSM::OnAllPlayfabDataLoaded, &PlayerSync::OnAllPlayfabDataLoaded); }

void PlayerSync::OpenAccount(Account account) {
  account_ = account;
  auto fresh = std::make_unique<Lanes>();
  if (account != Account::Unknown) fresh->unwritten = lanes_->unwritten;
  lanes_ = std::move(fresh);
  // Only a wipe of all the player's files closes an account.
  if (account == Account::Unknown) {
    inFlight_.reset();
    isInFlightRead_ = true;
    keptWrites_.emplace();
    keptPurchase_.emplace();
  }
}

bool PlayerSync::CanSend() const { return CanWriteOffline() && Utility::IsInternetAvailable(true); }

bool PlayerSync::CanWriteOffline() const {
  return account_ == Account::Ready && !GameConstants::isDefaultServerCalled && Backend().IsClientLoggedIn();
}

void PlayerSync::OnAllPlayfabDataLoaded() {
  CGameFSM& fsm = CGameFSM::Instance();
  if (!fsm.m_bAllDataLoaded) return;
  Replay();
  if (!UtilityPlayerPrefs::TempFBPlayfabId.Get().empty()) {
    SetandGetFbtoGuestUserInventoryAndStats();
  } else if (GameConstants::m_IsGetPlayerStats) {
    fsm.GetPlayerStats();
  }
}

void PlayerSync::Replay() {
  if (!Backend().IsClientLoggedIn() || !Utility::IsInternetAvailable(true)) return;
  if (account_ == Account::AwaitingDefaults && !GameConstants::isDefaultServerCalled) {
    PlayfabHandler::Instance->SetPlayerDefaultData();
  }

  // A level's gains are in the backlog by now: the in-game record is queued at each start and at the end of each
  // level, so a level still being played is never sent.
  const std::set<DataType> unwritten = lanes_->unwritten;
  UploadScores();
  if (InFlight()) ClaimBalanceLane();
  SendBacklog();
  UpdateOffRVData();
  // One of the three at a time: the others wait in the store, and go with a later replay.
  const UserDataHnadler& store = Store();
  if (!store.offLineData.m_PurchaseData.m_propData.empty()) {
    UpdateOfflinePurchaseData();
  } else if (UtilityPlayerPrefs::SelectedProp.Get() != UtilityPlayerPrefs::kNoSelectedProp) {
    Resume(DataType::SelectedProp);
  } else if (store.offLineData.RECount != 0) {
    // Never below the backend's count, which the login took over: friends already rewarded would be paid again.
    Player().m_RECount = std::max(Player().m_RECount, store.offLineData.RECount);
    UpdateOfflineRECount();
  }
  // A claim waits in the store as the other values do: left there, the backend would never hear of it, and would
  // count the streak from the claim before.
  if (!store.allDailyBonusStatus.dailyBonusStatuses.empty()) Resume(DataType::DailyBonus);
  // The other values asked for in this run while they could not go out follow now: the referral flag, for one, has no
  // other way to the backend.
  for (const DataType type : unwritten) {
    if (type != DataType::PurchaseData && type != DataType::SelectedProp && type != DataType::RECount) Resume(type);
  }
}

void PlayerSync::UpdateOffRVData() {
  if (Store().offLineData.m_RVData != RVData{}) Resume(DataType::RVData);
}

// The write sends the player's ownership merged with the offline one. It goes even when nothing in it is new: only its
// acknowledgement clears the offline list, which would otherwise hold back the selected cannon and the referral count
// for good.
void PlayerSync::UpdateOfflinePurchaseData() {
  const std::vector<CPropData>& waiting = Store().offLineData.m_PurchaseData.m_propData;
  if (waiting.empty()) return;
  const auto isNews = [](const CPropData& cannon) { return cannon.vCounter > 0 || cannon.isBuy; };
  if (std::ranges::any_of(waiting, isNews) || std::ranges::any_of(Player().m_PurchaseData.m_propData, isNews)) {
    Log::Info("***************Offline prop data available and sent to server******************");
  }
  Resume(DataType::PurchaseData);
}

void PlayerSync::UpdateOfflineRECount() {
  if (Store().offLineData.RECount != 0) Resume(DataType::RECount);
}

void PlayerSync::Resume(DataType type) {
  if (!lanes_->writing.contains(type)) Write(type);
}

void PlayerSync::RunSyncScript(const ExecuteCloudScriptRequest& request,
                               std::function<void(const CUserInventoryResponse&)> onReply,
                               std::function<void(const BackendError&)> onFailure) {
  const auto onAnswer = [onReply = std::move(onReply), onFailure](const ExecuteCloudScriptResult& result) {
    const auto reply = ReadInventoryReply(result);
    if (!reply) return onFailure(BackendClient::Unreadable(reply.Error()));
    onReply(*reply);
  };
  Backend().ExecuteCloudScript(request, {&lanes_->requests, onAnswer}, {&lanes_->requests, std::move(onFailure)});
}

void PlayerSync::SaveRecord() const {
  CGameFSM& fsm = CGameFSM::Instance();
  fsm.GameDataManager().SaveLTDPlayerData(Player());
  int& lastSeen = Store().m_offLineUserInventoryData.LTD_Coins;
  fsm.m_UserInventoryData.m_Coins = Player().m_Coins;
  if (std::exchange(lastSeen, Player().m_Coins) != Player().m_Coins) Store().SaveOfflineUSerInventoryFile();
}

}  // namespace orbitra
