#pragma once

#include <optional>

#include "backend/calls/BackendAccess.h"
#include "core/records/LevelData.h"

namespace orbitra {

/// The balances after a sync script has run. One below 0 is not reported: it is the old one with the change applied.
struct CUserInventoryResponse {
  std::optional<int> coins;
  std::optional<int> kaboom;
  std::optional<int> slowtime;
  LevelData level;
  ORBITRA_RECORD(coins, kaboom, slowtime, level)
};

/// The holdings that a script's reply reports, none for a reply with nothing in it. Fails only for one that cannot be
/// read, which may have been damaged on the way.
Result<CUserInventoryResponse> ReadScriptReply(const ExecuteCloudScriptResult& result);

/// The reply of a script that changed the player's holdings. One that reports none is a failure: the script did not
/// get as far as the change, or its answer was damaged on the way.
Result<CUserInventoryResponse> ReadInventoryReply(const ExecuteCloudScriptResult& result);

}  // namespace orbitra
