#pragma once

#include "play/levels/PlayBase.h"

namespace orbitra {

class Tile;

/// A base's kaboom blast and slow-time glow.
class PowerUpsBurstEffect final : public BasePart {
 public:
  Ref<Object> powerUpsKaboomEffect;
  Ref<Object> powerUpShowTimeEffect;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void OnTileCollideBall(const Ball& ball, const Tile& tile);
  void CylinderCollideWithBall(const Ball& ball);
  void OnSlowTimerStop() const;
  /// Any failed shot ends the glow, on every base.
  void BallCollideRing() const { OnSlowTimerStop(); }
  void ResetPowerUpsEffect() const;
  void BlastIfKaboom(const Ball& ball, int baseIndex);
  Routine Blast(Vec3 position);

  RoutineHandle blast_;
};

}  // namespace orbitra
