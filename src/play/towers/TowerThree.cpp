/*
 * Builds two columns of tiles and keeps each as a queue with its lowest tile in front. A hit takes
 * tiles from the front and restacks the rest, so the column drops to the floor. The hit handler
 * then sees that the ball to be fired has the colour now at the foot. A continue queues the
 * colours of the remaining tiles again, first column first.
 */
#include "play/towers/TowerThree.h"

#include <algorithm>

#include "core/data/GameConstants.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "play/balls/BallController.h"
#include "play/rings/RingsHandler.h"

namespace orbitra {
namespace {

constexpr float kCoinHeightOnPath = 0.2f;

}  // namespace

void TowerThree::CreateTower(const std::vector<MaterialPtr>& colors) {
  Log::Info("======Base hight ======{}", GameConstants::baseHeight);
  // Must be set before `SideOf`, which divides by it. With 8 colours it is 4: indexes 0 to 3 give
  // side 0, and 4 to 7 give side 1. Stopping at twice the half keeps the side below 2 for an odd
  // count as well.
  half_ = static_cast<int>(colors.size()) / 2;
  Log::Info("half tower : {}", half_);
  for (int place = 0; place < 2 * half_; ++place) {
    Tile& tile = tileTemplate.Instantiate(GetObject());
    tile.holder = this;
    tile.index = place;
    tile.baseIndex = BaseIndex();
    tile.SetColorAndMesh(colors[place]);
    tile.GetObject().SetLocalEuler({0, SideOf(tile) == 0 ? 0 : 180, 0});
    columns_.at(SideOf(tile)).emplace_back(tile);
  }
  for (const Column& column : columns_) Stack(column);
  SpinAsSubLevel();
  GetBase().ringsHandler->MoveUp(false);
}

void TowerThree::Stack(const Column& column) const {
  for (float height = FloorHeight(); const Ref<Tile>& tile : column) {
    tile->GetObject().SetLocalY(height);
    // Each tile adds its own measured height, so tiles of different meshes still sit flush.
    height += tile->meshRenderer->WorldBounds().Size().y;
  }
}

int TowerThree::RemoveTiles(Tile& tile, int count, bool isKaboom) {
  Column& column = columns_.at(SideOf(tile));
  // A kaboom may ask for more than the column holds; the cap keeps `front` and `pop_front` off an
  // empty queue. `tile` only picks the column, as removal starts at the foot.
  count = std::min(count, static_cast<int>(column.size()));
  for (int place = 0; place < count; ++place) {
    if (isKaboom) Log::Info("tower threee index : {}", column.front()->index);
    // The first colour was used up by the shot itself.
    if (place > 0) GetBase().ballController->RemoveMaterial(column.front()->GetColor());
    column.front()->SetActive(false);
    column.pop_front();
  }
  Stack(column);
  return count;
}

void TowerThree::OnHit(Ball&, Tile& tile, int) {
  const int side = SideOf(tile);
  Log::Info("====T{} curr index : {}", side + 1, half_ - std::ssize(columns_.at(side)));
  // Stays with the column that was hit until it is empty, then turns to the other. If that is
  // empty too, no colour is needed.
  const int next = columns_.at(side).empty() ? 1 - side : side;
  if (columns_.at(next).empty()) return;
  const MaterialPtr& color = columns_.at(next).front()->GetColor();
  BallPool& pool = GetBase().FiringPool();
  // Inserting a colour that is already loaded would queue it twice.
  if (pool.LoadedColor() == color) return;
  Log::Info("Set ball materia at tower{} index 0 with name : {}", next + 1, color->name);
  pool.InsertMaterial(color);
}

void TowerThree::Reset() const {
  for (const Column& column : columns_) {
    for (const Ref<Tile>& tile : column) tile->SetActive(false);
  }
}

void TowerThree::ReCreatingTilesAndBallMat() {
  for (const Column& column : columns_) {
    for (const Ref<Tile>& tile : column) GetBase().ballController->AddMaterial(tile->GetColor());
  }
}

void TowerThree::OnContinue() {
  ReCreatingTilesAndBallMat();
  GetBase().ringsHandler->MoveUp(true);
}

void TowerThree::OnTilesCleared() { ShowCoin(*coin, kCoinHeightOnPath); }

}  // namespace orbitra
