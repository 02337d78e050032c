#pragma once

#include <vector>

#include "play/balls/BallPool.h"

namespace orbitra {

class PlayBase;
class Tile;

/// A base's colour queue: one colour for each tile that stands, in firing order. On a path it also fires, and keeps the
/// queue right when a ball is lost or takes two tiles. On the island it only holds the queue for the central pool, and
/// ends the flights that reach its base.
class BallController final : public BallPool {
 public:
  void CreatingBalls(TowerType kind, const std::vector<MaterialPtr>& colors);
  /// The queue, built anew from what is left of the base's tower.
  const std::vector<MaterialPtr>& RemainingBallMatList();
  Shot NextShot() const override;

  /// Its yaw is the firing direction.
  Ref<PlayBase> baseObject;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnHitBall() override;
  void AdvanceQueue() override { tempBallsMaterialList.erase(tempBallsMaterialList.begin()); }

  void ListenAsFiringPool();
  /// The speed is the cannon's, and so is the point where each shot starts, which is read as it leaves.
  void SetBallSpeedAndPos();
  void CreatingRemainingBallList() { tempBallsMaterialList.clear(); }
  void OnClickMouseDown();
  void OnSubLevelStarted();
  /// Firing ends with the sub-level; what is in flight flies on.
  void OnSubLevelCompleted() { isBallEnable = false; }
  void OnCollideBall(Ball& ball, Tile& tile, int removed);
  void OnCollideBallWithCylinder(Ball& ball, int removed) const;
  void OnFailure(int baseIndex);
  void OnContinue(int baseIndex);
};

}  // namespace orbitra
