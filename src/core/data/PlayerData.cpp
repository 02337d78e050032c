/*
 * Keeps one profile in memory for the run and carries it, whole, to and from a single JSON
 * preference.
 */
#include "core/data/PlayerData.h"

#include "core/data/UtilityPlayerPrefs.h"
#include "platform/base/PerRun.h"

namespace orbitra {

PlayerData& PlayerDataHandler::playerData = PerRun<PlayerData>();

void PlayerDataHandler::LoadAllPlayerData() {
  UtilityPlayerPrefs::LoadRecord(UtilityPlayerPrefs::PlayerDataJSON, playerData);
}

void PlayerDataHandler::SavePlayerData() { UtilityPlayerPrefs::PlayerDataJSON.Set(ToJson(playerData)); }

// Saved at once, or the next load would bring the old profile back.
void PlayerDataHandler::ResetPlayerData() {
  playerData = {};
  SavePlayerData();
}

}  // namespace orbitra
