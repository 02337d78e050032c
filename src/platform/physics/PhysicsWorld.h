#pragma once

#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"

namespace orbitra {

class Rigidbody;

/// Moves the rigid bodies and reports their contacts and the player's taps.
///
/// A body is moved in substeps shorter than its own radius, so it cannot pass anything unreported. The contacts of one
/// substep are all reported to the colliders it met, even if the first of them puts the body away. Triggers of one tag
/// that stand side by side are entered in the same step.
class PhysicsWorld final : public System {
 public:
  void FixedStep(float stepSeconds) override;
  /// A tap is a press and a release on one collider, with the finger at rest in between.
  bool HandleInput(const InputEvent& event) override;

  /// The nearest running collider on the ray, or none.
  static Collider* Raycast(const Ray& ray, float reach);

 private:
  class Flight;

  static void Tell(Collider& receiver, void (Component::*hook)(Collider&), Collider& other);

  Ref<Collider> pressed_;
  Vec2 pressPosition_;
};

}  // namespace orbitra
