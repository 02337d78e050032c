#pragma once

#include <vector>

#include "core/records/GameTypes.h"
#include "play/towers/Tile.h"

namespace orbitra {

class TowerRotateHandler;
struct SubLevels;

/// What every kind of tower does. While it is shown, it hears the events of its own base through the hooks below, after
/// that base's pool has heard them. A tower is the holder of its tiles unless it has parts that are.
class Tower : public TileHolder {
 public:
  virtual bool IsOfKind(TowerType kind) const = 0;
  /// Lays one tile for each colour, and has the base's rings rise: at once, or when the tower stands. A tower is built
  /// once, with a count of colours that `CheckLevel` allows.
  virtual void Build(const std::vector<MaterialPtr>& colors) = 0;
  /// Appends to the base's own queue the colours that the remaining tiles call for.
  virtual void ReCreatingTilesAndBallMat() = 0;
  /// Takes away the tiles that a kaboom on the tower's core does, and returns how many.
  virtual int KaboomOnCylinder() { return 0; }
  /// For a tower that hides a tile when it hears of the hit.
  int RemoveTiles(Tile& /*tile*/, int count, bool /*isKaboom*/) override { return count; }

  const SubLevels& SubLevel() const;
  /// At the sub-level's speed and in its sense.
  void SpinAsSubLevel() const;

  /// None for a tower that is part of another.
  Ref<TowerRotateHandler> m_TowerRotateHandler;

 protected:
  /// Pops and spins faster.
  virtual void BallCollideCoin();
  void SpinFaster() const;
  /// The local height of the bottom tile of a column.
  static float FloorHeight();
  /// Puts a coin that does not ride on the tower where a ball can reach it.
  static void ShowCoin(Object& coin, float heightOnPath);

 private:
  void OnEnable() final;
  void OnDisable() final;

  virtual void OnHit(Ball& /*ball*/, Tile& /*tile*/, int /*removed*/) {}
  virtual void CylinderCollideBall(Ball& /*ball*/, int /*removed*/) {}
  /// A ball has passed the tower without touching it.
  virtual void OnCollideMiddleBox() {}
  /// `tile` is none when the ball failed on a ring.
  virtual void OnFailure(Tile* /*tile*/) {}
  /// Must refill the queue and, sooner or later, call `MoveUp(true)` of the base's rings.
  virtual void OnContinue() {}
  /// Must bring the coin to where a ball can reach it.
  virtual void OnTilesCleared() {}
  /// A sub-level of the path, or the level, is done.
  virtual void OnCompleted() {}
  /// The tower has been switched on, and listens.
  virtual void OnShown() {}
};

}  // namespace orbitra
