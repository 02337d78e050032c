#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "play/towers/CoreTower.h"

namespace orbitra {

class TowerUpDown;

/// One pole of the cylinder tower, with the one tile that it carries.
class TowerSixCylinder final : public Component {
 public:
  Ref<Tile> box;
  Ref<TowerUpDown> towerUpDown;
};

/// The cylinder tower, kind 6: a merry-go-round of up to six poles that bob out of step. It goes on through a failure.
class TowerSix final : public CoreTower {
 public:
  bool IsOfKind(TowerType kind) const override { return kind == TowerType::TOWER6; }
  void Build(const std::vector<MaterialPtr>& colors) override;

  Template<TowerSixCylinder> cylinderTemplate;
  Ref<Object> coin;

 private:
  void OnTilesCleared() override;
  /// Puts one pole up for each colour, spins the tower and sets the poles bobbing, one after the other.
  void SetTowerTileColor(const std::vector<MaterialPtr>& colors);
  Routine SetAnimation();
  /// Starts one pole's bobbing.
  static void PlayAnim(TowerUpDown& pole);

  /// One for each tile.
  std::vector<Ref<TowerSixCylinder>> towerSixCylinderList;
};

}  // namespace orbitra
