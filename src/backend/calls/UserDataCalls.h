#pragma once

#include <string>
#include <vector>

#include "backend/calls/CPlayFabBase.h"
#include "core/data/CPlayerData.h"

/// The call objects that read and write the player's user data and statistics. All that they write is public.
namespace orbitra {

/// True, with a log line, while a new player's defaults are being written: no other write may go out meanwhile.
bool IsHeldByDefaultWrite();

class CPF_SetUserData final : public CallObject<CPlayFabBase::CallType::SetPlayerData> {
 public:
  /// The state machine hears of the outcome once for each of this request's own data types.
  void setUserData(TextMap a_data, std::vector<CPlayerData::DataType> datatypeList);
  /// Its success counts as that of a whole record.
  void setUserData(const std::string& key, const std::string& Value);
};

class CPF_SetDefaultData final : public CallObject<CPlayFabBase::CallType::SetDefaultData> {
 public:
  /// Holds back all other writes until it is answered.
  void setUserData(TextMap a_data);
  void setUserDataFbToGuest(TextMap a_data);
};

class CPF_SetNewFbUser final : public CallObject<CPlayFabBase::CallType::SetNewFBUserData> {
 public:
  void setUserData(TextMap a_data);
};

class CPF_GetUserData final : public CallObject<CPlayFabBase::CallType::GetPlayerData> {
 public:
  void GetPlayerData(const std::string& a_id);

  GetUserDataResult m_UserData;
};

class CPF_GetPlayerProfile final : public CallObject<CPlayFabBase::CallType::GetPlayerProfile> {
 public:
  void GetPlayerProfile(const std::string& a_id);

  GetPlayerProfileResult m_PlayerProfile;
};

class CPF_GetPlayerStats final : public CallObject<CPlayFabBase::CallType::GetPlayerStats> {
 public:
  void GetPlayerStats();

  GetPlayerStatisticsResult PlayerStatistics;
};

class CPF_UpdatePlayerStats final : public CallObject<CPlayFabBase::CallType::UpdatePlayerStats> {
 public:
  /// Has a guest's statistics copied to the new social account.
  void UpdatePlayerStatswithCloudscript(const std::string& a_GuestPlayFabID);
  void UpdatePlayerStatistics(std::vector<StatisticValue> statistics);
  void UpdatePlayerLevelHighScore(const std::string& a_value);
  void UpdatePlayerStatusOnCloud();

 private:
  void LogScriptResult(const ExecuteCloudScriptResult& result);
};

}  // namespace orbitra
