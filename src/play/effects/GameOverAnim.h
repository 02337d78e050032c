#pragma once

#include "play/levels/PlayBase.h"

namespace orbitra {

class ParticleSystem;

namespace MathParabola {

/// The point at `t` of the way from start to end, lifted by an arc that reaches `height` half way. Beyond 0..1 the way
/// ends but the arc falls on.
Vec3 Parabola(Vec3 start, Vec3 end, float height, float t);
Vec2 Parabola(Vec2 start, Vec2 end, float height, float t);

}  // namespace MathParabola

/// The copy of a failed ball. Once shown, it flies on an arc back to the cannon.
class GameOverBallEffect final : public Component {
 public:
  /// It has arrived: the sub-level, and where.
  static inline Event<int, Vec3> OnGameOver;

 private:
  void OnEnable() override;
  void OnFrame(float frameSeconds) override;
  void OnTriggerEnter(Collider& other) override;
  void Arrive();

  Vec3 startPosition;
  Vec3 target;
  float animationTime = 0;
};

/// A base's failure: the ball comes back, and the cannon bursts.
class GameOverAnim final : public BasePart {
 public:
  /// On the object of a `GameOverBallEffect`.
  Ref<MeshRenderer> ballAnim;
  Ref<ParticleSystem> burstEffect;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SendBack(const Ball& ball) const;
  void Burst(int subLevel, Vec3 position) const;
  void ResetObject() const;
};

}  // namespace orbitra
