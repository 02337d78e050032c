#pragma once

#include "platform/physics/CollisionShape.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// Lets rigid bodies touch its object and the finger tap it, while it is running. A solid collider stops a body and a
/// trigger lets it through; the components of both objects hear of it through their contact hooks.
class Collider final : public Component {
 public:
  enum class Kind { Solid, Trigger };

  explicit Collider(CollisionShapePtr shape, Kind kind = Kind::Solid) : shape(std::move(shape)), kind(kind) {}

  bool HasTag(std::string_view tag) const { return GetObject().HasTag(tag); }
  /// Also while the object is hidden.
  Bounds WorldBounds() const { return shape->bounds.Transformed(GetObject().WorldMatrix()); }
  /// Whether a ball at this place would touch the collider as it stands now.
  bool Touches(Vec3 ballCenter, float ballRadius) const;

  CollisionShapePtr shape;
  Kind kind;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orbitra
