/*
 * Sends a level's score to a backend script and, once that succeeds, updates the player's
 * statistic through the game's state machine; a separate call asks for account details.
 */
#include "backend/calls/APICloudScript.h"

#include "backend/calls/BackendAccess.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

struct ScoreArguments {
  std::string LevelName;
  float Score = 0;
  ORBITRA_RECORD(LevelName, Score)
};

}  // namespace

void APICloudScript::UpdateScore(const std::string& _levelName, float _score) {
  Log::Info("Playfab level name :{}", _levelName);
  Log::Info("Playfab level Scoe :{}", _score);
  // Without a login the score is dropped here: nothing is queued for later.
  if (!RequireLogin()) return;
  const auto onSuccess = [_levelName, _score](const ExecuteCloudScriptResult& result) {
    Log::Info("{}", result.FunctionResult);
    Log::Info("Score Updated Successfully");
    // The script receives the fractional score, but the statistic gets a whole number, cut toward
    // zero: 30.9 becomes 30.
    CGameFSM::Instance().UpdatePlaerStatistic(_levelName, static_cast<int>(_score));
  };
  const auto onFailure = [](const BackendError& error) {
    Log::Info("ScoreUpdateFailed{}", error.GenerateErrorReport());
  };
  Backend().ExecuteCloudScript({"updateScore", ToJson(ScoreArguments{_levelName, _score})}, {this, onSuccess},
                               {this, onFailure});
}

void APIGetPlayfabInfo::GetAccountInfo() {
  if (!Backend().IsClientLoggedIn()) return;
  // The success handler is empty, so only a failure leaves a line in this log.
  Backend().Send(GetAccountInfoRequest{}, {},
                 {this, [](const BackendError& error) { Log::Info("{}", error.GenerateErrorReport()); }});
}

}  // namespace orbitra
