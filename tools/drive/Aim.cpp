#include "drive/Aim.h"

#include <algorithm>
#include <glm/matrix.hpp>
#include <optional>
#include <set>
#include <vector>

#include "drive/Driver.h"
#include "platform/physics/Collider.h"
#include "play/balls/Ball.h"
#include "play/balls/BallPool.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/PlayBase.h"
#include "play/rings/RingPartitionHandler.h"
#include "play/rings/StaticRotateRing.h"
#include "play/towers/Tile.h"
#include "play/towers/TowerMotions.h"

namespace orbitra::drive {
namespace {

/// A press takes one frame to arrive, and the pool waits until the second frame after that.
constexpr float kPressToShot = 3 * Driver::kFrameSeconds;
constexpr float kLongestFlight = 2.5f;

/// An object's place in its parent, and what will move it.
struct Link {
  explicit Link(const Object& object) : object(&object), bobbing(object.Get<TowerUpDown>()) {
    if (const auto* ring = object.Get<StaticRotateRing>()) degreesPerSecond = ring->DegreesPerSecond();
    if (const auto* spin = object.Get<RotateTile>()) degreesPerSecond = spin->rotationSpeed;
  }

  Mat4 PoseAfter(float seconds) const {
    Vec3 position = object->LocalPosition();
    if (bobbing != nullptr) position.y = bobbing->HeightAfter(seconds);
    return Compose(position, object->LocalRotation() * AngleAxis(degreesPerSecond * seconds, kUp),
                   object->LocalScale());
  }

  const Object* object;
  const TowerUpDown* bobbing;
  float degreesPerSecond = 0;
};

class Obstacle {
 public:
  Obstacle(const Collider& collider, const Object& base)
      : collider(collider), base_(base), bounds_(collider.WorldBounds()) {
    for (const Object* object = &collider.GetObject(); object != &base; object = object->Parent())
      links_.emplace_back(*object);
  }

  /// Asks the collider as it stands now, about the place that the ball will have relative to it.
  bool WillTouch(Vec3 ball, float radius, float seconds) const {
    Mat4 pose(1);
    for (const Link& link : links_) pose = link.PoseAfter(seconds) * pose;
    const Vec3 now = collider.GetObject().WorldMatrix() * glm::inverse(base_.WorldMatrix() * pose) * Vec4(ball, 1);
    return bounds_.Overlaps({now - radius, now + radius}) && collider.Touches(now, radius);
  }

  const Collider& collider;

 private:
  const Object& base_;
  Bounds bounds_;
  std::vector<Link> links_;
};

/// What a ball has touched of one ring, or of the tower.
struct Colors {
  void Add(bool isOwn) { (isOwn ? own : other) = true; }

  bool own = false;
  bool other = false;
};

}  // namespace

Outcome PredictShot(float delay) {
  const PlayBase& base = *InGameHandler::Get().CurrentBase();
  const BallPool& pool = base.FiringPool();
  std::vector<Obstacle> obstacles;
  Bounds reach{base.middlerBox->WorldBounds()};
  for (const Collider* collider : base.GetObject().GetAllInChildren<Collider>()) {
    if (!collider->IsRunning() || collider->HasTag(Tags::kBall) || collider->HasTag(Tags::kMiddleBox)) continue;
    obstacles.emplace_back(*collider, base.GetObject());
    reach.Include(collider->WorldBounds().min);
    reach.Include(collider->WorldBounds().max);
  }

  const auto [start, velocity] = pool.NextShot();
  const Object& nextBall = pool.Balls().front()->GetObject();
  const float radius = nextBall.Require<Collider>().shape->bounds.max.x * nextBall.LocalScale().x;
  const auto isOwn = [&](const MaterialPtr& color) { return pool.IsKaboomLoaded() || color == pool.LoadedColor(); };

  // A ring is judged by all that the ball touches until it is through, which is stricter than the ball is itself.
  std::set<const StaticRotateRing*> passed;
  const StaticRotateRing* crossing = nullptr;
  Colors ring;
  for (float flown = 0; flown < kLongestFlight; flown += radius / 2) {
    const Vec3 ball = start + glm::normalize(velocity) * flown;
    if (!reach.Overlaps({ball - radius, ball + radius})) continue;
    const float seconds = delay + kPressToShot + flown / glm::length(velocity);

    bool isInRing = false;
    Colors tower;
    bool isStopped = false;
    for (const Obstacle& obstacle : obstacles) {
      const Object& object = obstacle.collider.GetObject();
      const auto* segment = object.Get<RingCurve>();
      const StaticRotateRing* owner = segment != nullptr ? segment->staticRotateRing.Get() : nullptr;
      if (passed.contains(owner) || (owner != nullptr && crossing != nullptr && owner != crossing)) continue;
      if (!obstacle.WillTouch(ball, radius, seconds)) continue;
      if (segment != nullptr) {
        crossing = owner;
        isInRing = true;
        ring.Add(isOwn(segment->GetColor()));
      } else if (const auto* tile = object.Get<Tile>()) {
        tower.Add(isOwn(tile->GetColor()));
      } else if (object.HasTag(Tags::kGemsBox)) {
        tower.Add(true);
      } else {
        isStopped = true;
      }
    }

    const bool hasArrived = isStopped || tower.own || tower.other;
    if (crossing != nullptr && (!isInRing || hasArrived)) {
      if (ring.other) return ring.own ? Outcome::Other : Outcome::WrongRing;
      passed.insert(std::exchange(crossing, nullptr));
      ring = {};
    }
    if (!hasArrived) continue;
    if (isStopped || tower.own == tower.other) return Outcome::Other;
    return tower.own ? Outcome::Hit : Outcome::WrongTile;
  }
  return Outcome::Other;
}

bool MayTurnRoundWithin(float seconds) {
  const Object& base = InGameHandler::Get().CurrentBase()->GetObject();
  const auto isDue = [seconds](const auto* part) { return part->IsRunning() && part->SecondsToNextChange() < seconds; };
  return std::ranges::any_of(base.GetAllInChildren<RingParition>(), isDue) ||
         std::ranges::any_of(base.GetAllInChildren<TowerRotateHandler>(), isDue);
}

}  // namespace orbitra::drive
