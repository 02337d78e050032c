#include "play/towers/TowerFour.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "play/balls/Ball.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/TowerMotions.h"

namespace orbitra {
namespace {

constexpr int kTotalLshape = 6;
constexpr int kArmDegrees = 360 / kTotalLshape;
/// The height of the lowest box on its arm; the others stack on it.
constexpr float kBottomBoxHeight = 0.1476121f;

float GetHeight(const MeshRenderer& renderer) { return renderer.WorldBounds().Size().y; }

std::vector<Ref<Tile>> TopDown(const std::vector<Ref<Tile>>& boxes) { return {boxes.rbegin(), boxes.rend()}; }

}  // namespace

int ParentBox::RemoveTiles(Tile& tile, int count, bool isKaboom) {
  Log::Info("----------------set position--------------------------");
  TowerFour& tower = *GetObject().GetInParents<TowerFour>();
  if (isKaboom) return tower.DeactivateObjectWithTileCollide(count, *GetObject().GetInParents<L_Shape>());
  tower.Remove(tile);
  GetObject().SetLocalY(GetObject().LocalPosition().y - heightBox);
  return 1;
}

void TowerFour::Build(const std::vector<MaterialPtr>& colors) {
  SetBoxColor(colors);
  GetObject().SetLocalY(SunkHeight());
  BoxParentUpEffect(false);
}

void TowerFour::SetBoxColor(const std::vector<MaterialPtr>& colors) {
  const int boxesPerArm = static_cast<int>(colors.size()) / kTotalLshape;
  for (int place = 0; place < kTotalLshape; ++place) {
    L_Shape& arm = armTemplate.Instantiate(meshRendererCylinder->GetObject());
    arm.GetObject().SetLocalEuler({0, static_cast<float>(place * kArmDegrees), 0});
    ParentBox& holder = *arm.parentBox;
    holder.heightBox = GetHeight(*boxTemplate->meshRenderer);
    for (int level = 0; level < boxesPerArm; ++level) {
      Tile& box = boxTemplate.Instantiate(holder.GetObject());
      box.GetObject().SetLocalY(kBottomBoxHeight + static_cast<float>(level) * holder.heightBox);
      Deal(box, colors[boxList.size()], holder);
      arm.boxList.emplace_back(box);
    }
    lShapesList.emplace_back(arm);
  }
}

int TowerFour::DeactivateObjectWithTileCollide(int count, const L_Shape& arm) {
  const auto armNumber = std::ranges::find(lShapesList, &arm, &Ref<L_Shape>::Get) - lShapesList.begin();
  Log::Info("********DeactivateObjectWithTileCollide***********{}", armNumber);
  const int removed = Blast(TopDown(arm.boxList), count);
  return removed + DeactivateObject(count - removed);
}

int TowerFour::DeactivateObject(int count) {
  Log::Info("********DeactivateObject***********");
  return Blast(TopDown(boxList), count);
}

int TowerFour::KaboomOnCylinder() { return DeactivateObject(Tuning().powerUpsExtraPoint); }

void TowerFour::OnHit(Ball&, Tile&, int) {
  Log::Info("*************OnCollideBall***************");
  CheckBallMaterial();
}

void TowerFour::CylinderCollideBall(Ball& ball, int) {
  // A plain ball that missed the boxes is followed by another colour, if an arm offers one.
  for (const Ref<L_Shape>& arm : lShapesList) {
    const Tile* lowest = FirstStanding(arm->boxList);
    if (!ball.isPowerUps && lowest != nullptr && lowest->GetColor() != ball.GetBallMaterial()) {
      return CorrectQueue(lowest->GetColor());
    }
  }
  CheckBallMaterial();
}

float TowerFour::StandingHeight() const {
  // Its foot is at world height 0 on either kind of base.
  const float foot = -GetObject().Parent()->Position().y;
  return FirstStanding(boxList) != nullptr ? foot : foot - GetHeight(*meshRendererCylinder);
}

float TowerFour::SunkHeight() const {
  return StandingHeight() - GetHeight(*meshRendererCylinder) - GetHeight(*meshRendererCoin);
}

void TowerFour::BoxParentUpEffect(bool isContinue) {
  motion_.Stop();
  motion_ = StartRoutine(Rise(isContinue));
}

Routine TowerFour::Rise(bool isContinue) {
  co_await MoveToHeight(GetObject(), StandingHeight(), riseCurve);
  SpinAsSubLevel();
  GetBase().ringsHandler->MoveUp(isContinue);
}

void TowerFour::OnFailure(Tile*) {
  motion_.Stop();
  motion_ = StartRoutine(MoveToHeight(GetObject(), SunkHeight(), sinkCurve));
}

void TowerFour::OnContinue() {
  ReCreatingTilesAndBallMat();
  BoxParentUpEffect(true);
}

void TowerFour::OnTilesCleared() { GetObject().SetLocalY(StandingHeight()); }

}  // namespace orbitra
