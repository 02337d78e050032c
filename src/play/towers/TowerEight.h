#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "play/towers/CoreTower.h"

namespace orbitra {

class TowerUpDown;

/// The curved-tile tower, kind 8: rings of four tiles spread over a core that bobs. The colours fill the middle ring,
/// then those above it, then those below. A failure hides the core and all that it carries until the continue.
class TowerEight final : public CoreTower {
 public:
  bool IsOfKind(TowerType kind) const override { return kind == TowerType::TOWER8; }
  void Build(const std::vector<MaterialPtr>& colors) override;
  /// Also starts the bobbing afresh, unless the tower is cleared.
  void ReCreatingTilesAndBallMat() override;

  Template<Tile> tileTemplate;
  /// Both on the core.
  Ref<MeshRenderer> MRCylinder;
  Ref<TowerUpDown> towerUpDown;
  Ref<Object> coin;

 private:
  void OnFailure(Tile*) override { HideCore(); }
  void OnTilesCleared() override;
  void BallCollideCoin() override { SpinFaster(); }
  void LogStanding(const Tile& tile) const override;

  void SetPositionAndMaterial(const std::vector<MaterialPtr>& colors);
  void ShowCore() const;
  void HideCore() const;
};

}  // namespace orbitra
