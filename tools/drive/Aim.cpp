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
#include "play/levels/CBaseRotation.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/PlayBase.h"
#include "play/rings/RingPartitionHandler.h"
#include "play/rings/StaticRotateRing.h"
#include "play/towers/Tile.h"
#include "play/towers/TowerHandler.h"
#include "play/towers/TowerMotions.h"

namespace orbitra::drive {
namespace {

/// A press takes one frame to arrive, and the pool waits until the second frame after that.
constexpr float kPressToShot = 3 * Driver::kFrameSeconds;
/// In units along the shot: farther than any tower stands from its cannon.
constexpr float kLongestFlight = 2.5f;
/// In shares of the ball's radius, so that no thin segment slips between two looks.
constexpr float kLookStep = 0.5f;

/// Most of a base is hidden ring layouts and towers, which are not worth a look in every frame.
template <class T>
void CollectRunning(const Object& object, std::vector<const T*>& found) {
  if (!object.IsShown()) return;
  if (const T* part = object.Get<T>(); part != nullptr && part->IsRunning()) found.push_back(part);
  for (int child = 0; child < object.ChildCount(); ++child) CollectRunning(object.Child(child), found);
}

template <class T>
std::vector<const T*> RunningOnBase() {
  std::vector<const T*> found;
  CollectRunning(InGameHandler::Get().CurrentBase()->GetObject(), found);
  return found;
}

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

/// A collider of the base in play, which can be asked where a ball will meet it at a later moment.
class Obstacle {
 public:
  Obstacle(const Collider& collider, const Object& base, Vec3 axis)
      : collider(collider),
        segment(collider.GetObject().Get<RingCurve>()),
        tile(collider.GetObject().Get<Tile>()),
        base_(base),
        bounds_(collider.WorldBounds()),
        axis_(axis) {
    const Mat4& pose = collider.GetObject().WorldMatrix();
    for (const CollisionShape::Piece& piece : collider.shape->pieces) {
      for (const Vec3& point : piece.points) {
        sweep_ = std::max(sweep_, FromAxis(pose * Vec4(point, 1)) + piece.radius);
      }
    }
    for (const Object* object = &collider.GetObject(); object != &base; object = object->Parent())
      links_.emplace_back(*object);
  }

  /// Asks the collider as it stands now, about the place that the ball will have relative to it.
  bool WillTouch(Vec3 ball, float radius, float seconds) const {
    if (FromAxis(ball) > sweep_ + radius) return false;
    Mat4 pose(1);
    for (const Link& link : links_) pose = link.PoseAfter(seconds) * pose;
    const Vec3 now = collider.GetObject().WorldMatrix() * glm::inverse(base_.WorldMatrix() * pose) * Vec4(ball, 1);
    return bounds_.Overlaps({now - radius, now + radius}) && collider.Touches(now, radius);
  }

  const Collider& collider;
  const RingCurve* segment;
  const Tile* tile;

 private:
  float FromAxis(Vec3 point) const { return glm::length(Vec2(point.x - axis_.x, point.z - axis_.z)); }

  const Object& base_;
  Bounds bounds_;
  /// All turns about the tower's axis, so nothing ever gets farther from it than it is now.
  Vec3 axis_;
  float sweep_ = 0;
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
  for (const Collider* collider : RunningOnBase<Collider>()) {
    if (collider->HasTag(Tags::kBall) || collider->HasTag(Tags::kMiddleBox)) continue;
    obstacles.emplace_back(*collider, base.GetObject(), base.towerHandler->GetObject().Position());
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
  for (float flown = 0; flown < kLongestFlight; flown += radius * kLookStep) {
    const Vec3 ball = start + glm::normalize(velocity) * flown;
    if (!reach.Overlaps({ball - radius, ball + radius})) continue;
    const float seconds = delay + kPressToShot + flown / glm::length(velocity);

    bool isInRing = false;
    Colors tower;
    bool isStopped = false;
    for (const Obstacle& obstacle : obstacles) {
      const Object& object = obstacle.collider.GetObject();
      const auto* segment = obstacle.segment;
      const StaticRotateRing* owner = segment != nullptr ? segment->staticRotateRing.Get() : nullptr;
      if (passed.contains(owner) || (owner != nullptr && crossing != nullptr && owner != crossing)) continue;
      if (!obstacle.WillTouch(ball, radius, seconds)) continue;
      if (segment != nullptr) {
        crossing = owner;
        isInRing = true;
        ring.Add(isOwn(segment->GetColor()));
      } else if (obstacle.tile != nullptr) {
        tower.Add(isOwn(obstacle.tile->GetColor()));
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
    if (!tower.own && !tower.other) return Outcome::Wasted;
    if (isStopped || tower.own == tower.other) return Outcome::Other;
    return tower.own ? Outcome::Hit : Outcome::WrongTile;
  }
  return Outcome::Wasted;
}

bool MayTurnRoundWithin(float seconds) {
  const auto isDue = [seconds](const auto* part) { return part->SecondsToNextChange() < seconds; };
  return std::ranges::any_of(RunningOnBase<RingParition>(), isDue) ||
         std::ranges::any_of(RunningOnBase<TowerRotateHandler>(), isDue);
}

bool WillLeaveWithin(float seconds) {
  const auto* island = InGameHandler::Get().CurrentBase()->GetObject().GetInParents<CBaseRotation>();
  return island != nullptr && island->SecondsToNextTurn().value_or(seconds) < seconds;
}

bool HasTarget() {
  const PlayBase& base = *InGameHandler::Get().CurrentBase();
  const BallPool& pool = base.FiringPool();
  const auto isTarget = [&](const Tile* tile) { return tile->GetColor() == pool.LoadedColor(); };
  return base.RemainingTiles() == 0 || pool.IsKaboomLoaded() || std::ranges::any_of(RunningOnBase<Tile>(), isTarget);
}

}  // namespace orbitra::drive
