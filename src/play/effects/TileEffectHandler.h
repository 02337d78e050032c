#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class MeshRenderer;
class ParticleSystem;
class RotateTile;
class Tile;

/// The burst of a tile: its shape swells and flattens, in a spray of its colour.
class TileEffectHandler final : public Component {
 public:
  /// Where the burst stands, with the shape and the turn that it has been given.
  void Play(const MaterialPtr& color);
  /// Where the tile stands, with its shape and its turn.
  void PlayAt(const Tile& tile, Vec3 position);

  Ref<MeshRenderer> mRTileEffect;
  Ref<ParticleSystem> spray;
  /// Turns the burst about its own upright.
  Ref<RotateTile> rotateTile;

 private:
  TaskHandle swell_;
};

}  // namespace orbitra
