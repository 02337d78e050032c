#pragma once

namespace orbitra {

struct ExecuteCloudScriptResult;

/// Operations for whoever develops the game to bind to a key or call from a debugger. The game itself calls none.
namespace DevelopmentAids {

/// Counts a session, up to fifty.
void SetBannerAndInterstitialAdCounter();
/// Empties the preferences.
void ClearData();
/// Each runs a script of the backend and logs what it answered.
void GetDailyBonus();
void Test();
void SyncIngameDataSuccess(const ExecuteCloudScriptResult& a_Result);
/// Log a sample version record and the daily-bonus schedule, as the backend's title data holds them.
void MakeJson();
void MakeJsonFile();

}  // namespace DevelopmentAids
}  // namespace orbitra
