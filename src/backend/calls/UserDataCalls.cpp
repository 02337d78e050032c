/*
 * Writes and reads the player's user data, and handles the profile and statistics. The writers are
 * linked by `isDefaultServerCalled`: `CPF_SetDefaultData` raises it before sending, and while it
 * is up `CPF_SetUserData` sends nothing, so an ordinary write can't cross the default record. The
 * success handler lowers it again, or `CPlayFabBase::OnFailure` after a failure. Reads keep their
 * last answer in a field of the call object, which holds nothing new until that answer has
 * arrived.
 */
#include "backend/calls/UserDataCalls.h"

#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayfabHandler.h"
#include "core/data/GameConstants.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {

// True while a default write is on its way. Callers then return without sending: the write isn't
// queued, and `CGameFSM` gets neither a success nor a failure for it.
bool IsHeldByDefaultWrite() {
  if (GameConstants::isDefaultServerCalled) Log::Info("=============isDefaultServerCalled===============setuserdata");
  return GameConstants::isDefaultServerCalled;
}

// Both callbacks hold their own copy of the type list, because the answer comes after this method
// has returned. A write that covers two types gives `CGameFSM` two reports, and an empty list
// gives none.
void CPF_SetUserData::setUserData(TextMap a_data, std::vector<CPlayerData::DataType> datatypeList) {
  if (IsHeldByDefaultWrite()) return;
  const auto succeed = [datatypeList](const UpdateUserDataResult& result) {
    Log::Info("{}", result.DataVersion);
    for (const CPlayerData::DataType type : datatypeList) CGameFSM::Instance().OnSetPlayerDataSuccess(type);
  };
  const auto fail = [this, datatypeList](const BackendError& error) {
    OnFailure(error);
    for (const CPlayerData::DataType type : datatypeList) CGameFSM::Instance().OnSetPlayerDataFailure(type);
  };
  Backend().Send(UpdateUserDataRequest{std::move(a_data)}, {this, succeed}, {this, fail});
}

void CPF_SetUserData::setUserData(const std::string& key, const std::string& Value) {
  if (IsHeldByDefaultWrite()) return;
  // No type goes with this write, so `CGameFSM` hears of a success without learning which key was
  // stored, and a failure ends in `OnFailure`.
  Send(UpdateUserDataRequest{{{key, Value}}}, [this](const UpdateUserDataResult& result) {
    Log::Info("{}", result.DataVersion);
    PlayFabManager->OnSetPlayerDataSuccess();
  });
}

void CPF_SetDefaultData::setUserData(TextMap a_data) {
  // Raised before the request leaves, so that no write through `CPF_SetUserData` can start between
  // the sending and the answer.
  GameConstants::isDefaultServerCalled = true;
  Log::Info("===============setUserData default=================");
  Send(UpdateUserDataRequest{std::move(a_data)}, [this](const UpdateUserDataResult& result) {
    // Lowered before the hub is told, so that a write started in response to the success isn't
    // held back.
    GameConstants::isDefaultServerCalled = false;
    Log::Info("User Data Success {}", result.DataVersion);
    PlayFabManager->OnSetPlayerDataSuccess();
  });
}

// The success line is written when the backend has taken the data, not before the request leaves.
void CPF_SetDefaultData::setUserDataFbToGuest(TextMap a_data) {
  // Unlike `setUserData`, this write doesn't raise the flag and doesn't tell `CGameFSM` of its
  // success.
  Send(UpdateUserDataRequest{std::move(a_data)}, [](const UpdateUserDataResult& result) {
    Log::Info("Congratulation, User Data set Successfully");
    Log::Info("{}", result.DataVersion);
  });
}

void CPF_SetNewFbUser::setUserData(TextMap a_data) {
  Send(UpdateUserDataRequest{std::move(a_data)}, [this](const UpdateUserDataResult& result) {
    Log::Info("Congratulation, User Data set Successfully");
    Log::Info("{}", result.DataVersion);
    // The coins are updated only after the new record is stored, and before `CGameFSM` hears of
    // the success.
    PlayFabManager->UpdateCoinForNewFbUser();
    PlayFabManager->OnSetPlayerDataSuccess();
  });
}

void CPF_GetUserData::GetPlayerData(const std::string& a_id) {
  Send(GetUserDataRequest{a_id}, [this](const GetUserDataResult& result) {
    Log::Info("Congratulation, User Data fetch Successfully");
    m_UserData = result;
    // An empty answer marks a new player, and only then does this call reach `CGameFSM`. A known
    // player's data just stays in `m_UserData`. `_id` may be absent, so it is searched for and
    // logged as empty text if not found.
    if (!result.Data.empty()) {
      const auto id = result.Data.find("_id");
      return Log::Info(" Total No of Data {}{}", result.Data.size(), id != result.Data.end() ? id->second.Value : "");
    }
    Log::Info("No Data ");
    CGameFSM::Instance().OnGetPlayerDataSuccessForNewUser(result);
  });
}

void CPF_GetPlayerProfile::GetPlayerProfile(const std::string& a_id) {
  Send(GetPlayerProfileRequest{a_id}, [this](const GetPlayerProfileResult& result) {
    m_PlayerProfile = result;
    Log::Info("Get Player Profile Success Called {}", result.PlayerProfile.DisplayName);
  });
}

void CPF_GetPlayerStats::GetPlayerStats() {
  Log::Info("GetPlayerStats Called....");
  Send(GetPlayerStatisticsRequest{}, [this](const GetPlayerStatisticsResult& result) {
    Log::Info("Player Statistics Received Successfully..");
    for (const StatisticValue& entry : result.Statistics) Log::Info("{} = {}", entry.StatisticName, entry.Value);
    PlayerStatistics = result;
  });
}

void CPF_UpdatePlayerStats::UpdatePlayerStatswithCloudscript(const std::string& a_GuestPlayFabID) {
  // An empty id ends the call before the login check, so nothing is logged or sent.
  if (a_GuestPlayFabID.empty()) return;
  Log::Info("***********UpdatePlayerStatswithCloudscript************");
  if (!RequireLogin()) return;
  RunScript({"SetDefultNewFBUserPlayerStats", ToJson(TextMap{{"GuestPlayFabID", a_GuestPlayFabID}})},
            [this](const ExecuteCloudScriptResult& result) {
              Log::Info("***********OnCloudUpdatePlayerStatusForFbUserSuccess**************");
              // The answer is logged here first, then handed to the hub whole, whether or not its
              // message could be read.
              LogScriptResult(result);
              PlayFabManager->OnCloudUpdatePlayerStatusForFbUserSuccess(result);
            });
}

void CPF_UpdatePlayerStats::UpdatePlayerStatistics(std::vector<StatisticValue> statistics) {
  Log::Info("***********UpdatePlayerStatistics for facebook new user**************");
  const auto succeed = [] { Log::Info("==============SuccessFully updated player stats"); };
  const auto fail = [](const BackendError& error) {
    Log::Error("===============failed to update player stats : {}", error.errorMessage);
  };
  // Both outcomes end in local handlers that only log, so a failure here doesn't pass through
  // `OnFailure`.
  Backend().Send(UpdatePlayerStatisticsRequest{std::move(statistics)}, {this, succeed}, {this, fail});
}

void CPF_UpdatePlayerStats::UpdatePlayerLevelHighScore(const std::string& a_value) {
  if (!RequireLogin()) return;
  // The value travels as text under the literal key `a_key`, so a value of 12 arrives as the
  // string "12".
  Backend().ExecuteCloudScript({"UpdatePlayerLevelHighScore", ToJson(TextMap{{"a_key", a_value}})},
                               {this, &CPF_UpdatePlayerStats::LogScriptResult}, Failing());
}

void CPF_UpdatePlayerStats::UpdatePlayerStatusOnCloud() {
  Log::Info("StartCloudUpdatePlayerStatus Called..");
  Backend().ExecuteCloudScript({"UpdatePlayerStatistics", R"({"Level":"","XP":"","HighScore":"","MyNumber":""})"},
                               {this, &CPF_UpdatePlayerStats::LogScriptResult}, Failing());
}

// Logs the raw result, then the text inside `messageValue`. A result that can't be parsed, or that
// has no message, gives an empty second line instead of an error.
void CPF_UpdatePlayerStats::LogScriptResult(const ExecuteCloudScriptResult& result) {
  Log::Info("result {}", result.FunctionResult);
  const auto response = FromJson<CServerCloudResponse>(result.FunctionResult);
  Log::Info("{}", response ? response->messageValue.value_or("") : "");
}

}  // namespace orbitra
