/*
 * Colours one ring's segments and turns it, through `OnFrame` in ordinary play and through the
 * `Rotate` routine in the aim lesson. `isTutorialOn` keeps `OnFrame` from turning the ring during
 * the lesson. `SetSpeed` picks the base speed, `ResetDirectionAndSpeed` adds the sign and the
 * slowing, and `DegreesPerSecond` turns the outcome into the rate that both ways of turning use.
 * Events for slow time, failed shots, continues and the lesson switch the ring between these
 * modes.
 */
#include "play/rings/StaticRotateRing.h"

#include <algorithm>
#include <cmath>

#include "core/data/GameConstants.h"
#include "core/states/CGameFSM.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "play/balls/Ball.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "screens/hud/CFTUEPage.h"
#include "screens/hud/UIGame.h"
#include "screens/results/UIGameOver.h"

namespace orbitra {
namespace {

constexpr float kFullTurn = 360;
/// The hint shows while the tutorial's ring is within this many degrees of where it began.
constexpr float kHintDegrees = 80;

void ShowHint(bool shown) {
  shown ? CFTUEPage::Show(FTUEState::GAME_PLAY_STATE) : CGameFSM::Instance().CheckFTUEState(false);
  UIGame::Find()->SetAlfaBGImage(shown);
}

}  // namespace

const MaterialPtr& RingCurve::GetColor() const { return mRCurve->GetMaterial(); }

std::vector<MaterialPtr> StaticRotateRing::GetRingMaterial() const {
  const std::vector<MaterialPtr>& palette = InGameHandler::Get().materials;
  const SubLevels& subLevel = SubLevelAt(BaseIndex());
  // Without `s_col` the ring takes the shared palette in its own order.
  if (!subLevel.s_col) return palette;

  std::vector<MaterialPtr> colors;
  for (const int index : subLevel.colors) {
    // The list may name a colour more than once, but the ring needs it once, in order of first
    // appearance: 2, 0, 2, 1 gives 2, 0, 1.
    if (std::ranges::count(colors, palette.at(index)) == 0) colors.push_back(palette.at(index));
  }
  // One colour alone would leave no wrong segment to hit, so a second joins it: palette entry 1 if
  // the only colour is entry 0, and entry 0 otherwise.
  if (colors.size() == 1) colors.push_back(colors.front() == palette.at(0) ? palette.at(1) : palette.at(0));
  return colors;
}

void StaticRotateRing::SetColor() {
  const SubLevels& subLevel = SubLevelAt(BaseIndex());
  const std::vector<MaterialPtr> colors = GetRingMaterial();
  const int count = subLevel.no_of_colors;
  const bool isOwnLayout = subLevel.ring_partition == 0 || subLevel.ring_partition == count;
  // On its own layout each colour has one stretch of the ring; on any other the colours take turns.
  const int stretch = isOwnLayout ? static_cast<int>(ringCurves.size()) / count : 1;
  for (int place = 0; const Ref<RingCurve>& segment : ringCurves) {
    // With 12 segments, 3 colours and a stretch of 4, places 0 to 3 take the first colour, 4 to 7
    // the second and 8 to 11 the third. With a stretch of 1 the colours run first, second, third,
    // first and so on.
    segment->mRCurve->SetMaterial(colors.at(place++ / stretch % count));
  }
  // Has to wait until the whole ring is coloured, since each post depends on the segments on both
  // its sides.
  SetEdgeColliders();
}

void StaticRotateRing::SetEdgeColliders() const {
  for (std::size_t place = 0; place < ringCurves.size(); ++place) {
    // The remainder makes the first segment the neighbour of the last, so the seam gets its post
    // by the same rule.
    const RingCurve& next = *ringCurves[(place + 1) % ringCurves.size()];
    ringCurves[place]->edge->SetActive(ringCurves[place]->GetColor() != next.GetColor());
  }
}

void StaticRotateRing::ResetMeshColliders(bool enabled) const {
  for (const Ref<RingCurve>& segment : ringCurves) segment->meshCollider->SetEnabled(enabled);
}

void StaticRotateRing::OnEnable() {
  SetSpeed(0);
  Listen(UIGame::OnSlowTimerStart, [this] {
    // Set before the call below, which reads it to choose the slowed speed. Passing `dir` keeps
    // the ring turning the way it was.
    isSlowTimeOn = true;
    ResetDirectionAndSpeed(dir, SubLevelAt(BaseIndex()).speed_in_runtime);
  });
  Listen(UIGame::OnSlowTimerStop, [this] {
    isSlowTimeOn = false;
    // Brings back an unslowed speed without moving the step index on, and leaves the ring in the
    // positive sense.
    SetSpeed(m_RindSpeedIndex);
  });
  Listen(RingsHandler::OnSubLevelStarted, [this] {
    if (!IsAimLesson()) return;
    tutorialTurn_.Stop();
    tutorialTurn_ = StartRoutine(Rotate());
  });
  Listen(Ball::OnBallHitFTUE, [this] {
    // As long as the lesson is still on, a hit changes nothing here. Once it is over, the routine
    // stops and `OnFrame` carries on from the angle it left.
    if (IsAimLesson()) return;
    isTutorialOn = false;
    tutorialTurn_.Stop();
  });
  Listen(Ball::OnCollideRing, &StaticRotateRing::BallCollideRing);
  Listen(UIGameOver::OnContinue, [this](int baseIndex) {
    if (baseIndex == BaseIndex()) SetSpeed(0);
  });
}

void StaticRotateRing::BallCollideRing() {
  // The exchange clears the flag and tells whether it was set, so a failed shot outside slow time
  // leaves speed and sense alone.
  if (std::exchange(isSlowTimeOn, false)) SetSpeed(0);
}

void StaticRotateRing::SetSpeed(int step) {
  const SubLevels& sub = SubLevelAt(BaseIndex());
  float stepped = isInnerRing ? sub.inner_ring_Speed_Min : sub.outer_ring_Speed_Min;
  if (step == 1) stepped = isInnerRing ? sub.inner_ring_Speed_Middle : sub.outer_ring_Speed_Middle;
  if (step == 2) stepped = isInnerRing ? sub.inner_ring_Speed_Max : sub.outer_ring_Speed_Max;
  const float plain = isInnerRing ? sub.inner_ring_Speed : sub.outer_ring_Speed;
  // A step speed of 0 counts as not given, and the plain speed is used: with a middle speed of 0
  // and a plain one of 60, step 1 gives 60.
  rotationSpeed = baseSpeed_ = stepped != 0 ? stepped : plain;
  // Slow time goes on in the sense that `dir` gives; left stale, it would turn the ring round under the player's aim.
  dir = true;
}

void StaticRotateRing::ResetDirectionAndSpeed(bool direction, bool takesSpeedStep) {
  // The index moves on after use, so successive changes take steps 0, 1 and 2, and from the fourth
  // on the slowest speed.
  if (takesSpeedStep) SetSpeed(m_RindSpeedIndex++);
  dir = direction;
  const float speed = isSlowTimeOn ? GetSlowSpeed(baseSpeed_) : baseSpeed_;
  // With a base speed of 60 and a `slowSpeedPercentage` of 50, slow time gives 30, or -30 when
  // `dir` is false. `baseSpeed_` itself stays at 60, so slowing twice does not add up.
  rotationSpeed = dir ? speed : -speed;
}

float StaticRotateRing::GetSlowSpeed(float speed) const { return Tuning().slowSpeedPercentage * speed / 100; }

float StaticRotateRing::DegreesPerSecond() const {
  // `ringRotationSpeedFTUE` is the seconds that one lesson turn takes: 12 gives 30 degrees a
  // second. In ordinary play the sign flips, so a positive `rotationSpeed` lowers the yaw.
  return isTutorialOn ? kFullTurn / Tuning().ringRotationSpeedFTUE : -rotationSpeed;
}

void StaticRotateRing::OnFrame(float frameSeconds) {
  if (GameConstants::isIngame && !isTutorialOn) GetObject().Rotate({0, frameSeconds * DegreesPerSecond(), 0});
}

void StaticRotateRing::StartTutorial(const MaterialPtr& firstTile) {
  isTutorialOn = IsAimLesson();
  if (!isTutorialOn) return;
  // Unturned, the first colour lies on the far side.
  GetObject().SetLocalEuler({0, firstTile == ringCurves.front()->GetColor() ? kFullTurn / 2 : 0, 0});
}

Routine StaticRotateRing::Rotate() {
  const float startYaw = GetObject().LocalEuler().y;
  bool isHintShown = false;
  // `turned` is wrapped at a full turn, and `DeltaAngle` measures the shorter way round. At 350
  // the ring is thus 10 degrees from its start, and the hint shows on both sides of it.
  for (float turned = 0;; turned = Repeat(turned + Engine::Get().FrameSeconds() * DegreesPerSecond(), kFullTurn)) {
    GetObject().SetLocalEuler({0, startYaw + turned, 0});
    // The ring turns on behind the pause page; the hint must not.
    const bool isHintDue = std::abs(DeltaAngle(0, turned)) <= kHintDegrees &&
                           CGameFSM::Instance().CurrentStateEvent() == StateEvents::GAME_STATE;
    // Acts only when the answer changes, so the page and the HUD are not switched again in each
    // frame.
    if (std::exchange(isHintShown, isHintDue) != isHintDue) ShowHint(isHintDue);
    co_await NextFrame{};
  }
}

}  // namespace orbitra
