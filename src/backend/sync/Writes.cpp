#include "backend/calls/PlayfabHandler.h"
#include "backend/sync/PlayerSync.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveJsonFile.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/services/AppController.h"
#include "core/services/TimeManagement.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

using DataType = CPlayerData::DataType;
using Kind = UserDataHnadler::OfflineDataType;

UserDataHnadler& Store() { return *AppController::Instance().userDataHnadler; }

}  // namespace

void CGameFSM::setPlayerProps(const CCannonItem& cannon) {
  m_playerData.m_propID = cannon.ID;
  setPlayerProps(cannon.ID);
  m_APPController->firebaseManager->LogEvent(FirebaseEvents::GARAGE_SELECT_EVENT,
                                             FirebaseEvents::GARAGE_SELECT_PARAMETER,
                                             FirebaseEvents::GARAGE_SELECT_ID + std::to_string(cannon.ID));
}

// The preference holds the choice online too, until the write is acknowledged: a write that fails, or a kill before its
// answer, then leaves it for the next replay.
void CGameFSM::setPlayerProps(int cannonId) {
  Log::Info("Prop ID : {}", cannonId);
  UtilityPlayerPrefs::SelectedProp.Set(cannonId);
  m_Sync->Write(DataType::SelectedProp);
}

void CGameFSM::GrantCannon(int cannonId) {
  if (Store().CheckPropBuy(cannonId)) return;
  Store().offLineData.SetPropBuyData(cannonId);
  GameDataManager().SaveOfflinePurchaseProp(Store().offLineData.m_PurchaseData);
  setPlayerPropData();
}

void CGameFSM::GrantCannons(const std::vector<int>& cannonIds) {
  bool isAnyGranted = false;
  for (const int cannonId : cannonIds) {
    if (Store().CheckPropBuy(cannonId)) continue;
    Store().offLineData.SetPropBuyData(cannonId);
    isAnyGranted = true;
  }
  if (!isAnyGranted) return;
  GameDataManager().SaveOfflinePurchaseProp(Store().offLineData.m_PurchaseData);
  setPlayerPropData();
}

void CGameFSM::CountCannonVideo(int cannonId) {
  Store().offLineData.SetVideoCounter(cannonId);
  GameDataManager().SaveOfflinePurchaseProp(Store().offLineData.m_PurchaseData);
  setPlayerPropData();
}

void CGameFSM::setPlayerPropData() {
  if (Utility::IsInternetAvailable(false)) m_Sync->Write(DataType::PurchaseData);
}

// The flag is kept in the store online too, so that a write that fails or a kill before its answer leaves it for the
// next replay. It then also travels with the backlog, which does no harm: it only ever becomes 1.
void CGameFSM::setTutorialFlag(int flag) {
  Log::Info("Tutorial falg : {}", flag);
  m_playerData.m_TutorialFlag = flag;
  Store().SetOfflineData(flag, Kind::TUTORIALFLAG);
  if (Utility::IsInternetAvailable(false)) m_Sync->Write(DataType::TutorialFlag);
}

// The sessions wait in the offline store like every other change, and travel with the backlog as its field 7, not as
// the user data "session_counter": a count written whole would overwrite the sessions counted meanwhile elsewhere,
// where an added delta cannot. A hosted backend counts them only where its script applies that field.
void CGameFSM::setSessionCounter(int sessions) {
  Log::Info("setSessionCounter previous : {}", Store().GetSessionCounter());
  Store().SetOfflineData(sessions, Kind::SESSION_COUNTER);
  Log::Info("setSessionCounter : {}", Store().GetSessionCounter());
  if (Utility::IsInternetAvailable(false)) m_Sync->SendBacklog();
}

void CGameFSM::setPlayerCoins(int coins) {
  // Added to the record itself they would be lost at the next balance that the backend reports, and in the store they
  // are sent with the rest of the backlog.
  Store().SetOfflineData(coins, Kind::COIN);
}

void CGameFSM::setRVData() {
  if (Utility::IsInternetAvailable(true)) {
    Log::Info("{}", Store().offLineData.m_RVData != RVData{}
                        ? "***************Offline prop data available and sent to server******************"
                        : "***************Not Offline RV data available and sent to server******************");
  }
  m_Sync->Write(DataType::RVData);
}

void CGameFSM::UpdateREFlag() {
  Store().SetOfflineData(m_playerData.m_ReferalFlag, Kind::REFLAG);
  m_Sync->Write(DataType::REFlag);
}

void CGameFSM::UpdateRECount() {
  Store().SetOfflineData(m_playerData.m_RECount, Kind::RECOUNT);
  m_Sync->Write(DataType::RECount);
}

// The claimed days wait in the store's copy until the write is acknowledged, and a failed one goes with the next
// replay.
void CGameFSM::SetDailyBonusClaimStatus() {
  Log::Info("==========SetDailyBonusClaimStatus================");
  m_playerData.lastClaimTime = ToIso8601(TimeManagement::Instance().GetCurrentTime());
  m_Sync->Write(DataType::DailyBonus);
}

void CGameFSM::OnSetPlayerDataSuccess(CPlayerData::DataType type) { m_Sync->OnWritten(type); }

void CGameFSM::OnSetPlayerDataFailure(CPlayerData::DataType type) { m_Sync->OnWriteFailed(type); }

void CGameFSM::SavePlayerData(int pictureId, const std::string& name) {
  Log::Info("{} {}", pictureId, name);
  PlayerData& profile = PlayerDataHandler::playerData;
  PlayfabHandler& hub = *m_APPController->playfabHandler;
  if (std::exchange(profile.PlayerProfileID, pictureId) != pictureId) hub.SendPlayerProfileIDToServer(pictureId);
  if (name != profile.name) {
    profile.name = name;
    hub.SentPlayerNameToPlayfab();
  }
  PlayerDataHandler::SavePlayerData();
}

void CGameFSM::ResetAllLocalData() {
  m_Sync->OpenAccount(PlayerSync::Account::Unknown);
  GameConstants::nConsecutive = 1;
  GameConstants::isShowDailyBonus = false;
  GameConstants::s_Facebooktoken.clear();
  m_bAllDataLoaded = false;
  hasPlayerRecord_ = false;
  m_playerData = {};
  m_UserInventoryData = {};
  m_PlayerStatisticsData.clear();
  m_selectedPic = 0;
  fTUEStatus = {};

  UserDataHnadler& store = Store();
  store.ResetDailyBonusStatusData();
  store.ResetIngameData();
  store.offLineData = {};
  store.offlineScoreData = {};
  store.m_offLineUserInventoryData = {};

  Preferences::Get().DeleteAll();
  SaveJsonFile::DeleteAllFile();
  PlayerDataHandler::ResetPlayerData();
}

bool CGameFSM::IsShowRvPopup() const {
  return m_ServerConfigData.generalSettings.RVProp_LevelNo < m_playerData.m_LevelData.m_Level &&
         !GameConstants::m_IsShownRVPropPopup && GameConstants::m_IsPrevGamePlayScene;
}

}  // namespace orbitra
