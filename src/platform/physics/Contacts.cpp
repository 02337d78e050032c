/*
 * Answers two questions about posed shapes with Bullet's convex algorithms: how deeply they
 * overlap, and where a ray meets one. Both go piece by piece, turning each into a PosedPiece near
 * a local origin, and keep the best result. Nothing is kept between calls.
 */
#include "platform/physics/Contacts.h"

#include <BulletCollision/CollisionShapes/btConvexPointCloudShape.h>
#include <BulletCollision/CollisionShapes/btSphereShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btSubSimplexConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>

namespace orbitra {
namespace {

btVector3 ToBullet(Vec3 vector) { return {vector.x, vector.y, vector.z}; }

btTransform At(Vec3 position) { return btTransform(btQuaternion::getIdentity(), ToBullet(position)); }

/// A piece with its points already posed, which lets an object be scaled and sheared in any way. They are given
/// relative to `origin`, since single precision is coarse far from zero.
class PosedPiece {
 public:
  PosedPiece(const CollisionShape::Piece& piece, const Mat4& pose, Vec3 origin) {
    points_.reserve(piece.points.size());
    for (const Vec3& point : piece.points) points_.push_back(ToBullet(Vec3(pose * Vec4(point, 1)) - origin));
    // Bullet's shape keeps a pointer to these points and not a copy, so the vector must live as
    // long as the shape and must not grow after this.
    shape_.setPoints(points_.data(), static_cast<int>(points_.size()), false);
    // A margin is the same in all directions, so the longest axis sets it: a radius of 0.5 under a
    // scale of (1, 2, 1) becomes 1.
    shape_.setMargin(piece.radius * std::max({glm::length(pose[0]), glm::length(pose[1]), glm::length(pose[2])}));
  }

  const btConvexShape* Shape() const { return &shape_; }

 private:
  std::vector<btVector3> points_;
  btConvexPointCloudShape shape_;
};

std::optional<Contact> FindContact(const PosedPiece& first, const PosedPiece& second) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver penetration;
  btGjkPairDetector::ClosestPointInput input;
  input.m_transformA = input.m_transformB = btTransform::getIdentity();
  btPointCollector closest;
  btGjkPairDetector(first.Shape(), second.Shape(), &simplex, &penetration).getClosestPoints(input, closest, nullptr);
  // The distance is negative in an overlap, so -0.2 gives a depth of 0.2. Shapes that just touch
  // count as a contact of depth 0.
  if (!closest.m_hasResult || closest.m_distance > 0) return std::nullopt;
  const btVector3& normal = closest.m_normalOnBInWorld;
  return Contact{{normal.x(), normal.y(), normal.z()}, -closest.m_distance};
}

}  // namespace

std::optional<Contact> FindContact(const PosedShape& first, const PosedShape& second) {
  std::optional<Contact> deepest;
  for (const CollisionShape::Piece& piece : first.shape.pieces) {
    const Bounds box = piece.bounds.Transformed(first.pose);
    // Cheap box tests come first, against the whole second shape and then against its pieces,
    // since posing points and running the solver cost far more.
    if (!box.Overlaps(second.shape.bounds.Transformed(second.pose))) continue;
    const PosedPiece posed(piece, first.pose, box.Center());
    for (const CollisionShape::Piece& other : second.shape.pieces) {
      if (!box.Overlaps(other.bounds.Transformed(second.pose))) continue;
      // Both pieces must be given relative to the same origin, or their distance would be
      // meaningless.
      const std::optional<Contact> contact = FindContact(posed, PosedPiece(other, second.pose, box.Center()));
      if (contact && (!deepest || contact->depth > deepest->depth)) deepest = contact;
    }
  }
  return deepest;
}

std::optional<float> CastRay(const Ray& ray, float reach, const PosedShape& target) {
  // The ray is a ball of radius 0 swept from the ray's origin, which the posed points take as
  // their zero. The target stands still, hence `start` twice in the cast.
  const btSphereShape point(0);
  const btTransform start = btTransform::getIdentity();
  const btTransform end = At(glm::normalize(ray.direction) * reach);

  std::optional<float> nearest;
  for (const CollisionShape::Piece& piece : target.shape.pieces) {
    const PosedPiece posed(piece, target.pose, ray.origin);
    btVoronoiSimplexSolver simplex;
    btConvexCast::CastResult hit;
    if (!btSubsimplexConvexCast(&point, posed.Shape(), &simplex).calcTimeOfImpact(start, end, start, start, hit))
      continue;
    // The fraction is a share of the sweep: 0.25 of a reach of 200 is a distance of 50.
    if (hit.m_fraction <= 1) nearest = std::min(nearest.value_or(reach), hit.m_fraction * reach);
  }
  return nearest;
}

}  // namespace orbitra
