/*
 * Turns pushes into changes of velocity and wipes a body's motion and touches when it is disabled.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Roster.h"

namespace orbitra {

void Rigidbody::AddImpulse(Vec3 impulse) {
  if (!isFrozen_) velocity_ += impulse / mass;
}

// Going through AddImpulse lets its frozen check cover forces and accelerations too.
void Rigidbody::AddForce(Vec3 force) { AddImpulse(force * Engine::kStepSeconds); }

void Rigidbody::SetFrozen(bool frozen) {
  isFrozen_ = frozen;
  if (frozen) velocity_ = {};
}

void Rigidbody::OnEnable() {
  Engine::Get().GetSystem<PhysicsWorld>();
  Roster<Rigidbody>::Join(*this);
}

void Rigidbody::OnDisable() {
  Roster<Rigidbody>::Leave(*this);
  velocity_ = {};
  touches_.clear();
  ++stops_;
}

}  // namespace orbitra
