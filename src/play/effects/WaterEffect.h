#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace orbitra {

class Ball;
class ParticleSystem;

/// The splash of a ball that falls into the sea or the sand, from a small pool. Its object lies on the surface.
class WaterEffect final : public Component {
 public:
  void OnBallOutSide(const Ball& ball);

  Template<ParticleSystem> waterSplash;
  Template<ParticleSystem> sandSplash;

 private:
  void OnDisable() override;

  std::vector<Ref<ParticleSystem>> waterEffectList;
  std::size_t waterEffectIndex = 0;
};

}  // namespace orbitra
