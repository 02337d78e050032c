#include "play/balls/CannonHandler.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameConstants.h"
#include "core/states/CGameFSM.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "play/balls/BallPool.h"
#include "play/balls/Cannon.h"
#include "play/effects/GameOverAnim.h"
#include "play/levels/BaseHandler.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelInPlay.h"
#include "play/levels/PlayBase.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/Tile.h"
#include "screens/results/UIGameOver.h"

namespace orbitra {
namespace {

/// A waypoint counts as reached from this near.
constexpr float kMinDistance = 0.1f;

/// The share of the screen's height, from its top, that the top bar and its margin cover; a tower's top stays below.
constexpr float kTopBarShare = 0.11f;
/// The widest that a tall tower may make the path's view, and how fast the view widens or narrows to its need.
constexpr float kWidestPathFieldOfView = 56;
constexpr float kDegreesPerSecond = 24;

/// Above the middle of the top tile: the rest of that tile, and the gift box on it with its bow.
constexpr float kAboveTopTile = 0.34f;

/// The highest point of the tower on the base in play.
float TowerTop(const PlayBase& base) {
  float top = base.GetObject().Position().y;
  for (const Tile* tile : base.GetObject().GetAllInChildren<Tile>()) {
    if (tile->GetObject().IsActive()) top = std::max(top, tile->GetObject().Position().y);
  }
  return top + kAboveTopTile;
}

/// The horizontal field at which `point` shows just below the top bar, seen from where the camera stands.
float FieldToShow(const Camera& camera, Vec3 point) {
  const Vec3 onScreen = camera.ToScreen(point);
  if (onScreen.z <= 0) return 0;
  const Vec2 pixels = camera.PixelSize();
  const float aboveMiddle = (onScreen.y / pixels.y * 2 - 1) * camera.HalfExtent().y;
  const float allowed = (1 - 2 * kTopBarShare) * pixels.y / pixels.x;
  return 2 * Degrees(std::atan(aboveMiddle / allowed));
}
constexpr float kIntroSeconds = 2;

const Base& BaseOfPath(int index) { return *InGameHandler::Get().baseHandler->baseList.at(index); }

}  // namespace

Vec3 CannonHandler::GetBallStartPosition() const { return selectedCannon->ballPosition->Position(); }

void CannonHandler::OnEnable() {
  SetStartos();
  SelecedCannon();
  SetCannonPowerUpData();
  cBallHandler->SetActive(IsCircularLevel());

  Listen(LevelController::OnSubLevelCompleted, &CannonHandler::SetPath);
  Listen(GameOverBallEffect::OnGameOver, [this] { ResetCannons(false); });
  // The cannon's own power-ups are not handed out again.
  Listen(UIGameOver::OnContinue, &CannonHandler::SelecedCannon);
}

void CannonHandler::OnDisable() {
  StopListening();
  ResetCannons(false);
  cBallHandler->SetActive(false);
}

void CannonHandler::SetStartos() {
  if (!IsCircularLevel()) GetObject().SetPosition(BaseOfPath(0).paths[Base::kFiringSpot]->Position());
  GetObject().SetLocalEuler({});
  outsideBox->SetActive(!IsCircularLevel());
}

void CannonHandler::SelecedCannon() {
  int id = CGameFSM::Instance().m_playerData.m_propID;
  if (id < 0 || id >= std::ssize(cannonModels)) {
    // A cannon without a model of its own leaves the one shown before; the very first falls back to the first model.
    if (selectedCannon) return selectedCannon->SetActive(true);
    id = 0;
  }
  if (selectedCannon && selectedCannon->ID == id) return selectedCannon->SetActive(true);
  if (selectedCannon) selectedCannon->GetObject().Destroy();
  const auto made =
      std::ranges::find_if(cannonList, [id](const Ref<Cannon>& cannon) { return cannon && cannon->ID == id; });
  if (made == cannonList.end()) {
    selectedCannon = cannonModels.at(id).Instantiate(*modelHolder);
    return;
  }
  selectedCannon = *made;
  cannonList.erase(made);
  selectedCannon->SetActive(true);
}

void CannonHandler::ResetCannons(bool shown) const { selectedCannon->SetActive(shown); }

std::string CannonHandler::GetThumbnailSprite(int id) { return CGameFSM::Instance().GetThumbnailSprite(id); }

std::string CannonHandler::GetPropNameSprite(int id) { return CGameFSM::Instance().GetPropNameSprite(id); }

void CannonHandler::AddCannon(int id) {
  if (id < 0 || id >= std::ssize(cannonModels)) return;
  const auto isMade = [id](const Ref<Cannon>& cannon) { return cannon && cannon->ID == id; };
  if ((selectedCannon && selectedCannon->ID == id) || std::ranges::any_of(cannonList, isMade)) return;
  Cannon& model = cannonModels.at(id).Instantiate(*modelHolder);
  model.SetActive(false);
  cannonList.emplace_back(model);
}

void CannonHandler::SetCannonPowerUpData() const {
  const CGameFSM& fsm = CGameFSM::Instance();
  GameConstants::propKaboom = 0;
  GameConstants::propSlowTime = 0;
  // Should the catalogue list the cannon twice, its last entry holds.
  for (const CCannonItem& cannon : fsm.m_AllCannonData.cannonItemList) {
    if (cannon.ID != fsm.m_playerData.m_propID) continue;
    GameConstants::propKaboom = cannon.noOfKaboom;
    GameConstants::propSlowTime = cannon.noOfSlowTime;
  }
}

void CannonHandler::SetPath() {
  tempcurrlevel = GameConstants::currSubLevel;
  // From the last waypoint of the base before, over the first of the next, to its firing spot.
  MoveCannon(Base::kWaypointCount * (tempcurrlevel - 1) + Base::kExit,
             Base::kWaypointCount * tempcurrlevel + Base::kFiringSpot + 1);
}

void CannonHandler::MoveObject() { MoveCannon(currentIndex, targetIndex); }

void CannonHandler::MoveCannon(int first, int end) {
  walk_.Stop();
  if (GameConstants::currSubLevel == 0) return RingsHandler::OnSubLevelStarted.Raise(0);
  walk_ = StartRoutine(Walk(first, end));
}

Routine CannonHandler::Walk(int first, int end) {
  const std::vector<Ref<Object>>& waypoints = InGameHandler::Get().baseHandler->cannonPaths;
  for (int waypoint = first; waypoint < end; ++waypoint) co_await WalkTo(waypoints.at(waypoint)->Position());
  GetObject().SetEuler({0, BaseOfPath(tempcurrlevel).GetObject().Euler().y, 0});
  InGameHandler::Get().baseHandler->LevelStart();
}

Routine CannonHandler::WalkTo(Vec3 destination) {
  Object& rig = GetObject();
  while (glm::distance(rig.Position(), destination) > kMinDistance) {
    const float seconds = Engine::Get().FrameSeconds();
    const Quat heading = LookRotation(destination - rig.Position());
    rig.SetPosition(MoveTowards(rig.Position(), destination, seconds * Tuning().moveSpeedOfCannon));
    rig.SetRotation(Slerp(rig.Rotation(), heading, seconds * Tuning().rotSpeedOfCannon));
    co_await NextFrame{};
  }
  // It stays a frame at each waypoint.
  co_await NextFrame{};
}

void PlayerCamera::OnLateFrame(float frameSeconds) {
  const PlayBase* base = InGameHandler::Get().CurrentBase();
  if (IsCircularLevel() || base == nullptr) return;
  Camera& camera = GetObject().Require<Camera>();
  const Vec3 axis = base->GetObject().Position();
  const float needed = FieldToShow(camera, {axis.x, TowerTop(*base), axis.z});
  stageFieldOfView_ = std::clamp(needed, stageFieldOfView_, kWidestPathFieldOfView);
  const float step = frameSeconds * kDegreesPerSecond;
  camera.fieldOfView = std::clamp(stageFieldOfView_, camera.fieldOfView - step, camera.fieldOfView + step);
}

void PlayerCamera::OnEnable() {
  Object& camera = GetObject();
  camera.Require<Camera>().fieldOfView = IsCircularLevel() ? islandFieldOfView : pathFieldOfView;
  stageFieldOfView_ = pathFieldOfView;
  Listen(RingsHandler::OnSubLevelStarted, [this](int) { stageFieldOfView_ = pathFieldOfView; });
  if (!IsCircularLevel()) return SetCameraMove();
  camera.SetPosition(cameraIslandPos->Position());
  camera.SetRotation(cameraIslandPos->Rotation());
}

void PlayerCamera::SetCameraMove() {
  GetObject().SetPosition(cameraStartPos->Position());
  GetObject().SetRotation(cameraStartPos->Rotation());
  CameraMove();
}

void PlayerCamera::CameraMove() {
  TweenRotation(GetObject(), cameraEndPos->Euler(), {.seconds = kIntroSeconds, .ease = Ease::InOutSine});
  TweenPosition(GetObject(), cameraEndPos->Position(),
                {kIntroSeconds, Ease::InOutSine, {this, &PlayerCamera::ReachToPosition}});
}

void PlayerCamera::ReachToPosition() { cannonHandler->SetPath(); }

}  // namespace orbitra
