#include "play/towers/TowerThree.h"

#include <algorithm>

#include "platform/render/MeshRenderer.h"
#include "play/balls/BallController.h"
#include "play/rings/RingsHandler.h"

namespace orbitra {
namespace {

constexpr float kCoinHeightOnPath = 0.2f;

}  // namespace

void TowerThree::Build(const std::vector<MaterialPtr>& colors) {
  half_ = static_cast<int>(colors.size()) / 2;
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
    height += tile->meshRenderer->WorldBounds().Size().y;
  }
}

int TowerThree::RemoveTiles(Tile& tile, int count, bool) {
  Column& column = columns_.at(SideOf(tile));
  count = std::min(count, static_cast<int>(column.size()));
  for (int place = 0; place < count; ++place) {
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
  const Column& column = columns_.at(columns_.at(side).empty() ? 1 - side : side);
  if (!column.empty()) GetBase().FiringPool().LeadWith(column.front()->GetColor());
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
