#pragma once

#include <vector>

#include "play/towers/Tower.h"

namespace orbitra {

class SingleTowerNew;

/// The half-stack tower, kind 3: two columns back to back, each with half of the colours, which rise, drop and sink on
/// their own. After a hit the next ball has the colour at the foot of the column that was hit, or of the other once
/// that one is gone.
class TowerTypeThreeNew final : public Tower {
 public:
  bool IsOfKind(TowerType kind) const override { return kind == TowerType::TOWER3; }
  void Build(const std::vector<MaterialPtr>& colors) override { CreateTower(colors); }
  /// The first half of the colours goes to the first column, the rest to the second, each from the bottom up.
  void CreateTower(const std::vector<MaterialPtr>& colors);
  void ReCreatingTilesAndBallMat() override;

  /// Among its children in this order, so that after a continue the first one's colours are queued first.
  Ref<SingleTowerNew> tower1;
  Ref<SingleTowerNew> tower2;
  Ref<Object> coin;

 private:
  void OnCreate() override;
  void OnTilesCleared() override;

  void CheckMaterialForTowerTypeThree(const SingleTowerNew& hit, const SingleTowerNew& other) const;
};

}  // namespace orbitra
