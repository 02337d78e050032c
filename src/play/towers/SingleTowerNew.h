#pragma once

#include <deque>
#include <vector>

#include "platform/scene/Curve.h"
#include "platform/scene/Template.h"
#include "play/towers/Tower.h"

namespace orbitra {

class SingleTowerNew;
class TileEffectHandler;
class TowerUpDown;

/// The holder of a stack's tiles. It rises out of the base, drops by one tile for each that goes, so that the next
/// stands at the firing height, and sinks away after a failure.
class ParentTile final : public TileHolder {
 public:
  int RemoveTiles(Tile& tile, int count, bool isKaboom) override;
  /// Calls `onRisen` when the stack stands.
  void TileParentUpEffect(Callback<> onRisen);
  void TileParentDownEffect();
  /// Hides all that it carries.
  void Reset();

  Ref<SingleTowerNew> singleTower;
  /// The step of each frame, by the seconds since the move began.
  Curve riseCurve;
  Curve sinkCurve;

 private:
  /// Moves to a local height, and calls `onArrived` there.
  Routine TileParentEffect(float height, Curve steps, Callback<> onArrived);

  RoutineHandle motion_;
};

/// A column of tiles with the gift box on top: the tower of kinds 1, 2 and 7, and either half of a half-stack tower. It
/// makes no more than thirty tiles, and puts each that goes back on top until the colours run out.
class SingleTowerNew final : public Tower {
 public:
  bool IsOfKind(TowerType kind) const override;
  void Build(const std::vector<MaterialPtr>& colors) override;
  void ReCreatingTilesAndBallMat() override;
  /// Takes off the queue the colours of the `count` tiles that a kaboom takes from the foot, but the first: the shot
  /// itself has used that one up.
  void OnEnablePowerUps(int count) const;

  int RemainingTiles() const { return static_cast<int>(materialList.size()) - tileCounter; }
  /// The colour of the tile that many above the bottom one.
  const MaterialPtr& ColorAt(int place) const { return materialList.at(tileCounter + place); }
  float TileHeight() const { return space; }
  /// How far the holder must go down to take the whole column out of sight.
  float GetDownPosition() const;

  /// Tiles have gone from its foot.
  Event<> onShortened;

  /// A half stack has no gift box, twist or bobbing, and the tower around it looks after the queue and the spin. The
  /// role also stands for the half of a `T3ParentType`: a tile's half is the holder that it belongs to.
  enum class Role { Single, FirstHalf, SecondHalf };
  Role role = Role::Single;
  Ref<ParentTile> parentTile;
  Ref<TowerUpDown> towerUpDown;
  Template<Tile> tileTemplate;
  /// By tile shape; empty where the template's own mesh serves.
  std::vector<MeshPtr> tileMeshes;
  Template<Object> giftBoxTemplate;
  /// Two, which take turns by the count of tiles gone, so that a quick second hit does not cut the first burst short.
  /// They stand where the bottom tile does.
  std::vector<Ref<TileEffectHandler>> tileEffect;
  /// The bursts' local height on a path, where the bottom tile stands on the base.
  float pathLevelTileEffectYPos = 0.131f;

 private:
  void OnHit(Ball& ball, Tile& tile, int removed) override;
  void OnCollideMiddleBox() override { CheckMaterial(); }
  void OnFailure(Tile* tile) override;
  void OnContinue() override;
  void BallCollideCoin() override;
  void OnCompleted() override { parentTile->Reset(); }
  void OnShown() override { SetTileEffectPosition(); }

  /// Puts the bursts where the bottom tile stands: on the base's top on a path, and at the foot on an island.
  void SetTileEffectPosition() const;
  /// Gives the bursts the tiles' shape or turn, and the sub-level's spin.
  void SetTileEffects() const;

  void CreatingTiles(const std::vector<MaterialPtr>& colors);
  /// The shape of the sub-level's tiles; none where the template's own serves.
  MeshPtr GetTileMeshRenderer() const;
  void SetTilesPosition();
  void SetTilesPositionAfterContinue();
  void PutOnTop(Tile& tile, int colorIndex);
  void AfterBallCollideWithTile(const Tile& tile, int removed);
  /// Bursts the one whose turn the count of tiles gone makes it.
  void TileEffect(const MaterialPtr& color) const;
  void RemoveAndAddTile();
  void CheckMaterial() const;
  void Rise(bool isContinue);
  /// Starts the bobbing, if the sub-level bobs, or stops it.
  void ResetUpdownAnimation(bool on) const;

  /// Bottom first, with those that are no longer needed at the end.
  std::deque<Ref<Tile>> tileList;
  /// One colour for each tile of the whole column, and how many of those have gone.
  std::vector<MaterialPtr> materialList;
  int tileCounter = 0;
  Ref<Object> giftBox;
  /// Where the next tile goes, and the height of one.
  float height = 0;
  float space = 0;
  /// This column sank for the last failure. A tower is built once, so none has to be told its kind and have this
  /// cleared (`SetCurrentTower`).
  bool hasFailed_ = false;
};

}  // namespace orbitra
