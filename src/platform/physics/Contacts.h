#pragma once

#include <optional>

#include "platform/physics/CollisionShape.h"

namespace orbitra {

/// A shape at a place in the world.
struct PosedShape {
  const CollisionShape& shape;
  Mat4 pose;
};

struct Contact {
  /// Away from the second shape.
  Vec3 normal;
  float depth = 0;
};

/// The deepest overlap of two shapes; none when they are apart.
std::optional<Contact> FindContact(const PosedShape& first, const PosedShape& second);

/// How far along the ray it first meets the shape, if it does within `reach`.
std::optional<float> CastRay(const Ray& ray, float reach, const PosedShape& target);

}  // namespace orbitra
