#include "play/towers/TowerSix.h"

#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/TowerMotions.h"

namespace orbitra {
namespace {

struct Stroke {
  float down;
  float up;
};

constexpr Stroke kPathStroke{-0.3f, 0.2f};
constexpr Stroke kIslandStroke{-0.4f, 0.07f};
/// Between the start of one pole and that of the next, in turn.
constexpr float kLongStagger = 0.3f;
constexpr float kShortStagger = 0.15f;
constexpr float kCoinHeightOnPath = 0.184f;

}  // namespace

void TowerSix::Build(const std::vector<MaterialPtr>& colors) {
  SetTowerTileColor(colors);
  GetBase().ringsHandler->MoveUp(false);
}

void TowerSix::SetTowerTileColor(const std::vector<MaterialPtr>& colors) {
  const Stroke stroke = IsCircularLevel() ? kIslandStroke : kPathStroke;
  const int count = static_cast<int>(colors.size());
  // Whole degrees apart, even when the count does not divide the circle; no poles, no division.
  const int poleDegrees = count > 0 ? 360 / count : 0;
  // The poles are made as they are dealt, as many as there are colours, rather than six ahead (`LoadTowers`).
  for (int place = 0; place < count; ++place) {
    TowerSixCylinder& pole = cylinderTemplate.Instantiate(GetObject());
    pole.GetObject().SetLocalY(kPathStroke.down);
    pole.GetObject().SetLocalEuler({0, static_cast<float>(poleDegrees * place), 0});
    pole.towerUpDown->downPosition = stroke.down;
    pole.towerUpDown->upPosition = stroke.up;
    Deal(*pole.box, colors[place], *this);
    towerSixCylinderList.emplace_back(pole);
  }
  SpinAsSubLevel();
  StartRoutine(SetAnimation());
}

Routine TowerSix::SetAnimation() {
  for (std::size_t place = 0; place < towerSixCylinderList.size(); ++place) {
    PlayAnim(*towerSixCylinderList[place]->towerUpDown);
    co_await Seconds{place % 2 == 0 ? kLongStagger : kShortStagger};
  }
}

void TowerSix::PlayAnim(TowerUpDown& pole) { pole.CheckDirection(TowerUpDown::Direction::Down); }

void TowerSix::OnTilesCleared() {
  for (const Ref<TowerSixCylinder>& pole : towerSixCylinderList) pole->SetActive(false);
  ShowCoin(*coin, kCoinHeightOnPath);
}

}  // namespace orbitra
