#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

class MeshRenderer;
class ParticleSystem;
class RotateTile;
class Tile;

/// The burst of a tile: its shape swells and flattens where it stood, in a spray of its colour.
class TileEffectHandler final : public Component {
 public:
  /// While it swells it turns about its own upright at `spin` degrees a second.
  void Play(const Tile& tile, Vec3 position, float spin = 0);

  Ref<MeshRenderer> mRTileEffect;
  Ref<ParticleSystem> spray;
  Ref<RotateTile> rotateTile;

 private:
  TaskHandle swell_;
};

}  // namespace orbitra
