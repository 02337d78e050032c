/*
 * Assembles a base: ball pool, towers, ring layouts, effects, middle trigger and tile counter.
 * `AddBaseParts` holds what both kinds of base share and stores links to the parts in the
 * `PlayBase`; the path template puts a ground and three waypoints around that. Many parts start
 * inactive and have to be switched on before they show.
 */
#include "scenes/game/Bases.h"

#include <fmt/core.h>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"
#include "play/balls/Ball.h"
#include "play/balls/BallController.h"
#include "play/effects/GameOverAnim.h"
#include "play/effects/GiftBoxEffect.h"
#include "play/effects/PowerUpsBurstEffect.h"
#include "play/levels/BaseHandler.h"
#include "play/levels/LevelCheck.h"
#include "play/rings/RingPartitionHandler.h"
#include "play/rings/RingsHandler.h"
#include "play/rings/StaticRotateRing.h"
#include "play/towers/TowerHandler.h"
#include "scenes/art/Palette.h"
#include "scenes/art/Pieces.h"
#include "scenes/art/Sizes.h"
#include "scenes/game/Towers.h"

namespace orbitra {
namespace {

/// A little less than it looks, which forgives a close call.
constexpr float kBallColliderRadius = 0.03f;
/// A ball's line runs along the top of a ring, so a segment's trigger is taller than the segment.
constexpr float kRingTriggerTop = 0.3f;
constexpr float kRingStepPerFrame = 0.008f;
constexpr float kMiddleBoxDepth = 0.15f;
constexpr Vec3 kMiddleBoxSize{0.6f, 0.6f, 0.04f};
/// Beside the pier, clear of the ring and of the ball's line.
constexpr Vec3 kCounterPlace{0.36f, 0, -0.69f};

ParticleSystem& AddHiddenEffect(Object& parent, const std::string& effect, float y = 0) {
  return AddHidden(parent, effect, kUp * y).Add<ParticleSystem>(effect);
}

// Shared by the balls that are fired and the one in the game-over animation, so both have the same
// mesh, trail and floor shadow.
MeshRenderer& AddBallLook(Object& object) {
  auto& look = object.Add<MeshRenderer>(ModelMesh("ball"));
  object.Add<ParticleSystem>("ball_trail");
  object.Add<BlobShadow>(Sizes::kBallRadius, Sizes::kFloorY);
  return look;
}

void BuildBall(Object& object) {
  // Switched off before any component is added, so a ball leaves the template inactive and whoever
  // takes it must activate it.
  object.SetActive(false);
  object.SetTag(Tags::kBall);
  object.Add<Collider>(CollisionShapes::Sphere(kBallColliderRadius));
  auto& ball = object.Add<Ball>();
  ball.meshRenderer = AddBallLook(object);
  ball.rb = object.Add<Rigidbody>();
  // On a straight line every cannon's ball arrives at the same height, give or take a fifth of a tile.
  ball.rb->useGravity = false;
}

// Builds one ring of equal segments. With 4 segments each spans 90 degrees and their middles lie
// at -45, 45, 135 and 225 degrees, which puts the seam between the first two at 0.
StaticRotateRing& AddRing(Object& layout, int segments, bool isInner) {
  Object& object = AddHidden(layout, isInner ? "InnerRing" : "OuterRing");
  auto& ring = object.Add<StaticRotateRing>();
  ring.isInnerRing = isInner;

  const float degrees = 360.0f / static_cast<float>(segments);
  // The arc is described in a segment's own frame, half to each side of +z, so one shape serves
  // the whole ring and each piece's yaw puts it in place.
  const CollisionShapePtr trigger = CollisionShapes::Arc(
      {Sizes::kRingInnerRadius, Sizes::kRingRadius, 0, kRingTriggerTop, -degrees / 2, degrees / 2});
  for (int place = 0; place < segments; ++place) {
    Object& piece = object.AddChild(fmt::format("Segment{}", place));
    piece.SetTag(Tags::kRingCurve);
    // The first two segments, which share a colour on the tutorial's ring, meet on +z.
    piece.SetLocalEuler({0, degrees * (static_cast<float>(place) - 0.5f), 0});
    auto& segment = piece.Add<RingCurve>();
    segment.staticRotateRing = ring;
    segment.mRCurve = piece.Add<MeshRenderer>(RingSegmentMesh(degrees));
    segment.meshCollider = piece.Add<Collider>(trigger, Collider::Kind::Trigger);
    // Triggers start disabled, apart from the ring being hidden: showing a layout does not by
    // itself make its segments detect a ball.
    segment.meshCollider->SetEnabled(false);
    segment.edge = piece.AddChild("Edge");
    // Each segment carries the post at its positive end only. Its neighbour's post closes the
    // other end, so a ring has as many posts as segments.
    AddRingEdge(*segment.edge, degrees / 2);
    ring.ringCurves.emplace_back(segment);
  }
  return ring;
}

void AddRings(PlayBase& base, Object& object) {
  base.ringsHandler = object.Add<RingsHandler>();
  base.ringsHandler->animationCurve = {{0, kRingStepPerFrame}};
  base.ringPartitionHandler = object.Add<RingPartitionHandler>();
  // Layouts are appended in rising order, so entry 0 belongs to `kFewestColors`, not to the number
  // 0. An index into the list is the number less `kFewestColors`.
  for (int number = kFewestColors; number <= kMostRingSegments; ++number) {
    Object& layout = AddHidden(object, fmt::format("Layout{}", number));
    auto& partition = layout.Add<RingParition>();
    // The outer ring comes first in the list. Braces evaluate from left to right, so it is also
    // the earlier child of the layout.
    partition.staticRotateRings = {AddRing(layout, SegmentsOfLayout(number), false),
                                   AddRing(layout, SegmentsOfLayout(number), true)};
    base.ringPartitionHandler->ringParitions.emplace_back(partition);
  }
}

void AddEffects(PlayBase& base, Object& center, float floorY) {
  // The middle of a tile that rests on the floor: a floor at 0.07 gives 0.07 + 0.06 = 0.13.
  const float firingY = floorY + Sizes::kTileHeight / 2;

  Object& failure = AddHidden(center, "GameOverAnim");
  base.gameOverAnim = failure.Add<GameOverAnim>();
  // Hidden on its own as well as through its parent, so showing the animation does not yet show
  // the ball.
  Object& failedBall = AddHidden(failure, "Ball");
  base.gameOverAnim->ballAnim = AddBallLook(failedBall);
  failedBall.Add<GameOverBallEffect>();
  base.gameOverAnim->burstEffect = AddHiddenEffect(failure, "fail_burst");

  Object& gift = center.AddChild("GiftBoxEffect");
  base.giftBoxEffect = gift.Add<GiftBoxEffect>();
  base.giftBoxEffect->particles = {AddHiddenEffect(gift, "confetti", firingY).GetObject(),
                                   AddHiddenEffect(gift, "fireworks", floorY).GetObject()};
  base.coinHitEffect = gift.AddChild("Hit").Add<ParticleSystem>("gift_hit", false);

  Object& powerUps = center.AddChild("PowerUpsBurstEffect");
  auto& burst = powerUps.Add<PowerUpsBurstEffect>();
  burst.powerUpsKaboomEffect = AddHiddenEffect(powerUps, "kaboom").GetObject();
  burst.powerUpShowTimeEffect = AddHiddenEffect(powerUps, "slow_time", floorY + 0.01f).GetObject();
}

void BuildPathBase(Object& object) {
  object.SetActive(false);
  auto& base = object.Add<Base>();
  AddBaseParts(base, object, Sizes::kFloorY);

  Object& ground = object.AddChild("Ground");
  Object& disc = ground.AddChild("circle_level");
  AddModel(disc, "base/disc");
  base.baseObject = disc.Require<MeshRenderer>();
  base.groundWater = ground.AddChild("Water");
  AddModel(*base.groundWater, "base/ground_water");
  base.groundDesert = ground.AddChild("Desert");
  AddModel(*base.groundDesert, "base/ground_desert");

  // In order along the path, at z -2.6, -1.4 and 0. With bases 3.6 apart on a straight line, the
  // next entry lies 1.0 past this exit.
  base.paths = {object.AddChild("Entry", {0, Sizes::kFloorY, -Sizes::kApproachDistance}),
                object.AddChild("FiringSpot", {0, Sizes::kFloorY, -Sizes::kFiringDistance}),
                object.AddChild("Exit", {0, Sizes::kFloorY, 0})};
}

}  // namespace

Object& AddHidden(Object& parent, std::string name, Vec3 position) {
  Object& child = parent.AddChild(std::move(name), position);
  child.SetActive(false);
  return child;
}

// Serves each base's pool and the island's central one. Each call makes new materials, so two
// pools never share a white or kaboom material, and comparing them by pointer across pools fails.
void EquipPool(BallPool& pool) {
  pool.ballTemplate = {"Ball", BuildBall};
  pool.defaultMatterial = Palette::White();
  pool.matPowerUps = Palette::Kaboom();
}

// Fills the links in `base` as it goes, and callers use them at once: the island lifts the ring
// layouts and moves the counter through them. `floorY` is relative to `center`, so a raised centre
// passes a smaller or negative value.
void AddBaseParts(PlayBase& base, Object& center, float floorY) {
  base.ballController = AddHidden(center, "BallController").Add<BallController>();
  base.ballController->baseObject = base;
  EquipPool(*base.ballController);

  base.towerHandler = AddHidden(center, "TowerHandler").Add<TowerHandler>();
  AddTowers(*base.towerHandler);
  AddRings(base, AddHidden(center, "RingsHandler"));
  AddEffects(base, center, floorY);

  // Stands 0.15 beyond the tower's axis as seen from the firing side, so a ball on a straight line
  // passes the axis before it gets here.
  Object& middleBox = center.AddChild("MiddleBox", {0, floorY, kMiddleBoxDepth});
  middleBox.SetTag(Tags::kMiddleBox);
  base.middlerBox = middleBox.Add<Collider>(CollisionShapes::Box(kMiddleBoxSize), Collider::Kind::Trigger);

  base.tileCounterLabel = center.AddChild("TileCounter", kCounterPlace + kUp * floorY);
  base.txtTileCounter = BuildLayout(*base.tileCounterLabel, "pages/TileCounter").At<Text>("Text");
}

Template<Base> PathBaseTemplate() { return {"Base", BuildPathBase}; }

}  // namespace orbitra
