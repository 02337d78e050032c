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
  if (isKaboom) return GetObject().GetInParents<L_Shape>()->OnEnablePowerUps(count);
  GetObject().GetInParents<TowerFour>()->Remove(tile);
  GetObject().SetLocalY(GetObject().LocalPosition().y - heightBox);
  return 1;
}

void L_Shape::Loadreferences(const Template<Tile>& boxTemplate, int boxes) {
  parentBox->heightBox = GetHeight(*boxTemplate->meshRenderer);
  for (int level = 0; level < boxes; ++level) {
    Tile& box = boxTemplate.Instantiate(parentBox->GetObject());
    box.GetObject().SetLocalY(kBottomBoxHeight + static_cast<float>(level) * parentBox->heightBox);
    boxList.emplace_back(box);
  }
}

int L_Shape::OnEnablePowerUps(int count) const {
  return GetObject().GetInParents<TowerFour>()->DeactivateObjectWithTileCollide(count, *this);
}

void TowerFour::Build(const std::vector<MaterialPtr>& colors) {
  SetBoxColor(colors);
  GetObject().SetLocalY(SunkHeight());
  BoxParentUpEffect(false);
}

void TowerFour::SetBoxColor(const std::vector<MaterialPtr>& colors) {
  const int boxesPerArm = static_cast<int>(colors.size()) / kTotalLshape;
  // The arms are made afresh for the tower's one build, at rest, so none has to be put back (`ResetLShape`).
  for (int place = 0; place < kTotalLshape; ++place) {
    L_Shape& arm = armTemplate.Instantiate(meshRendererCylinder->GetObject());
    arm.GetObject().SetLocalEuler({0, static_cast<float>(place * kArmDegrees), 0});
    arm.Loadreferences(boxTemplate, boxesPerArm);
    for (const Ref<Tile>& box : arm.boxList) Deal(*box, colors[boxList.size()], *arm.parentBox);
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
  ball.isPowerUps ? CheckBallMaterial() : BallCollideWithCyclinder(ball);
}

void TowerFour::BallCollideWithCyclinder(const Ball& ball) const {
  // A ball that missed the boxes is followed by another colour, if an arm offers one.
  for (const Ref<L_Shape>& arm : lShapesList) {
    const Tile* lowest = FirstStanding(arm->boxList);
    if (lowest == nullptr) continue;
    LogStanding(*lowest);
    if (lowest->GetColor() != ball.GetBallMaterial()) return CorrectQueue(lowest->GetColor());
  }
  CheckBallMaterial();
}

float TowerFour::StandingHeight() const {
  // Its foot is at world height 0 on either kind of base. With every box gone it stands a core lower, which brings the
  // coin within reach, and a late failure and its continue leave it there: back at its full height, the coin would be
  // out of reach for good.
  const float foot = -GetObject().Parent()->Position().y;
  return FirstStanding(boxList) != nullptr ? foot : foot - GetHeight(*meshRendererCylinder);
}

float TowerFour::SunkHeight() const {
  return StandingHeight() - GetHeight(*meshRendererCylinder) - GetHeight(*meshRendererCoin);
}

void TowerFour::BoxParentUpEffect(bool isContinue) {
  motion_.Stop();
  motion_ = StartRoutine(ParentEffect(StandingHeight(), riseCurve, true, isContinue));
}

void TowerFour::BoxParentDownEffect() {
  motion_.Stop();
  motion_ = StartRoutine(ParentEffect(SunkHeight(), sinkCurve, false, false));
}

Routine TowerFour::ParentEffect(float height, Curve steps, bool isUpMove, bool isContinue) {
  co_await MoveToHeight(GetObject(), height, std::move(steps));
  if (!isUpMove) co_return;
  SpinAsSubLevel();
  GetBase().ringsHandler->MoveUp(isContinue);
}

void TowerFour::OnContinue() {
  ReCreatingTilesAndBallMat();
  BoxParentUpEffect(true);
}

void TowerFour::OnTilesCleared() { GetObject().SetLocalY(StandingHeight()); }

std::pair<int, int> TowerFour::PlaceOf(const Tile& box) const {
  for (int arm = 0; arm < std::ssize(lShapesList); ++arm) {
    const std::vector<Ref<Tile>>& boxes = lShapesList[arm]->boxList;
    const auto place = std::ranges::find(boxes, &box, &Ref<Tile>::Get);
    if (place != boxes.end()) return {arm, static_cast<int>(place - boxes.begin())};
  }
  return {-1, -1};
}

void TowerFour::LogStanding(const Tile& box) const {
  const auto [arm, place] = PlaceOf(box);
  Log::Info("i : {}  j : {} Box material : {}", arm, place, box.GetColor()->name);
}

void TowerFour::LogBlasted(const Tile& box) const {
  const auto [arm, place] = PlaceOf(box);
  Log::Info("******Disable object  t4*********{}    {}", arm, place);
}

}  // namespace orbitra
