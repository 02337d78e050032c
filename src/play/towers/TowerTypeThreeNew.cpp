/*
 * Splits the colours between two columns that build and shorten themselves, and steers the colour
 * of the next ball. Each column reports when it has shortened, and the handler reads what is left
 * in both to choose the colour that leads.
 */
#include "play/towers/TowerTypeThreeNew.h"

#include "platform/base/Log.h"
#include "play/balls/BallPool.h"
#include "play/towers/SingleTowerNew.h"

namespace orbitra {
namespace {

constexpr float kCoinHeightOnPath = 0.2f;

}  // namespace

void TowerTypeThreeNew::OnCreate() {
  // Each column passes itself first, as the one that was hit, so one check serves both.
  tower1->onShortened.Add(this, [this] { CheckMaterialForTowerTypeThree(*tower1, *tower2); });
  tower2->onShortened.Add(this, [this] { CheckMaterialForTowerTypeThree(*tower2, *tower1); });
}

void TowerTypeThreeNew::CreateTower(const std::vector<MaterialPtr>& colors) {
  // Rounds down, so an odd count gives the second column the extra tile: 5 colours split into 2
  // and 3.
  const auto half = std::ssize(colors) / 2;
  Log::Info("half tower : {}", half);
  tower1->Build({colors.begin(), colors.begin() + half});
  tower2->Build({colors.begin() + half, colors.end()});
  SpinAsSubLevel();
}

void TowerTypeThreeNew::ReCreatingTilesAndBallMat() {
  tower1->ReCreatingTilesAndBallMat();
  tower2->ReCreatingTilesAndBallMat();
}

void TowerTypeThreeNew::CheckMaterialForTowerTypeThree(const SingleTowerNew& hit, const SingleTowerNew& other) const {
  const bool isHitColumnCleared = hit.RemainingTiles() == 0;
  if (isHitColumnCleared) {
    Log::Info("{}", &hit == tower1.Get() ? "tower 2 material check because tower 1 completed"
                                         : "tower 1 material check because tower 1 completed");
  }
  const SingleTowerNew& column = isHitColumnCleared ? other : hit;
  // The guard covers the last hit of all, when neither column has a colour at index 0.
  if (column.RemainingTiles() > 0) GetBase().FiringPool().LeadWith(column.ColorAt(0));
}

void TowerTypeThreeNew::OnTilesCleared() {
  SpinAsSubLevel();
  ShowCoin(*coin, kCoinHeightOnPath);
}

}  // namespace orbitra
