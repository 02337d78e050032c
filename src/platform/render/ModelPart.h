#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/Sway.h"
#include "platform/storage/Record.h"

namespace orbitra {

/// One entry of a model file; the file itself is the top part. assets/models/README.md describes the keys.
struct ModelPart {
  std::string name;
  Vec3 at;
  Vec3 turn;
  Vec3 scale{1};
  bool mirror = false;
  int around = 1;
  bool hidden = false;
  std::optional<Sway::Motion> motion;
  std::string effect;
  Color paint;
  std::optional<float> reach;

  std::string material;
  std::optional<Color> color;
  std::optional<Color> top;
  bool glow = false;
  std::optional<bool> smooth;

  std::string shape;
  Vec3 size{1};
  float radius = 1;
  float inner = 0;
  float height = 1;
  float bevel = 0;
  float degrees = 90;
  float roughness = 0.15f;
  int sides = 16;
  int seed = 0;
  std::vector<Vec2> points;
  std::vector<Vec3> path;

  std::string use;
  std::vector<ModelPart> parts;

  ORBITRA_RECORD(name, at, turn, scale, mirror, around, hidden, motion, effect, paint, reach, material, color, top,
                 glow, smooth, shape, size, radius, inner, height, bevel, degrees, roughness, sides, seed, points, path,
                 use, parts)

  /// The part's own shape, coloured, before it is placed. Empty for a part that has none. With a tolerance, in the
  /// part's own units, it is lighter: it leaves out the bevels and the sides by which it would differ from its full
  /// self by no more than that.
  Result<Mesh> BuildShape(float tolerance = 0) const;
};

/// From a material's name in a model or effect file.
Result<Shading> ParseShading(std::string_view name);

}  // namespace orbitra
