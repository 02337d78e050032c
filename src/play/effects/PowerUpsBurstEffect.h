#pragma once

#include "play/levels/PlayBase.h"

namespace orbitra {

/// A base's kaboom blast and slow-time glow.
class PowerUpsBurstEffect final : public BasePart {
 public:
  Ref<Object> powerUpsKaboomEffect;
  Ref<Object> powerUpShowTimeEffect;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void BlastIfKaboom(const Ball& ball, int baseIndex);
  Routine Blast(Vec3 position);

  RoutineHandle blast_;
};

}  // namespace orbitra
