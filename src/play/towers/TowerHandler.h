#pragma once

#include <vector>

#include "play/towers/Tower.h"

namespace orbitra {

/// Chooses among a base's towers, one of each kind, all hidden until then.
class TowerHandler final : public Component {
 public:
  /// Shows the tower of that kind and has it build itself.
  void SelectTower(TowerType kind, const std::vector<MaterialPtr>& colors);
  Tower& CurrentTower() const { return *current_; }

  TowerType CurrentTowerType{};
  std::vector<Ref<Tower>> towers;

 private:
  void OnDisable() override { ResetTowers(); }
  void ResetTowers() const;

  Ref<Tower> current_;
};

}  // namespace orbitra
