#include "core/data/LevelManager.h"

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"

namespace orbitra {

bool LevelManager::GetLevelData(int index) {
  Log::Info("--CurrentLevel----{}", index);
  CGameFSM& fsm = CGameFSM::Instance();
  const std::vector<Level>& levels = fsm.m_AllLevelData.AllLevel;
  if (index < 0) fsm.m_playerData.m_LevelData.m_Level = 1;
  index = std::max(index, 0);
  if (index >= std::ssize(levels)) {
    Log::Alert("There is no level {}: the list has {}.", index + 1, levels.size());
    return false;
  }

  GameConstants::currLevel = index + 1;
  GameConstants::currLevelName = GameConstants::LevelStatisticName(GameConstants::currLevel);
  Log::Info("Level Name :{}", GameConstants::currLevelName);

  UserDataHnadler& store = *AppController::Instance().userDataHnadler;
  LevelData& played = store.m_InGameData.m_LevelData;
  // Sub-levels finished in another level are not this one's: kept under its number, they would be sent and merged as
  // done here. The player's record keeps them all the same.
  if (played.m_Level != GameConstants::currLevel) played = {.m_Level = GameConstants::currLevel};
  store.SaveInGameData();

  currLevel = levels[index];
  GameConstants::levelType = currLevel.level_type;
  UtilityPlayerPrefs::MainMenuLevelNo.Set(GameConstants::currLevel);
  PlayerDataHandler::SavePlayerData();
  Log::Info("total sub levels : {}", currLevel.subLevels.size());
  return true;
}

}  // namespace orbitra
