/*
 * Hides every tower of a base, then shows and builds the first one whose kind matches, and notes
 * the kind both here and in the game-wide constants.
 */
#include "play/towers/TowerHandler.h"

#include "core/data/GameConstants.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"

namespace orbitra {

void TowerHandler::SelectTower(TowerType kind, const std::vector<MaterialPtr>& colors) {
  Log::Info("Tower type : {}", EnumName(kind));
  ResetTowers();
  CurrentTowerType = GameConstants::towerType = kind;
  for (const Ref<Tower>& tower : towers) {
    if (!tower->IsOfKind(kind)) continue;
    // With no tower of that kind this is not reached, and `current_` keeps its earlier value.
    current_ = tower;
    tower->SetActive(true);
    return tower->Build(colors);
  }
}

void TowerHandler::ResetTowers() const {
  for (const Ref<Tower>& tower : towers) tower->SetActive(false);
}

}  // namespace orbitra
