#include "play/towers/SingleTowerNew.h"

#include <algorithm>

#include "core/data/GameConstants.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "play/balls/BallController.h"
#include "play/effects/TileEffectHandler.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/TowerMotions.h"

namespace orbitra {
namespace {

constexpr int kMaxLength = 30;
/// Each tile is turned this far against the one below.
constexpr float kTileAngle = 10;
constexpr float kRisingSpin = 400;
/// The second half stack is turned this far against the first.
constexpr float kHalfTurn = 180;
/// The share of a tile's height by which the gift box sits below the middle of the next tile's place.
constexpr float kGiftSeat = 0.4f;

}  // namespace

int ParentTile::RemoveTiles(Tile&, int count, bool) {
  count = std::min(count, singleTower->RemainingTiles());
  if (count > 1) singleTower->OnEnablePowerUps(count);
  GetObject().SetLocalY(GetObject().LocalPosition().y - singleTower->TileHeight() * static_cast<float>(count));
  return count;
}

void ParentTile::TileParentUpEffect(Callback<> onRisen) {
  motion_.Stop();
  GetObject().SetLocalY(-singleTower->GetDownPosition());
  motion_ = StartRoutine(TileParentEffect(0, riseCurve, std::move(onRisen)));
}

Routine ParentTile::TileParentEffect(float height, Curve steps, Callback<> onArrived) {
  co_await MoveToHeight(GetObject(), height, std::move(steps));
  onArrived();
}

void ParentTile::TileParentDownEffect() {
  motion_.Stop();
  const float depth = GetObject().LocalPosition().y - singleTower->GetDownPosition();
  motion_ = StartRoutine(TileParentEffect(depth, sinkCurve, {}));
}

void ParentTile::Reset() {
  motion_.Stop();
  GetObject().SetLocalY(0);
  for (Object* child : GetObject().Children()) child->SetActive(false);
}

bool SingleTowerNew::IsOfKind(TowerType kind) const { return IsSingleStack(kind); }

void SingleTowerNew::Build(const std::vector<MaterialPtr>& colors) {
  CreatingTiles(colors);
  Rise(false);
}

void SingleTowerNew::CreatingTiles(const std::vector<MaterialPtr>& colors) {
  materialList = colors;
  tileCounter = 0;
  const MeshPtr shape = GetTileMeshRenderer();
  while (std::ssize(tileList) < std::min(RemainingTiles(), kMaxLength)) {
    Tile& tile = tileTemplate.Instantiate(parentTile->GetObject());
    tile.holder = parentTile;
    tile.baseIndex = BaseIndex();
    tile.SetColorAndMesh(nullptr, shape);
    tileList.emplace_back(tile);
  }
  space = tileTemplate->meshRenderer->WorldBounds().Size().y;
  if (role == Role::Single) {
    giftBox = giftBoxTemplate.Instantiate(parentTile->GetObject());
    GameConstants::coinHeight = giftBox->Require<MeshRenderer>().WorldBounds().Size().y / 2;
  }
  SetTilesPosition();
  SetTileEffects();
}

void SingleTowerNew::SetTileEffectPosition() const {
  // A half stack's bursts are placed too, not left where the scene put them: one height cannot serve both the path,
  // whose tiles stand on the base, and the island, whose tiles stand at its foot.
  for (const Ref<TileEffectHandler>& burst : tileEffect) {
    Object& object = burst->GetObject();
    if (IsCircularLevel()) {
      object.SetLocalPosition({});
    } else {
      object.SetLocalY(pathLevelTileEffectYPos);
    }
  }
}

void SingleTowerNew::SetTileEffects() const {
  const MeshPtr shape = tileList.empty() ? nullptr : tileList.front()->meshRenderer->GetMesh();
  for (const Ref<TileEffectHandler>& burst : tileEffect) {
    burst->mRTileEffect->SetMesh(shape);
    if (role != Role::Single) burst->GetObject().SetLocalEuler({0, role == Role::SecondHalf ? kHalfTurn : 0, 0});
    burst->rotateTile->rotationSpeed = SubLevel().tower_rotation_speed;
  }
}

MeshPtr SingleTowerNew::GetTileMeshRenderer() const {
  return tileMeshes.empty() ? nullptr : tileMeshes.at(static_cast<int>(SubLevel().total_no_shape));
}

void SingleTowerNew::SetTilesPosition() {
  height = FloorHeight();
  for (int place = 0; place < std::min<int>(RemainingTiles(), std::ssize(tileList)); ++place) {
    PutOnTop(*tileList[place], tileCounter + place);
  }
}

void SingleTowerNew::PutOnTop(Tile& tile, int colorIndex) {
  const float twist = kTileAngle * static_cast<float>(colorIndex + 1);
  tile.index = colorIndex;
  tile.SetColorAndMesh(materialList.at(colorIndex));
  tile.GetObject().SetLocalPosition({0, height, 0});
  tile.GetObject().SetLocalEuler({0, role == Role::Single ? twist : role == Role::SecondHalf ? kHalfTurn : 0, 0});
  tile.SetActive(true);
  height += space;
  if (giftBox) giftBox->SetLocalPosition({0, height + GameConstants::coinHeight - space * kGiftSeat, 0});
}

float SingleTowerNew::GetDownPosition() const {
  // The column, a tile more and all of the gift box: half of it would leave the top of the box at the base's top.
  return space * static_cast<float>(tileList.size() + 1) + (giftBox ? 2 * GameConstants::coinHeight : 0);
}

void SingleTowerNew::Rise(bool isContinue) {
  if (m_TowerRotateHandler) m_TowerRotateHandler->m_RotateTile->rotationSpeed = kRisingSpin;
  parentTile->TileParentUpEffect({this, [this, isContinue] {
                                    SpinAsSubLevel();
                                    // Both halves rise when they are built, and one call raises the rings.
                                    if (isContinue || role != Role::SecondHalf)
                                      GetBase().ringsHandler->MoveUp(isContinue);
                                    ResetUpdownAnimation(true);
                                  }});
}

void SingleTowerNew::ResetUpdownAnimation(bool on) const {
  if (!towerUpDown) return;
  on ? towerUpDown->CheckDirection(TowerUpDown::Direction::UP) : towerUpDown->StopUpdownCoroutine();
}

void SingleTowerNew::OnHit(Ball&, Tile& tile, int removed) {
  if (tile.holder == parentTile.Get()) AfterBallCollideWithTile(tile, removed);
}

void SingleTowerNew::AfterBallCollideWithTile(const Tile& tile, int removed) {
  // Recycling may put the hit tile back on top in another colour.
  const MaterialPtr color = tile.GetColor();
  for (int count = 0; count < removed; ++count) RemoveAndAddTile();
  CheckMaterial();
  TileEffect(color);
  onShortened.Raise();
}

void SingleTowerNew::TileEffect(const MaterialPtr& color) const {
  tileEffect.at(tileCounter % 2 == 1 ? 1 : 0)->Play(color);
}

void SingleTowerNew::OnEnablePowerUps(int count) const {
  Log::Info("Start Index : {}", tileCounter + 1);
  for (int place = 1; place < count; ++place) {
    Log::Info("index tower : {}", tileCounter + place);
    GetBase().ballController->RemoveMaterial(ColorAt(place));
  }
}

void SingleTowerNew::RemoveAndAddTile() {
  Tile& tile = *tileList.front();
  tileList.pop_front();
  tileList.emplace_back(tile);
  const int nextColor = tileCounter++ + static_cast<int>(tileList.size());
  if (nextColor < std::ssize(materialList)) {
    Log::Info("Single tower tile counter 11   {}", tileCounter);
    PutOnTop(tile, nextColor);
  } else {
    tile.SetActive(false);
  }
}

void SingleTowerNew::CheckMaterial() const {
  if (role != Role::Single || RemainingTiles() == 0) return;
  BallPool& pool = GetBase().FiringPool();
  // With no ring to pass and a tower that stands still, no ball is ever lost, however many are in flight.
  if ((SubLevel().ringOff && !SubLevel().tower_up_down) || pool.LoadedColor() == ColorAt(0)) return;
  const std::vector<MaterialPtr> remaining(materialList.begin() + tileCounter, materialList.end());
  GetBase().ballController->SetBallMaterial(remaining);
  pool.SetBallMaterial(remaining);
  pool.SetBallColor();
}

void SingleTowerNew::ReCreatingTilesAndBallMat() {
  for (int place = 0; place < RemainingTiles(); ++place) GetBase().ballController->AddMaterial(ColorAt(place));
}

void SingleTowerNew::OnFailure(Tile* tile) {
  ResetUpdownAnimation(false);
  hasFailed_ = tile == nullptr || tile->holder == parentTile.Get();
  if (tile != nullptr && hasFailed_)
    Log::Info("====Current parent type : {}", role == Role::SecondHalf ? "PARENT2" : "PARENT1");
  if (hasFailed_) parentTile->TileParentDownEffect();
}

void SingleTowerNew::OnContinue() {
  ReCreatingTilesAndBallMat();
  if (!std::exchange(hasFailed_, false)) return;
  SetTilesPositionAfterContinue();
  Rise(true);
}

void SingleTowerNew::SetTilesPositionAfterContinue() {
  if (RemainingTiles() < std::ssize(tileList)) Log::Info("*********break**************");
  SetTilesPosition();
}

void SingleTowerNew::BallCollideCoin() {
  if (role == Role::Single) Tower::BallCollideCoin();
}

}  // namespace orbitra
