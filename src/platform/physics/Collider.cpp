/*
 * Tests a collider against a ball and lists it in the roster, where PhysicsWorld finds it, while
 * it is enabled.
 */
#include "platform/physics/Collider.h"

#include "platform/physics/Contacts.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Roster.h"

namespace orbitra {

bool Collider::Touches(Vec3 ballCenter, float ballRadius) const {
  CollisionShape ball;
  // One point grown by a radius is a ball, already in world space.
  ball.AddPiece({ballCenter}, ballRadius);
  return FindContact({ball, Mat4(1)}, {*shape, GetObject().WorldMatrix()}).has_value();
}

void Collider::OnEnable() {
  Engine::Get().GetSystem<PhysicsWorld>();
  Roster<Collider>::Join(*this);
}

void Collider::OnDisable() { Roster<Collider>::Leave(*this); }

}  // namespace orbitra
