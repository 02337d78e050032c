#pragma once

#include "play/balls/BallPool.h"

namespace orbitra {

/// The one pool that fires on a circular level, straight ahead from the island's middle. Its queue is a copy of that of
/// the base in front, and goes round instead of running out.
class CBallHandler final : public BallPool {
 public:
  Shot NextShot() const override;
  /// The vertical part of every shot's impulse, whatever the cannon. The balls keep no copy of it, so none is given
  /// one with a `SetYDirection`.
  float yDir = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnHitBall() override;
  void AdvanceQueue() override;

  /// From the cannon, and the pool stands where its balls start.
  void SetBallSpeedAndPos();
  void OnClickMouseDown();
  void OnCollideBall(Ball& ball, int removed);
};

}  // namespace orbitra
