/*
 * Advances rigid bodies by one fixed step and turns pointer events into taps. FixedStep applies
 * gravity, then gives each body with a running collider a Flight, which moves it in substeps,
 * resolves solid contacts and calls the contact hooks. Hooks may disable, move or push things, so
 * the code finds and records contacts before it calls them and checks again afterwards what is
 * still running. What a body touches is kept in its `touches_` from step to step, which is how
 * entering, staying and leaving are told apart.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "platform/physics/Contacts.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/scene/Roster.h"

namespace orbitra {
namespace {

constexpr float kSubstepInRadii = 0.5f;
constexpr float kMostSubsteps = 64;
/// How far the finger may move during a tap, as a share of the screen's width.
constexpr float kTapSlack = 0.03f;

PosedShape Posed(const Collider& collider, Vec3 shift = {}) {
  Mat4 pose = collider.GetObject().WorldMatrix();
  // The shift goes into the translation column, so it is in world units whatever the object's
  // rotation or scale.
  pose[3] += Vec4(shift, 0);
  return {*collider.shape, pose};
}

}  // namespace

/// One body's way through one fixed step.
class PhysicsWorld::Flight {
 public:
  Flight(Rigidbody& body, Collider& own) : body_(body), own_(own), stops_(body.stops_) {}

  void Run(float seconds) {
    const Bounds box = own_.WorldBounds();
    const float radius = std::min({box.Size().x, box.Size().y, box.Size().z}) / 2;
    const float travel = glm::length(body_.velocity_) * seconds;
    // The extra radius leaves room for the look ahead in EnterNeighboursAhead.
    const float reach = travel + radius;
    CollectNearby({box.min - reach, box.max + reach});

    // With a radius of 0.5 and a travel of 1.2, each substep may cover 0.25, so 4.8 rounds up to
    // 5. With nothing nearby, or a flat box whose radius is 0, one move is enough.
    const float needed = nearby_.empty() || radius <= 0 ? 1 : std::ceil(travel / (radius * kSubstepInRadii));
    const float substeps = std::clamp(needed, 1.0f, kMostSubsteps);
    for (int substep = 0; substep < static_cast<int>(substeps) && IsFlying(); ++substep) {
      // The velocity is read afresh for each substep, so a rebound or a push from a hook bends the
      // rest of the way.
      Move(body_.velocity_ * (seconds / substeps));
      ReportContacts();
    }
    // Touches still marked as ahead were announced in the step before but not reached in this one.
    // They are forgotten without an exit, before new ones are added.
    std::erase_if(body_.touches_, [](const Rigidbody::Touch& touch) { return touch.isAhead; });
    if (travel > 0) EnterNeighboursAhead(radius);
    ReportStays();
  }

 private:
  // A hook may disable the body and enable it again at once. IsRunning alone would miss that, but
  // the count has changed.
  bool IsFlying() const { return body_.stops_ == stops_ && own_.IsRunning(); }
  bool IsSolid(const Collider& other) const {
    return own_.kind == Collider::Kind::Solid && other.kind == Collider::Kind::Solid;
  }
  void Move(Vec3 by) const {
    if (by != Vec3()) own_.GetObject().SetPosition(own_.GetObject().Position() + by);
  }
  auto FindTouch(const Collider& other) const {
    return std::ranges::find_if(body_.touches_, [&](const Rigidbody::Touch& touch) { return touch.other == &other; });
  }

  void CollectNearby(const Bounds& box) {
    for (Collider* other : Roster<Collider>::Members()) {
      // Leaving out colliders with a rigid body also leaves out the body's own.
      if (box.Overlaps(other->WorldBounds()) && other->GetObject().Get<Rigidbody>() == nullptr)
        nearby_.push_back(other);
    }
    // What the body was touching is kept in view until it has been left.
    std::erase_if(body_.touches_,
                  [](const Rigidbody::Touch& touch) { return !touch.other || !touch.other->IsRunning(); });
    for (const Rigidbody::Touch& touch : body_.touches_) {
      if (std::ranges::count(nearby_, touch.other.Get()) == 0) nearby_.push_back(touch.other.Get());
    }
  }

  // Works in three stages: compare each nearby collider with the recorded touches, rebound from
  // the deepest solid contact, then call the hooks. The hooks therefore see the body already
  // pushed out and with its new velocity.
  void ReportContacts() {
    std::vector<Collider*> entered;
    std::vector<Collider*> left;
    std::optional<Contact> blow;
    for (Collider* other : nearby_) {
      if (!other->IsRunning()) continue;
      const std::optional<Contact> contact = FindContact(Posed(own_), Posed(*other));
      const auto touch = FindTouch(*other);
      if (contact && IsSolid(*other) && (!blow || contact->depth > blow->depth)) blow = contact;
      if (touch == body_.touches_.end()) {
        if (contact) entered.push_back(other);
      } else if (contact) {
        // The body has arrived at a trigger announced earlier, so it gets no second enter call,
        // and from now on it can be left.
        touch->isAhead = false;
      } else if (!touch->isAhead) {
        body_.touches_.erase(touch);
        left.push_back(other);
      }
    }

    if (blow && !body_.isFrozen_) Rebound(*blow);
    // All touches are recorded before the first hook runs. Recording them between hooks could put
    // some back after a hook had disabled the body and OnDisable had cleared them.
    for (Collider* other : entered) body_.touches_.push_back({other});
    for (Collider* other : entered) {
      if (!IsSolid(*other)) enteredTriggers_.push_back(other);
      TellBoth(IsSolid(*other) ? &Component::OnCollisionEnter : &Component::OnTriggerEnter, *other);
    }
    for (Collider* other : left) {
      if (!IsSolid(*other)) TellBoth(&Component::OnTriggerExit, *other);
    }
  }

  void Rebound(const Contact& contact) const {
    Move(contact.normal * contact.depth);
    // Only motion into the surface is changed, so a body already moving away keeps its velocity.
    // An approach of -4 with a bounciness of 0.3 adds 5.2 along the normal and leaves 1.2 outward.
    const float approach = std::min(glm::dot(body_.velocity_, contact.normal), 0.0f);
    body_.velocity_ -= contact.normal * (approach * (1 + body_.bounciness));
  }

  /// A round body that comes in beside the border of two triggers reaches the farther one up to a radius later. Where
  /// the step happens to end must not decide whether the two count as one crossing.
  void EnterNeighboursAhead(float radius) {
    for (Collider* other : nearby_) {
      if (!IsFlying() || body_.velocity_ == Vec3()) return;
      // A neighbour shares its tag with a trigger entered in this step. It is entered early only
      // if the body, moved one radius along its velocity, would touch it.
      const auto isNeighbour = [other](const Collider* entered) { return entered->HasTag(other->GetObject().Tag()); };
      if (!other->IsRunning() || IsSolid(*other) || FindTouch(*other) != body_.touches_.end() ||
          std::ranges::count(enteredTriggers_, other) > 0 || std::ranges::none_of(enteredTriggers_, isNeighbour) ||
          !FindContact(Posed(own_, glm::normalize(body_.velocity_) * radius), Posed(*other))) {
        continue;
      }
      body_.touches_.push_back({other, true});
      TellBoth(&Component::OnTriggerEnter, *other);
    }
  }

  void ReportStays() const {
    // The copy keeps the loop valid when a hook disables the body and so clears `touches_`.
    // Triggers entered in this step get their stay call too.
    for (const Rigidbody::Touch& touch : std::vector(body_.touches_)) {
      if (IsFlying() && !IsSolid(*touch.other)) TellBoth(&Component::OnTriggerStay, *touch.other);
    }
  }

  void TellBoth(void (Component::*hook)(Collider&), Collider& other) const {
    // The body need only be alive, not running, so the remaining colliders of a substep still hear
    // of it after an earlier hook has put it away.
    if (!other.IsRunning() || !own_.IsAlive()) return;
    Tell(own_, hook, other);
    Tell(other, hook, own_);
  }

  Rigidbody& body_;
  Collider& own_;
  int stops_;
  std::vector<Collider*> nearby_;
  std::vector<Collider*> enteredTriggers_;
};

void PhysicsWorld::FixedStep(float stepSeconds) {
  // A copy, since a hook may show or hide bodies. Nothing is freed before the end of the frame.
  for (Rigidbody* body : std::vector(Roster<Rigidbody>::Members())) {
    // The hooks of a body moved earlier in this loop may have stopped this one.
    if (!body->IsRunning()) continue;
    if (body->useGravity) body->AddAcceleration(Rigidbody::kGravity);
    Object& object = body->GetObject();
    if (auto* own = object.Get<Collider>(); own != nullptr && own->IsRunning()) {
      Flight(*body, *own).Run(stepSeconds);
    } else {
      object.SetPosition(object.Position() + body->velocity_ * stepSeconds);
    }
  }
}

void PhysicsWorld::Tell(Collider& receiver, void (Component::*hook)(Collider&), Collider& other) {
  for (Component* component : receiver.GetObject().Components()) {
    // Checked just before each call, since one component's hook may stop the next.
    if (component->IsRunning()) (component->*hook)(other);
  }
}

Collider* PhysicsWorld::Raycast(const Ray& ray, float reach) {
  Collider* nearest = nullptr;
  for (Collider* collider : Roster<Collider>::Members()) {
    if (const std::optional<float> distance = CastRay(ray, reach, Posed(*collider))) {
      nearest = collider;
      // Shortening the reach to each hit means a later collider can replace it only by being no
      // farther away.
      reach = *distance;
    }
  }
  return nearest;
}

bool PhysicsWorld::HandleInput(const InputEvent& event) {
  const auto* pointer = std::get_if<PointerEvent>(&event);
  const Camera* camera = Camera::Main();
  if (pointer == nullptr || camera == nullptr) return false;

  const auto underFinger = [&] { return Raycast(camera->RayThrough(pointer->position), camera->farDistance); };
  if (pointer->kind == PointerEvent::Kind::Press) {
    // A press on empty space stores null, so the release that follows taps nothing.
    pressed_ = underFinger();
    pressPosition_ = pointer->position;
  } else if (glm::distance(pointer->position, pressPosition_) > kTapSlack * Engine::Get().screenSize.x) {
    // Straying too far cancels the tap for good, even if the finger comes back. On a screen 1000
    // wide the limit is 30.
    pressed_ = nullptr;
  } else if (pointer->kind == PointerEvent::Kind::Release) {
    // Cleared before the hooks run, so one press gives at most one tap.
    const Ref<Collider> pressed = std::exchange(pressed_, nullptr);
    if (!pressed || pressed != underFinger()) return false;
    for (Component* component : pressed->GetObject().Components()) {
      if (component->IsRunning()) component->OnTap();
    }
  }
  return false;
}

}  // namespace orbitra
