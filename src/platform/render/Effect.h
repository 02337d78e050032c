#pragma once

#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/storage/Record.h"

namespace orbitra {

/// One kind of particle in an effect file. assets/effects/README.md describes the keys. A Vec2 is the range that each
/// particle draws its value from.
struct Emitter {
  enum class Facing { Tumble, Camera, Ground, Motion };

  std::string model;
  std::string material = "matte";
  std::string facing = "tumble";
  std::vector<Color> colors{kWhite};
  bool tinted = false;

  float delay = 0;
  int count = 0;
  float perSecond = 0;
  float perUnit = 0;
  /// Of a stream; 0 for one that never ends.
  float seconds = 0;

  Vec3 at;
  Vec3 area;
  float radius = 0;
  Vec3 direction = kUp;
  Vec2 spread{0, 180};
  Vec2 speed;
  float gravity = 0;
  float drag = 0;
  bool follow = false;

  Vec2 life{1, 1};
  Vec2 size{0.1f, 0.1f};
  float spin = 0;
  /// Evenly spaced over a particle's life.
  std::vector<float> sizes{1};
  std::vector<float> alphas{1};

  ORBITRA_RECORD(model, material, facing, colors, tinted, delay, count, perSecond, perUnit, seconds, at, area, radius,
                 direction, spread, speed, gravity, drag, follow, life, size, spin, sizes, alphas)

  /// What `model`, `material` and `facing` name.
  MeshPtr mesh;
  Shading shading = Shading::Matte;
  Facing faces = Facing::Tumble;
};

struct Effect {
  /// assets/effects/NAME.json, read once. Throws an `AssetError` when it is missing or malformed.
  static const Effect& Named(const std::string& name);

  std::vector<Emitter> emitters;
  /// Above 0, the effect starts over after this long.
  float repeatSeconds = 0;

  ORBITRA_RECORD(emitters, repeatSeconds)
};

}  // namespace orbitra
