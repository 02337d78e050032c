/*
 * Builds the convex pieces that contact tests and ray casts work on. Each factory gathers points
 * and hands them to AddPiece, which keeps the bounds of the piece and of the whole shape in step.
 * Balls, boxes and hulls need one piece, and arcs need several.
 */
#include "platform/physics/CollisionShape.h"

#include <LinearMath/btConvexHullComputer.h>

#include <cmath>

#include "platform/render/Mesh.h"

namespace orbitra {
namespace {

CollisionShapePtr OnePiece(std::vector<Vec3> points, float radius = 0) {
  auto shape = std::make_shared<CollisionShape>();
  shape->AddPiece(std::move(points), radius);
  return shape;
}

}  // namespace

void CollisionShape::AddPiece(std::vector<Vec3> points, float radius) {
  // An empty list of points throws here, so a stored piece has at least one point.
  Bounds box{points.at(0), points.at(0)};
  for (const Vec3& point : points) box.Include(point);
  box = {box.min - radius, box.max + radius};

  // The first piece replaces the default bounds, which would otherwise count as part of the shape.
  if (pieces.empty()) bounds = box;
  bounds.Include(box.min);
  bounds.Include(box.max);
  pieces.push_back({std::move(points), radius, box});
}

CollisionShapePtr CollisionShapes::Sphere(float radius, Vec3 center) { return OnePiece({center}, radius); }

CollisionShapePtr CollisionShapes::Box(Vec3 size, Vec3 center) {
  std::vector<Vec3> corners;
  for (const float x : {-0.5f, 0.5f}) {
    for (const float y : {-0.5f, 0.5f}) {
      for (const float z : {-0.5f, 0.5f}) corners.push_back(center + size * Vec3(x, y, z));
    }
  }
  return OnePiece(std::move(corners));
}

CollisionShapePtr CollisionShapes::Hull(const Mesh& mesh) {
  btConvexHullComputer hull;
  // The stride steps over the other vertex fields, and the two zeros ask for no shrinking. A mesh
  // without vertices throws.
  hull.compute(&mesh.vertices.at(0).position.x, sizeof(Vertex), static_cast<int>(mesh.vertices.size()), 0, 0);
  std::vector<Vec3> points;
  points.reserve(hull.vertices.size());
  for (int index = 0; index < hull.vertices.size(); ++index) {
    points.emplace_back(hull.vertices[index].x(), hull.vertices[index].y(), hull.vertices[index].z());
  }
  return OnePiece(std::move(points));
}

CollisionShapePtr CollisionShapes::Arc(const ArcSize& size) {
  // At this width a piece's chord stays within a fifth of a per cent of the radius.
  constexpr float kPieceDegrees = 7.5f;
  const float span = size.toDegrees - size.fromDegrees;
  // Rounding up keeps pieces at or below the limit: 100 degrees gives 14 pieces of about 7.14
  // degrees. A span of 0 gives a shape without pieces.
  const int count = static_cast<int>(std::ceil(std::abs(span) / kPieceDegrees));

  auto shape = std::make_shared<CollisionShape>();
  for (int piece = 0; piece < count; ++piece) {
    std::vector<Vec3> points;
    // Each piece is a wedge of eight corners. One hull around the whole arc would fill in its
    // hollow side. Neighbours compute their common edge from the same `end`, so no gap opens
    // between them.
    for (const int end : {piece, piece + 1}) {
      const float yaw = Radians(size.fromDegrees + span * static_cast<float>(end) / static_cast<float>(count));
      for (const float radius : {size.innerRadius, size.outerRadius}) {
        for (const float y : {size.bottom, size.top})
          points.emplace_back(std::sin(yaw) * radius, y, std::cos(yaw) * radius);
      }
    }
    shape->AddPiece(std::move(points));
  }
  return shape;
}

}  // namespace orbitra
