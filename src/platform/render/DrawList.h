#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace orbitra {

class Camera;

/// One mesh at one place. Valid until the scene next changes.
struct DrawItem {
  const MeshPtr* mesh;
  Shading shading;
  Mat4 matrix;
  Color color;
  /// From the camera, along its line of sight.
  float depth = 0;
};

/// What the camera sees, in the order to draw it: by shading; see-through things from far to near; and otherwise with
/// equal meshes side by side, so that one call can draw them.
std::vector<DrawItem> CollectDrawItems(const Camera& camera);

}  // namespace orbitra
