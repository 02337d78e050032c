#pragma once

#include <vector>

#include "platform/physics/Collider.h"

namespace orbitra {

/// Makes its object fly, in the fixed step, and meet colliders with the object's own collider. Bodies do not spin and
/// pass through each other. Hiding the object brings it to rest and forgets its contacts.
class Rigidbody final : public Component {
 public:
  static constexpr Vec3 kGravity{0, -9.81f, 0};

  /// An instant change of momentum. Like the two below, it does nothing to a frozen body.
  void AddImpulse(Vec3 impulse);
  /// These act for one step.
  void AddForce(Vec3 force);
  void AddAcceleration(Vec3 acceleration) { AddForce(acceleration * mass); }

  /// A frozen body is at rest and moves only with its object, but still reports what it touches.
  void SetFrozen(bool frozen);
  Vec3 Velocity() const { return velocity_; }

  float mass = 1;
  bool useGravity = true;
  /// The share of its speed toward a solid collider with which the body rebounds.
  float bounciness = 0.3f;

 private:
  friend class PhysicsWorld;

  struct Touch {
    Ref<Collider> other;
    /// Reported with a neighbour in the step before; the body has yet to reach it.
    bool isAhead = false;
  };

  void OnEnable() override;
  void OnDisable() override;

  Vec3 velocity_;
  bool isFrozen_ = false;
  std::vector<Touch> touches_;
  /// Counts the times it was disabled, which tells a step that a hook has put the body away.
  int stops_ = 0;
};

}  // namespace orbitra
