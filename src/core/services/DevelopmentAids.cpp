/*
 * Offers hand-run helpers that act on the live services and report only through the log. The two
 * script calls share RunScript, which needs a logged-in backend client and an existing
 * AppController.
 */
#include "core/services/DevelopmentAids.h"

#include "backend/sync/UserDataHnadler.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/services/BackendClient.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"

namespace orbitra::DevelopmentAids {
namespace {

void RunScript(const char* name, const char* failureText) {
  BackendClient& backend = *Services::Get().backend;
  if (!backend.IsClientLoggedIn()) return Log::Info("Kindly Login into PlayFab ");
  // The reply handlers are bound to an object, and a free function has none, so the AppController
  // serves as their owner.
  AppController* owner = &AppController::Instance();
  backend.ExecuteCloudScript(
      {.FunctionName = name},
      {owner, [](const ExecuteCloudScriptResult& result) { Log::Info("{}", result.FunctionResult); }},
      {owner,
       [failureText](const BackendError& error) { Log::Info("{}{}", failureText, error.GenerateErrorReport()); }});
}

}  // namespace

void SetBannerAndInterstitialAdCounter() {
  constexpr int kMostSessionsCounted = 50;
  // A counter of 49 still lets the call through; at 50 it stops.
  if (AppController::Instance().userDataHnadler->GetSessionCounter() < kMostSessionsCounted) {
    CGameFSM::Instance().setSessionCounter(1);
  }
}

// The desktop engine keeps no download cache, and the one preference store is the protected one, so the preferences
// are all there is to clear.
void ClearData() { Preferences::Get().DeleteAll(); }

void GetDailyBonus() { RunScript("DailyBonus", "ScoreUpdateFailed"); }

void Test() { RunScript("TestDefaultData", "TestDefaultData Failed"); }

void SyncIngameDataSuccess(const ExecuteCloudScriptResult& a_Result) {
  Log::Info("result {}", a_Result.FunctionResult);
  Log::Info("ExecutionTimeSeconds : {}", a_Result.ExecutionTimeSeconds);
}

void MakeJson() {
  // The sample has one entry, so the first line logged is 1. The version number is not set and
  // appears in the JSON as 0.
  const PF_Version version{.data = {{"android_v1.0", 1}}};
  Log::Info("{}", version.data.size());
  Log::Info("{}", ToJson(version));
}

// Logs the schedule that the state machine holds at the moment of the call; nothing is fetched for
// it.
void MakeJsonFile() { Log::Info("{}", ToJson(CGameFSM::Instance().m_AllDailyBonusData)); }

}  // namespace orbitra::DevelopmentAids
