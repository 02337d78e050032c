#pragma once

#include <optional>
#include <string>

#include "platform/services/BackendClient.h"

namespace orbitra {

/// The running app's backend client.
BackendClient& Backend();

/// Whether the client is logged in; logs the reason when it is not.
bool RequireLogin();

/// The result of most scripts: one text, which is itself JSON.
struct CServerCloudResponse {
  std::optional<std::string> messageValue;
  ORBITRA_RECORD(messageValue)
};

/// The record inside a script's "messageValue".
template <class T>
Result<T> ReadScriptMessage(const ExecuteCloudScriptResult& result) {
  const auto response = FromJson<CServerCloudResponse>(result.FunctionResult);
  if (!response) return Failure{response.Error()};
  return FromJson<T>(response->messageValue.value_or(""));
}

/// The result of the scripts that report a player's statistics.
struct AllPlayerStats {
  std::string PlayFabId;
  std::optional<std::vector<StatisticValue>> Statistics;
  ORBITRA_RECORD(PlayFabId, Statistics)
};
using PlayfabStatsData = AllPlayerStats;

}  // namespace orbitra
