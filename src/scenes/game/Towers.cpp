#include "scenes/game/Towers.h"

#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Model.h"
#include "platform/render/ParticleSystem.h"
#include "play/balls/Ball.h"
#include "play/effects/TileEffectHandler.h"
#include "play/towers/TowerHandler.h"
#include "play/towers/TowerMotions.h"
#include "scenes/art/Pieces.h"
#include "scenes/art/Sizes.h"

namespace orbitra {
namespace {

void AddSingleTower(TowerHandler& selector) {
  Object& object = selector.GetObject().AddChild("SingleTower");
  object.SetActive(false);
  // Every shape is met as the round one is, so that a ball's time of flight does not depend on how the tile is turned.
  const Template<Tile> tile{"Tile", [](Object& copy) { AddTile(copy, ModelMesh("tiles/0")); }};
  SingleTowerNew& tower = AddColumn(object, SingleTowerNew::Role::Single, tile);
  tower.tileMeshes = TileMeshes();
  tower.giftBoxTemplate = {"GiftBox", AddGiftBox};
  tower.towerUpDown = object.Add<TowerUpDown>();
  AddSpin(tower, tower.parentTile->GetObject());
  selector.towers.emplace_back(tower);
}

}  // namespace

void AddTowers(TowerHandler& selector) { AddSingleTower(selector); }

Tile& AddTile(Object& object, MeshPtr shape) {
  object.Add<Collider>(CollisionShapes::Hull(*shape));
  auto& tile = object.Add<Tile>();
  tile.meshRenderer = object.Add<MeshRenderer>(std::move(shape));
  return tile;
}

void AddGiftBox(Object& object) {
  object.SetTag(Tags::kGemsBox);
  AddModel(object, "gift");
  object.Add<Collider>(CollisionShapes::Box(Vec3(Sizes::kGiftSize)));
}

TileEffectHandler& AddTileBurst(Object& parent, std::string name) {
  Object& object = parent.AddChild(std::move(name));
  auto& burst = object.Add<TileEffectHandler>();
  burst.spray = object.Add<ParticleSystem>("tile_burst", false);
  burst.mRTileEffect = object.AddChild("Shape").Add<MeshRenderer>();
  burst.mRTileEffect->SetActive(false);
  return burst;
}

void AddSpin(Tower& tower, Object& spinning) {
  tower.m_TowerRotateHandler = spinning.Add<TowerRotateHandler>();
  tower.m_TowerRotateHandler->m_RotateTile = spinning.Add<RotateTile>();
}

SingleTowerNew& AddColumn(Object& object, SingleTowerNew::Role role, Template<Tile> tileTemplate) {
  auto& column = object.Add<SingleTowerNew>();
  column.role = role;
  column.tileTemplate = std::move(tileTemplate);
  column.tileEffect = {AddTileBurst(object, "TileEffectBurst1"), AddTileBurst(object, "TileEffectBurst2")};

  auto& holder = object.AddChild("ParentTile").Add<ParentTile>();
  holder.singleTower = column;
  // Thirty tiles stand within the camera's flight, and sink before the failed ball is back.
  holder.riseCurve = {{0, 0.015f}, {0.8f, 0.075f}};
  holder.sinkCurve = {{0, 0}, {0.15f, 0.002f}, {1, 0.15f}};
  column.parentTile = holder;
  return column;
}

}  // namespace orbitra
