#pragma once

#include "platform/scene/Curve.h"
#include "play/levels/PlayBase.h"

namespace orbitra {

class Ball;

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

  void CountTiles(int removed);
  Routine Rise();

  RoutineHandle move_;
};

}  // namespace orbitra
