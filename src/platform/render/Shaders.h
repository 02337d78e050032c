#pragma once

#include <string>

#include "platform/render/Material.h"

/// The GLSL of the 3D pass. It must run fast without a GPU, so whatever can be is worked out for each vertex.
namespace orbitra::Shaders {

struct Source {
  std::string vertex;
  std::string fragment;
};

Source Surface(Shading shading);
/// Fills the view at the far plane from three vertices that need no buffer.
Source Sky();

}  // namespace orbitra::Shaders
