#pragma once

#include "platform/scene/Curve.h"
#include "play/levels/PlayBase.h"

namespace orbitra {

class Ball;
class Tile;

/// A base's set of rings as a whole. It rises once the tower stands, which opens play, and sinks when the last tile has
/// gone. The rings judge balls only in between.
class RingsHandler final : public BasePart {
 public:
  /// Play of that sub-level begins, or goes on after a continue.
  static inline Event<int> OnSubLevelStarted;

  /// After a continue the rings are up already, and play goes on at once.
  void MoveUp(bool isContinue);
  void MoveDown();
  /// The height at which a switched-off ring set waits, on either kind of level.
  void ResetPosition() const;

  /// The step of each frame, by the seconds since the move began.
  Curve animationCurve;
  /// The base's tiles removed so far.
  int counter = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnCollideBall(Ball& ball, Tile& tile, int removed);
  /// A plain ball that meets the core takes no tile.
  void CylinderCollideWithBall(Ball& ball, int removed);
  void CountTiles(int removed);
  /// Moves the rings to that local height; once up, they open play.
  Routine SetRingPositionUp(float height);
  Routine SetRingPositionDown(float height);

  RoutineHandle move_;
};

}  // namespace orbitra
