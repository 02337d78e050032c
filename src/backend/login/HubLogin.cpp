/*
 * Starts the device and custom-id logins, takes in their answers and sends whole player records to
 * the backend. Both success handlers go through RecordLogin, then settle the display name between
 * the backend and the local profile. The device login also hands its answer to CGameFSM, which
 * loads the player's data from it; the Facebook one does not. UserDataOf turns a record into the
 * text map that the three whole-record writes share.
 */
#include <cctype>

#include "backend/calls/AccountCalls.h"
#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayFabEvents.h"
#include "backend/calls/PlayfabHandler.h"
#include "backend/calls/UserDataCalls.h"
#include "backend/social/FacebookManager.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveJsonFile.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/scene/Engine.h"

namespace orbitra {
namespace {

// Both bounds have four digits, so a drawn name always looks like "Player4821".
constexpr int kLowestGuestNumber = 1000;
constexpr int kGuestNumberLimit = 9999;
/// What the backend gives every new account.
constexpr int kOpeningCoins = 100;

/// What is kept of a login. Only the file's presence matters, and the ticket must not reach it.
struct StoredLogin {
  std::string PlayFabId;
  bool NewlyCreated = false;
  ORBITRA_RECORD(PlayFabId, NewlyCreated)
};

// The profile is saved before LoginSuccess is announced. The id goes into GameConstants and the
// file here; the profile's own PlayFabId is set by CGameFSM::OnLoginSuccess on the device path.
void RecordLogin(const LoginResult& result, const char* file) {
  GameConstants::s_PlayFabID = result.PlayFabId;
  SaveJsonFile::Save(file, ToJson(StoredLogin{result.PlayFabId, result.NewlyCreated}));
  PlayerDataHandler::SavePlayerData();
  PlayFabEvents::LoginSuccess();
}

// Takes over the backend's name without sending it back, since the backend already has it.
void AdoptName(const std::string& displayName) {
  PlayerDataHandler::playerData.name = displayName;
  PlayerDataHandler::SavePlayerData();
}

}  // namespace

void PlayfabHandler::LoginWithPlayFab() const {
  // Cleared before the request goes out; CGameFSM::OnAllServerDataLoaded sets it again once the
  // data is in.
  CGameFSM::Instance().m_bAllDataLoaded = false;
  Call<CPF_LoginWithDeviceID>().LoginWithDeviceID();
}

void PlayfabHandler::LoginWithCustomIDWithPlayFab() const {
  Call<CPF_LoginWithCustomID>().LoginWithCustomID(m_CustomId);
}

void PlayfabHandler::PlayFabLoginSuccessfull(const LoginResult& result) const {
  SaveJsonFile::DeleteFile(GameConstants::s_OL_Login);
  RecordLogin(result, GameConstants::s_DeviceLoginFileName);
  // Runs before the name is settled, so that the account is already opened. For a new player this
  // starts the write of the defaults, which holds back other writes;
  // CGameFSM::OnSetPlayerDataSuccess therefore sends the name again afterwards.
  OnDeviceIDLoginSuccess(result);

  const std::string& displayName = result.InfoResultPayload->AccountInfo.TitleInfo.DisplayName;
  const std::string& localName = PlayerDataHandler::playerData.name;
  // A name such as "Guest4821" is reduced to "Guest" and replaced by a new one, while "Player4821"
  // does not match and is kept.
  if (displayName.empty() || RemoveDigits(displayName) == "Guest") {
    UpdateUserName();
  } else if (localName.empty()) {
    AdoptName(displayName);
  } else if (localName != displayName) {
    // When both names are set and differ, the local one wins.
    SentPlayerNameToPlayfab();
  }
}

void PlayfabHandler::OnDeviceIDLoginSuccess(const LoginResult& result) { CGameFSM::Instance().OnLoginSuccess(result); }

void PlayfabHandler::PlayFabFBLoginSuccessfull(const LoginResult& result) const {
  RecordLogin(result, GameConstants::s_FacebookLoginFileName);

  const UserTitleInfo& shown = result.InfoResultPayload->AccountInfo.TitleInfo;
  const PlayerData& profile = PlayerDataHandler::playerData;
  // Unlike the device login, a local name that differs from the backend's is neither sent nor
  // replaced here.
  if (shown.DisplayName.empty()) {
    UpdateUserName();
  } else if (profile.name.empty()) {
    AdoptName(shown.DisplayName);
  }
  // The avatar is written only when the stored address differs from the one built from the current
  // facebookID, which spares a request at most logins.
  if (shown.AvatarUrl != FacebookManager::m_Instance->GetFbUserPicUrl(profile.facebookID, FBImageSize::SMALL)) {
    UpdateAvtar();
  }
}

// A guest gets a newly drawn name at each call, whatever the name was before. A Facebook player
// gets facebookName. For any other login type the name becomes empty, and an empty name is neither
// saved nor sent.
void PlayfabHandler::UpdateUserName() const {
  PlayerData& profile = PlayerDataHandler::playerData;
  if (profile.loginType == LoginType::NONE || profile.loginType == LoginType::GUEST) {
    profile.guestUserName =
        "Player" + std::to_string(Engine::Get().random.Range(kLowestGuestNumber, kGuestNumberLimit));
    profile.name = profile.guestUserName;
  } else {
    profile.name = profile.loginType == LoginType::FB ? profile.facebookName : "";
  }
  if (profile.name.empty()) return;
  PlayerDataHandler::SavePlayerData();
  SentPlayerNameToPlayfab();
}

void PlayfabHandler::SentPlayerNameToPlayfab() const {
  // Nothing is queued for later when this returns early; the name then stays in the local profile
  // only.
  if (!Backend().IsClientLoggedIn() || !Utility::CheckInternet(true)) return;
  Call<CPF_UpdateUserTitleDisplayName>().UpdateUserTitleDisplayName(PlayerDataHandler::playerData.name);
}

std::string PlayfabHandler::RemoveDigits(std::string text) {
  // The parameter is unsigned because std::isdigit is undefined for negative values, which a plain
  // char can hold for non-ASCII letters.
  std::erase_if(text, [](unsigned char letter) { return std::isdigit(letter) != 0; });
  return text;
}

// Every value travels as text: the level, purchase and RV entries as JSON, the others as plain
// numbers.
TextMap PlayfabHandler::UserDataOf(const CPlayerData& player) {
  return {{GameConstants::s_CoinKey, std::to_string(player.m_Coins)},
          {GameConstants::s_LevelKey, ToJson(player.m_LevelData)},
          {GameConstants::s_KaboomKey, std::to_string(player.m_Kaboom)},
          {GameConstants::s_SlowTimeKey, std::to_string(player.m_SlowTime)},
          {GameConstants::s_SelectedPropKey, std::to_string(player.m_propID)},
          {GameConstants::s_TutorialFlag, std::to_string(player.m_TutorialFlag)},
          {GameConstants::s_PropDataKey, ToJson(player.getEncryptPurchaseData())},
          {GameConstants::s_RVDataKey, ToJson(player.getEncryptRVData())},
          {GameConstants::s_RECount, std::to_string(player.m_RECount)},
          {GameConstants::s_SessionCounter, std::to_string(player.m_SessionCounter)}};
}

void PlayfabHandler::SetPlayerDefaultData() const {
  Call<CPF_SetDefaultData>().setUserData(UserDataOf(CGameFSM::Instance().m_playerData));
}

void PlayfabHandler::SetFbtoGuestPlayerData(const CPlayerData& player) const {
  Call<CPF_SetDefaultData>().setUserDataFbToGuest(UserDataOf(player));
}

void PlayfabHandler::SetPlayerDataForNewFBUser() const {
  CPlayerData& player = CGameFSM::Instance().m_playerData;
  const GeneralSettings& settings = CGameFSM::Instance().m_ServerConfigData.generalSettings;
  // The bonuses go into the live record as well as into the data sent, so each further call would
  // add them again. With 2 held and a setting of 3, both the record and the map hold 5.
  player.m_Kaboom += settings.FB_Default_Kaboom;
  player.m_SlowTime += settings.FB_Default_Slowtime;
  TextMap data = UserDataOf(player);
  // Only the map gets the default coins. The record keeps the player's own amount, from which
  // UpdateCoinForNewFbUser works out a difference.
  data[GameConstants::s_CoinKey] = std::to_string(settings.Default_Coin);
  Call<CPF_SetNewFbUser>().setUserData(std::move(data));
}

void PlayfabHandler::UpdateCoinForNewFbUser() const {
  CGameFSM& fsm = CGameFSM::Instance();
  // With 350 coins the difference is 250, and the record falls back to 100 while 250 goes out as
  // the change. With 60 it is -40: the amount sent is 40, and only DirectionOf carries the sign.
  const int difference = fsm.m_playerData.m_Coins - kOpeningCoins;
  // The difference is counted in the totals until it is answered, so it leaves the record.
  fsm.m_playerData.m_Coins = kOpeningCoins;
  fsm.AddOrSubUserVirtualCurrency(fsm.m_VersionData.CoinCode, std::abs(difference),
                                  GameConstants::DirectionOf(difference));
  UpdateAllPlayerStatisticsData();
}

void PlayfabHandler::OnCloudUpdatePlayerStatusForFbUserSuccess(const ExecuteCloudScriptResult& result) {
  const auto stats = FromJson<PlayfabStatsData>(result.FunctionResult);
  // An answer that cannot be read, or that has no statistics, leaves the present ones as they are.
  if (stats && stats->Statistics) CGameFSM::Instance().m_PlayerStatisticsData = *stats->Statistics;
}

}  // namespace orbitra
