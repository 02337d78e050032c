#pragma once

#include <memory>
#include <vector>

#include "platform/base/Math.h"

namespace orbitra {

struct Mesh;

/// What a collider is to the touch: convex pieces, each the hull of its points grown by a radius. Shapes never change,
/// so colliders share them.
struct CollisionShape {
  struct Piece {
    std::vector<Vec3> points;
    float radius = 0;
    Bounds bounds;
  };

  void AddPiece(std::vector<Vec3> points, float radius = 0);

  std::vector<Piece> pieces;
  Bounds bounds;
};

using CollisionShapePtr = std::shared_ptr<const CollisionShape>;

namespace CollisionShapes {

CollisionShapePtr Sphere(float radius, Vec3 center = {});
CollisionShapePtr Box(Vec3 size, Vec3 center = {});
/// The convex hull of a mesh.
CollisionShapePtr Hull(const Mesh& mesh);

/// A stretch of a ring around the y axis. Angles are yaws: 0 lies on +z and 90 on +x.
struct ArcSize {
  float innerRadius = 0;
  float outerRadius = 1;
  float bottom = 0;
  float top = 1;
  float fromDegrees = 0;
  float toDegrees = 360;
};
CollisionShapePtr Arc(const ArcSize& size);

}  // namespace CollisionShapes
}  // namespace orbitra
