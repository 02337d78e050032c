#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

class MeshRenderer;
class ParticleSystem;
class Tile;

/// The burst of a tile: its shape swells and flattens where it stood, in a spray of its colour.
class TileEffectHandler final : public Component {
 public:
  void Play(const Tile& tile, Vec3 position);

  Ref<MeshRenderer> mRTileEffect;
  Ref<ParticleSystem> spray;

 private:
  TaskHandle swell_;
};

}  // namespace orbitra
