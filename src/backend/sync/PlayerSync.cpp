#include "backend/sync/PlayerSync.h"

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
}

bool PlayerSync::CanSend() const {
  return account_ == Account::Ready && !GameConstants::isDefaultServerCalled && Backend().IsClientLoggedIn() &&
         Utility::IsInternetAvailable(true);
}

void PlayerSync::OnAllPlayfabDataLoaded() {
  CGameFSM& fsm = CGameFSM::Instance();
  if (!fsm.m_bAllDataLoaded) return;
  Replay();
  if (!UtilityPlayerPrefs::TempFBPlayfabId.Get().empty()) {
    CarryOver();
  } else if (GameConstants::m_IsGetPlayerStats) {
    fsm.GetPlayerStats();
  }
}

void PlayerSync::Replay() {
  if (!Backend().IsClientLoggedIn() || !Utility::IsInternetAvailable(true)) return;
  if (account_ == Account::AwaitingDefaults && !GameConstants::isDefaultServerCalled) {
    PlayfabHandler::Instance->SetPlayerDefaultData();
  }

  UploadScores();
  SendBacklog();

  const OffLineData& waiting = Store().offLineData;
  std::set<DataType> due = lanes_->unwritten;
  if (waiting.m_RVData != RVData{}) due.insert(DataType::RVData);
  if (!waiting.m_PurchaseData.m_propData.empty()) due.insert(DataType::PurchaseData);
  if (waiting.RECount != 0) due.insert(DataType::RECount);
  if (!Store().allDailyBonusStatus.dailyBonusStatuses.empty()) due.insert(DataType::DailyBonus);
  if (UtilityPlayerPrefs::SelectedProp.Get() != UtilityPlayerPrefs::kNoSelectedProp) due.insert(DataType::SelectedProp);
  for (const DataType type : due) {
    if (!lanes_->writing.contains(type)) Write(type);
  }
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
