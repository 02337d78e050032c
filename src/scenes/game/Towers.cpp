/*
 * Builds five towers under one `TowerHandler`, each hidden and appended to its `towers`, so the
 * order of the calls in `AddTowers` fixes their places in that list. Tiles, arms and poles are
 * handed over as templates, while cores, holders and effects are made here. The single tower and
 * the half stacks own two burst effects per column; the other three towers share one set.
 */
#include "scenes/game/Towers.h"

#include <fmt/core.h>

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "play/balls/Ball.h"
#include "play/effects/TileEffectHandler.h"
#include "play/towers/SingleTowerNew.h"
#include "play/towers/TowerEight.h"
#include "play/towers/TowerFour.h"
#include "play/towers/TowerHandler.h"
#include "play/towers/TowerMotions.h"
#include "play/towers/TowerSix.h"
#include "play/towers/TowerTypeThreeNew.h"
#include "scenes/art/Pieces.h"
#include "scenes/art/Sizes.h"
#include "scenes/game/Bases.h"

namespace orbitra {
namespace {

using Bursts = std::vector<Ref<TileEffectHandler>>;

/// One for each tile that a kaboom takes.
constexpr int kSharedBursts = 3;

/// Thirty tiles stand within the camera's flight, and sink before the failed ball is back.
Curve RiseCurve() { return {{0, 0.015f}, {0.8f, 0.075f}}; }
// The sinking curve starts at rest and has barely left zero at 0.15, then climbs to its full value
// at 1, so tiles ease into the fall.
Curve SinkCurve() { return {{0, 0}, {0.15f, 0.002f}, {1, 0.15f}}; }

/// A tile that is as solid as it looks.
Tile& AddTile(Object& object, MeshPtr shape) {
  // The collider reads the mesh before the pointer is moved into the renderer below. In the other
  // order `shape` would already be empty here.
  object.Add<Collider>(CollisionShapes::Hull(*shape));
  auto& tile = object.Add<Tile>();
  tile.meshRenderer = object.Add<MeshRenderer>(std::move(shape));
  return tile;
}

// Used for the single tower's gift and for the coins of the other towers, so they all carry the
// same tag and collider.
void AddGiftBox(Object& object) {
  object.SetTag(Tags::kGemsBox);
  AddModel(object, "gift");
  object.Add<Collider>(CollisionShapes::Box(Vec3(Sizes::kGiftSize)));
}

TileEffectHandler& AddTileBurst(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  auto& burst = object.Add<TileEffectHandler>();
  burst.spray = object.Add<ParticleSystem>("tile_burst", false);
  // The renderer gets no mesh here, and its object is hidden with a rotation speed of 0. Whoever
  // plays the burst must supply the shape and the spin, and show it.
  burst.mRTileEffect = object.AddChild("Shape").Add<MeshRenderer>();
  burst.rotateTile = object.Add<RotateTile>();
  burst.rotateTile->rotationSpeed = 0;
  burst.mRTileEffect->SetActive(false);
  return burst;
}

// Only `spinning` and what hangs below it turns. That is the whole tower in four cases, but just
// the tile holder for the single tower, whose bursts therefore stay still.
void AddSpin(Tower& tower, Object& spinning) {
  tower.m_TowerRotateHandler = spinning.Add<TowerRotateHandler>();
  tower.m_TowerRotateHandler->m_RotateTile = spinning.Add<RotateTile>();
}

SingleTowerNew& AddColumn(Object& object, SingleTowerNew::Role role, Template<Tile> tileTemplate) {
  auto& column = object.Add<SingleTowerNew>();
  column.role = role;
  column.tileTemplate = std::move(tileTemplate);
  // The bursts are siblings of the tile holder, not its children, so they do not travel with it
  // when the stack rises or sinks.
  column.tileEffect = {AddTileBurst(object, "TileEffectBurst1"), AddTileBurst(object, "TileEffectBurst2")};
  column.pathLevelTileEffectYPos = Sizes::kFiringY;

  auto& holder = object.AddChild("ParentTile").Add<ParentTile>();
  // Column and holder refer to each other, and both links are needed before either is used.
  holder.singleTower = column;
  holder.riseCurve = RiseCurve();
  holder.sinkCurve = SinkCurve();
  column.parentTile = holder;
  return column;
}

Template<Tile> TileTemplate(const char* model) {
  return {"Tile", [model](Object& copy) { AddTile(copy, ModelMesh(model)); }};
}

Object& AddHiddenCoin(Tower& tower) {
  Object& coin = AddHidden(tower.GetObject(), "coin");
  AddGiftBox(coin);
  return coin;
}

/// An upright rod with round ends, which lie at the two points.
CollisionShapePtr Rod(Vec3 foot, Vec3 top, float radius) {
  auto shape = std::make_shared<CollisionShape>();
  shape->AddPiece({foot, top}, radius);
  return shape;
}

// The model must be added first: the returned renderer is the one that `AddModel` has put on this
// object, and `Require` expects to find it.
MeshRenderer& AddCore(Object& object, const std::string& model, CollisionShapePtr shape) {
  AddModel(object, model);
  object.Add<Collider>(std::move(shape));
  object.Add<Cylinder>();
  return object.Require<MeshRenderer>();
}

/// A hidden tower that spins as a whole.
template <class Kind>
Kind& AddSpinningTower(TowerHandler& selector, std::string name) {
  Object& object = AddHidden(selector.GetObject(), std::move(name));
  auto& tower = object.Add<Kind>();
  AddSpin(tower, object);
  selector.towers.emplace_back(tower);
  return tower;
}

void AddSingleTower(TowerHandler& selector) {
  Object& object = AddHidden(selector.GetObject(), "SingleTower");
  // Every shape is met as the round one is, so that a ball's time of flight does not depend on how the tile is turned.
  const Template<Tile> tile = TileTemplate("tiles/0");
  SingleTowerNew& tower = AddColumn(object, SingleTowerNew::Role::Single, tile);
  // These seven meshes give the tiles their looks, while the collider stays the hull from the
  // template.
  tower.tileMeshes = TileMeshes();
  tower.giftBoxTemplate = {"GiftBox", AddGiftBox};
  tower.towerUpDown = object.Add<TowerUpDown>();
  AddSpin(tower, tower.parentTile->GetObject());
  selector.towers.emplace_back(tower);
}

// The two columns share one tile template and are told apart by role. Only the tower that holds
// them joins the handler's list and spins. The columns get no mesh list or gift template, as the
// coin belongs to the tower.
void AddHalfStacks(TowerHandler& selector) {
  auto& tower = AddSpinningTower<TowerTypeThreeNew>(selector, "TowerThree");
  const Template<Tile> tile = TileTemplate("tiles/half");
  tower.tower1 = AddColumn(tower.GetObject().AddChild("Tower1"), SingleTowerNew::Role::FirstHalf, tile);
  tower.tower2 = AddColumn(tower.GetObject().AddChild("Tower2"), SingleTowerNew::Role::SecondHalf, tile);
  tower.coin = AddHiddenCoin(tower);
}

void BuildArm(Object& object) {
  AddModel(object, "towers/arm");
  // The boxes' holder sits 0.27 out along the arm's own +z, so turning the arm carries its boxes
  // around the tower's axis.
  object.Add<L_Shape>().parentBox = object.AddChild("ParentBox", kForward * Sizes::kArmReach).Add<ParentBox>();
}

void AddArmTower(TowerHandler& selector, const Bursts& bursts) {
  auto& tower = AddSpinningTower<TowerFour>(selector, "TowerFour");
  tower.tileEffect = bursts;
  tower.armTemplate = {"L_Shape", BuildArm};
  tower.boxTemplate = TileTemplate("tiles/box");
  tower.riseCurve = RiseCurve();
  tower.sinkCurve = SinkCurve();

  Object& core = tower.GetObject().AddChild("tower_04");
  // A rod reaches one radius past its end points, so the upper point is lowered by it: 0.97 - 0.1
  // = 0.87, and the round end tops out at 0.97.
  const Vec3 top = kUp * (Sizes::kArmCoreTop - Sizes::kArmCoreRadius);
  tower.meshRendererCylinder = AddCore(core, "towers/arm_core", Rod({}, top, Sizes::kArmCoreRadius));
  // Half the gift's size is added so that it rests on the core: its middle is at 0.97 + 0.11 =
  // 1.08. Unlike the other towers' coins, this one is not hidden by itself.
  Object& coin = core.AddChild("coin", kUp * (Sizes::kArmCoreTop + Sizes::kGiftSize / 2));
  AddGiftBox(coin);
  tower.meshRendererCoin = coin.Require<MeshRenderer>();
}

void BuildPole(Object& object) {
  // Foot and drum share z 0.24, which keeps the rod upright between y -0.32 and 0.25. The object's
  // origin stays on the tower's axis, so a yaw of the object swings pole and drum around it.
  const Vec3 foot{0, Sizes::kPoleFoot, Sizes::kDrumOnPole.z};
  AddCore(object, "towers/pole", Rod(foot, Sizes::kDrumOnPole, Sizes::kPoleRadius));
  auto& pole = object.Add<TowerSixCylinder>();
  // The drum is a tile with a collider of its own, separate from the pole's rod, so a hit on one
  // can be told from a hit on the other.
  pole.box = AddTile(object.AddChild("tower6_color_cyl", Sizes::kDrumOnPole), ModelMesh("tiles/drum"));
  pole.towerUpDown = object.Add<TowerUpDown>();
  pole.towerUpDown->m_Towertype = TowerType::TOWER6;
}

void AddCylinderTower(TowerHandler& selector, const Bursts& bursts) {
  auto& tower = AddSpinningTower<TowerSix>(selector, "TowerSix");
  tower.tileEffect = bursts;
  tower.cylinderTemplate = {"Cylinder", BuildPole};
  tower.coin = AddHiddenCoin(tower);
}

void AddCurvedTower(TowerHandler& selector, const Bursts& bursts) {
  auto& tower = AddSpinningTower<TowerEight>(selector, "TowerEight");
  tower.tileEffect = bursts;
  tower.tileTemplate = TileTemplate("tiles/curve");
  tower.coin = AddHiddenCoin(tower);

  Object& core = tower.GetObject().AddChild("tower_08_centre_cyc");
  // The collider is the convex hull of the mesh that is shown, so any hollow in the model counts
  // as solid.
  tower.MRCylinder = AddCore(core, "towers/curve_core", CollisionShapes::Hull(*ModelMesh("towers/curve_core")));
  // Attached to the core, while the spin is on the tower above it.
  tower.towerUpDown = core.Add<TowerUpDown>();
  tower.towerUpDown->m_Towertype = TowerType::TOWER8;
}

}  // namespace

void AddTowers(TowerHandler& selector) {
  AddSingleTower(selector);
  AddHalfStacks(selector);

  // Beside the towers, so that a burst stays where its tile was while the tower moves on or vanishes.
  Bursts bursts;
  for (int burst = 1; burst <= kSharedBursts; ++burst) {
    bursts.emplace_back(AddTileBurst(selector.GetObject(), fmt::format("TileEffectBurst{}", burst)));
  }
  // Each tower copies the list, but the copies refer to the same three effects, so a burst started
  // by one tower occupies it for the others. The set must exist before these calls.
  AddArmTower(selector, bursts);
  AddCylinderTower(selector, bursts);
  AddCurvedTower(selector, bursts);
}

}  // namespace orbitra
