#pragma once

#include <utility>
#include <vector>

#include "platform/scene/Curve.h"
#include "platform/scene/Template.h"
#include "play/towers/CoreTower.h"

namespace orbitra {

class L_Shape;

/// The holder of one arm's boxes. It drops by one box for each that is hit, so that the next takes its place.
class ParentBox final : public TileHolder {
 public:
  int RemoveTiles(Tile& tile, int count, bool isKaboom) override;

  float heightBox = 0;
};

/// One arm and its pile of boxes.
class L_Shape final : public Component {
 public:
  /// Makes the pile: `boxes` of them, hidden, on the holder.
  void Loadreferences(const Template<Tile>& boxTemplate, int boxes);
  /// A kaboom on one of its boxes. Returns how many boxes go, from this arm and then from the others.
  int OnEnablePowerUps(int count) const;

  Ref<ParentBox> parentBox;
  /// Bottom first.
  std::vector<Ref<Tile>> boxList;
};

/// The arm tower, kind 4: six piles of boxes around a core that carries the coin on its top. It rises out of the base,
/// sinks after a failure, and drops by the core's height when the last box has gone.
class TowerFour final : public CoreTower {
 public:
  bool IsOfKind(TowerType kind) const override { return kind == TowerType::TOWER4; }
  void Build(const std::vector<MaterialPtr>& colors) override;
  /// A kaboom takes boxes from the top: of the arm that it hit, and then of the others from the last.
  int DeactivateObjectWithTileCollide(int count, const L_Shape& arm);
  int KaboomOnCylinder() override;

  Template<L_Shape> armTemplate;
  Template<Tile> boxTemplate;
  /// The core, on which the arms are made.
  Ref<MeshRenderer> meshRendererCylinder;
  Ref<MeshRenderer> meshRendererCoin;
  /// The step of each frame, by the seconds since the move began.
  Curve riseCurve;
  Curve sinkCurve;

 private:
  void OnHit(Ball& ball, Tile& tile, int removed) override;
  void CylinderCollideBall(Ball& ball, int removed) override;
  /// A plain ball that met the core.
  void BallCollideWithCyclinder(const Ball& ball) const;
  void OnFailure(Tile*) override { BoxParentDownEffect(); }
  void OnContinue() override;
  void OnTilesCleared() override;
  void LogStanding(const Tile& box) const override;
  void LogBlasted(const Tile& box) const override;
  /// The box's arm, by its place in `lShapesList`, and its place on the arm from the bottom.
  std::pair<int, int> PlaceOf(const Tile& box) const;

  void SetBoxColor(const std::vector<MaterialPtr>& colors);
  int DeactivateObject(int count);
  void BoxParentUpEffect(bool isContinue);
  void BoxParentDownEffect();
  /// Moves the tower to a local height. A rise then sets the spin and has the rings rise, or play go on.
  Routine ParentEffect(float height, Curve steps, bool isUpMove, bool isContinue);
  /// Local heights: where it stands in play, and where it is out of sight.
  float StandingHeight() const;
  float SunkHeight() const;

  std::vector<Ref<L_Shape>> lShapesList;
  RoutineHandle motion_;
};

}  // namespace orbitra
