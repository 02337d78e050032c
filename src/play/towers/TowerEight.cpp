#include "play/towers/TowerEight.h"

#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/TowerMotions.h"

namespace orbitra {
namespace {

constexpr int kTilesPerRow = 4;
constexpr float kTileDegrees = 360.0f / kTilesPerRow;
constexpr float kCoinHeightOnPath = 0.17f;

/// In row heights from the middle of the core.
float RowPlace(int row, int rows) {
  const float first = rows % 2 == 0 ? 0.5f : 0;
  const int rowsAbove = (rows - 1) / 2;
  return first + static_cast<float>(row <= rowsAbove ? row : rowsAbove - row);
}

}  // namespace

void TowerEight::Build(const std::vector<MaterialPtr>& colors) {
  SetPositionAndMaterial(colors);
  ShowCore();
  SpinAsSubLevel();
  GetBase().ringsHandler->MoveUp(false);
}

void TowerEight::SetPositionAndMaterial(const std::vector<MaterialPtr>& colors) {
  // A short last row counts as a row, as if the tower had the next multiple of 4 with the last few missing. Spread over
  // the full rows only, it would stand below the core, where on a path no ball reaches it and the stage cannot end.
  const int rows = (static_cast<int>(colors.size()) + kTilesPerRow - 1) / kTilesPerRow;
  const float height = MRCylinder->WorldBounds().Size().y / static_cast<float>(rows);
  // The tiles are made as they are laid, one for each colour, rather than a set of `TowerEightTotalTiles`, thirty, made
  // ahead (`LoadTiles`): the level check keeps their count between 4 and that.
  for (int place = 0; place < std::ssize(colors); ++place) {
    const int row = place / kTilesPerRow;
    const int quarter = place % kTilesPerRow + (row == 0 ? 1 : 0);
    Tile& tile = tileTemplate.Instantiate(MRCylinder->GetObject());
    tile.GetObject().SetLocalY(RowPlace(row, rows) * height);
    tile.GetObject().SetLocalEuler({0, kTileDegrees * static_cast<float>(quarter), 0});
    Deal(tile, colors[place], *this);
  }
}

void TowerEight::ReCreatingTilesAndBallMat() {
  if (FirstStanding(boxList) != nullptr) ShowCore();
  CoreTower::ReCreatingTilesAndBallMat();
}

void TowerEight::LogStanding(const Tile& tile) const {
  Log::Info("i : {} Box material : {}", tile.index, tile.GetObject().Name());
}

void TowerEight::ShowCore() const {
  towerUpDown->SetActive(true);
  towerUpDown->CheckDirection(TowerUpDown::Direction::Down);
}

void TowerEight::HideCore() const { towerUpDown->SetActive(false); }

void TowerEight::OnTilesCleared() {
  HideCore();
  ShowCoin(*coin, kCoinHeightOnPath);
}

}  // namespace orbitra
