#include <algorithm>

#include "backend/calls/PlayfabHandler.h"
#include "backend/sync/PlayerSync.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveJsonFile.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "store/rewards/DailyBonusHandler.h"

namespace orbitra {

void CGameFSM::OnLoginSuccess(const LoginResult& result) {
  const LoginInfoPayload& payload = *result.InfoResultPayload;
  const bool isRepeated = m_Sync->GetAccount() != PlayerSync::Account::Unknown && result.PlayFabId == myPlayfabID;
  myPlayfabID = result.PlayFabId;
  mySessionTicket = result.SessionTicket;
  LastLoginTime = result.LastLoginTime;
  GameConstants::accountCreatedDateTime = ParseIso8601(payload.AccountInfo.Created);
  PlayerDataHandler::playerData.PlayFabId = result.PlayFabId;
  PlayerDataHandler::SavePlayerData();

  bool isKnownPlayer = false;
  if (isRepeated) {
    // The backend's data, statistics and balances are not taken over again. Taking the data would start the lanes
    // afresh, so that the answers still under way went unheard and their changes were sent, and counted, twice; and
    // answers that overtook this one have moved the record past what it holds. Only what other players change is news.
    if (const auto referrals = payload.UserVirtualCurrency.find(GameConstants::s_ReferralCurrency);
        referrals != payload.UserVirtualCurrency.end()) {
      m_UserInventoryData.m_RECount = std::max(m_UserInventoryData.m_RECount, referrals->second);
    }
    isKnownPlayer = m_Sync->GetAccount() == PlayerSync::Account::Ready;
  } else {
    m_PlayerStatisticsData = payload.PlayerStatistics;
    m_UserVirtualCurrency = payload.UserVirtualCurrency;
    isKnownPlayer = !payload.UserData.empty() && !result.NewlyCreated;
    if (isKnownPlayer) {
      SetServerPlayerdataAndGetUserInventoryData(payload.UserData);
    } else {
      SetPlayerDefaultData();
    }
  }
  // At every login of a known player, a repeated one too: a new day may have begun since the last.
  if (isKnownPlayer) {
    CheckLevelForTutorial();
    CheckAndUpdateProfilePicId();
    SentOfflineDataToServer();
    CheckDailyBonus();
  }
  GetAndSetTitleData(payload.TitleData);
}

void CGameFSM::SetPlayerDefaultData() {
  m_playerData.setDefaultData();
  MergeUnsentProgress();
  // Until the defaults are acknowledged this file is all that a later start has to go by.
  GameDataManager().SaveOfflinePlayerData(m_playerData);
  m_Sync->OpenAccount(PlayerSync::Account::AwaitingDefaults);
  m_APPController->playfabHandler->SetPlayerDefaultData();
}

void CGameFSM::OnSetPlayerDataSuccess() {
  Log::Info("************** OnSetPlayerDataSuccess Called ");
  if (m_Sync->GetAccount() == PlayerSync::Account::Unknown) return;
  if (m_Sync->GetAccount() == PlayerSync::Account::AwaitingDefaults) {
    OnGetUserInventorySuccess(m_UserVirtualCurrency);
    m_Sync->OpenAccount(PlayerSync::Account::Ready);
    // The name given at this login was held back with all the other writes.
    m_APPController->playfabHandler->SentPlayerNameToPlayfab();
  }
  m_Sync->SaveRecord();
  SaveJsonFile::DeleteFile(GameConstants::s_OL_PlayerData);
  OnAllServerDataLoaded();
}

void CGameFSM::SetServerPlayerdataAndGetUserInventoryData(const UserDataMap& userData) {
  using enum CPlayerData::DataType;
  for (const CPlayerData::DataType type :
       {Id, coins, level, Name, kaboom, slowtime, SessionCounter, TutorialFlag, PurchaseData, RECount, REFlag, RVData,
        SelectedProp, DailyBonus, LastClaimTime, NConsecutive}) {
    if (const Status copied = m_playerData.setData(type, userData); !copied) {
      Log::Alert("The backend's \"{}\" is unreadable and is ignored: {}", CPlayerData::KeyOf(type), copied.Error());
    }
  }
  MergeUnsentProgress();
  OnGetUserInventorySuccess(m_UserVirtualCurrency);
  m_Sync->KeepSettledHoldings();
  m_Sync->SettleAppliedWrites(userData);
  m_Sync->SaveRecord();
  m_Sync->OpenAccount(PlayerSync::Account::Ready);
  if (m_ServerConfigData.generalSettings.IsLoadGameScene == 1) {
    UtilityPlayerPrefs::MainMenuLevelNo.Set(m_playerData.m_LevelData.m_Level);
  }
}

void CGameFSM::MergeUnsentProgress() {
  const UserDataHnadler& store = *m_APPController->userDataHnadler;
  m_playerData.m_LevelData.Merge(store.offLineData.m_LevelData);
  m_playerData.m_LevelData.Merge(store.m_InGameData.m_LevelData);
  m_playerData.m_TutorialFlag = std::max(m_playerData.m_TutorialFlag, store.offLineData.TutorialFlag);
  m_playerData.m_RECount = std::max(m_playerData.m_RECount, store.offLineData.RECount);
  // The times have one length, so the later one sorts after.
  m_playerData.lastClaimTime =
      std::max(m_playerData.lastClaimTime, store.allDailyBonusStatus.lastClaimTime.value_or(""));
  m_playerData.m_PurchaseData.PadTo(static_cast<int>(m_AllCannonData.cannonItemList.size()));
  hasPlayerRecord_ = true;
}

void CGameFSM::OnGetUserInventorySuccess(const Balances& balances) {
  for (const auto& [currency, amount] : balances) {
    if (currency == GameConstants::s_CoinCurrency) m_playerData.m_Coins = m_UserInventoryData.m_Coins = amount;
    if (currency == GameConstants::s_ReferralCurrency) m_UserInventoryData.m_RECount = amount;
  }
}

void CGameFSM::CheckLevelForTutorial() {
  if (m_playerData.m_LevelData.m_Level <= m_ALLGameData.TLevel && m_playerData.m_TutorialFlag != 1) return;
  m_playerData.m_TutorialFlag = 1;
  fTUEStatus = {.ballHitFTUE = true, .powerUpsKaboomFTUE = true, .ballHitAfterPowerUpsFTUE = true};
  UtilityPlayerPrefs::SaveFTUEStatus(fTUEStatus);
}

void CGameFSM::CheckAndUpdateProfilePicId() {
  int& localId = PlayerDataHandler::playerData.PlayerProfileID;
  const StatisticValue* stored = FindStatistic(GameConstants::s_PlayerPicIDKey);
  // Picture 0 is only the default until the player has been to the profile page.
  const bool isChosen = localId != 0 || UtilityPlayerPrefs::EditProfilePageShown.Get();
  if (stored == nullptr || (stored->Value != localId && isChosen)) {
    return m_APPController->playfabHandler->SendPlayerProfileIDToServer(localId);
  }
  m_selectedPic = localId = stored->Value;
  PlayerDataHandler::SavePlayerData();
}

// The backend counts the streak from the last claim that it has heard of. A claim whose write failed must reach it
// first, or a start more than two days after the claim before would begin the streak afresh.
void CGameFSM::CheckDailyBonus() {
  const auto check = [this] {
    m_APPController->playfabHandler->GetDailyBonus({this, [] { DailyBonusHandler::instance->CheckStreak(); }});
  };
  if (!m_Sync->SendWaitingClaim(check)) check();
}

void CGameFSM::SetOfflinePlayerData() {
  m_playerData.setDefaultData();
  MergeUnsentProgress();
  GameDataManager().SaveOfflinePlayerData(m_playerData);
  SetOfflineUserInventory();
}

void CGameFSM::SetLTDPlayerData() {
  // The merge alone would leave out the finished sub-levels, and the save below would then lose them.
  if (auto stored = GameDataManager().GetLTDPlayerData()) m_playerData = std::move(*stored);
  m_playerData.setLTDPlayerData();
  MergeUnsentProgress();
  GameDataManager().SaveLTDPlayerData(m_playerData);
  SetOfflineUserInventory();
}

void CGameFSM::SetOfflineUserInventory() {
  if (m_Sync->CanSend()) return m_Sync->ReconcileCoins();
  // The record and the coin account are saved together, but only the record can stand in for a lost file.
  UserDataHnadler& store = *m_APPController->userDataHnadler;
  m_UserInventoryData.m_Coins = store.m_offLineUserInventoryData.LTD_Coins = m_playerData.m_Coins;
  store.SaveOfflineUSerInventoryFile();
}

void CGameFSM::OnGetPlayerDataSuccessForNewUser(const GetUserDataResult& result) {
  if (!result.Data.empty()) return;
  if (!SaveJsonFile::FileExist(GameConstants::s_DeviceLoginFileName) ||
      PlayerDataHandler::playerData.loginType != LoginType::FB) {
    return SetPlayerDefaultData();
  }
  m_APPController->playfabHandler->SetPlayerDataForNewFBUser();
  SaveJsonFile::DeleteFile(GameConstants::s_DeviceLoginFileName);
}

void CGameFSM::SetFbtoGuestPlayerData() { m_APPController->playfabHandler->SetFbtoGuestPlayerData(m_fbPlayerData); }

}  // namespace orbitra
