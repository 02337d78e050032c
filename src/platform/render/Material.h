#pragma once

#include <memory>
#include <string>

#include "platform/base/Color.h"

namespace orbitra {

/// In the order in which they are drawn.
enum class Shading {
  /// Lit, with a soft highlight.
  Glossy,
  Matte,
  /// A level surface with drifting ripples.
  Water,
  /// A level surface with wind marks.
  Sand,
  /// Waves that run up to a shore. A vertex's alpha is 1 at the shore and 0 in open water.
  Foam,
  /// Unlit and blended by alpha.
  Transparent,
  /// Unlit; brightens what lies behind it.
  Additive,
};

/// How a surface looks: its colour multiplies the mesh's own. Materials are shared, so a change shows on every user,
/// and two are the same only when they are the same object.
struct Material {
  std::string name;
  Color color;
  Shading shading = Shading::Glossy;
};

using MaterialPtr = std::shared_ptr<Material>;

inline MaterialPtr MakeMaterial(std::string name, Color color, Shading shading = Shading::Glossy) {
  return std::make_shared<Material>(Material{std::move(name), color, shading});
}

}  // namespace orbitra
