/*
 * Chooses the ring layout for a base's sub-level, sets up its rings, and changes their direction
 * at random intervals during play. `RingPartitionHandler` keeps at most one layout on, in
 * `current_`, and passes it the first tile's colour; that `RingParition` then switches on one ring
 * or two, colours them and scales them. Layouts and sizes are both looked up by a number less
 * `kFewestColors`, so the sub-level's numbers must lie within both lists.
 */
#include "play/rings/RingPartitionHandler.h"

#include <array>

#include "core/data/GameConstants.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/rings/StaticRotateRing.h"

namespace orbitra {
namespace {

constexpr int kMinRingRotationTime = 2;
// `GetRandomNumber` leaves its limit out, so a wait lasts 2, 3, 4 or 5 seconds.
constexpr int kMaxRingRotationTime = 6;

struct RingSizes {
  float singleWidth;
  float singleHeight;
  float outerWidth;
  float innerWidth;
};

/// From two colours up: the more colours, the wider the ring, so that a segment stays wide enough to hit.
constexpr std::array<RingSizes, 4> kRingSizes{
    {{1, 0.9f, 1, 0.8f}, {1.1f, 0.9f, 1.1f, 0.9f}, {1.15f, 1, 1.2f, 1}, {1.2f, 1, 1.2f, 1}}};
// Both rings of a pair take this height, whatever the number of colours.
constexpr float kDoubleRingHeight = 0.9f;

}  // namespace

void RingParition::SelectRing(const MaterialPtr& firstTile) {
  const bool isDouble = SubLevelAt(BaseIndex()).ring_type == RingType::DOUBLE;
  // All rings go off first, or the inner ring of an earlier double sub-level would stay on in a
  // single one.
  ResetStaticRing();
  for (const Ref<StaticRotateRing>& ring : staticRotateRings) {
    if (ring->isInnerRing && !isDouble) continue;
    ring->SetActive(true);
    ring->SetColor();
    // Comes after the colouring, because it compares the first segment's colour with the tile's.
    ring->StartTutorial(firstTile);
  }
  SetScale();
}

void RingParition::ResetStaticRing() const {
  for (const Ref<StaticRotateRing>& ring : staticRotateRings) ring->SetActive(false);
}

void RingParition::SetScale() const {
  const SubLevels& subLevel = SubLevelAt(BaseIndex());
  // A circular level takes the first row whatever its colours. On a path, 4 colours take the third
  // row, so a single ring is 1.15 wide and 1 high.
  const RingSizes& sizes = kRingSizes.at(IsCircularLevel() ? 0 : subLevel.no_of_colors - kFewestColors);
  for (const Ref<StaticRotateRing>& ring : staticRotateRings) {
    const bool isSingle = subLevel.ring_type == RingType::SINGLE;
    const float width = ring->isInnerRing ? sizes.innerWidth : isSingle ? sizes.singleWidth : sizes.outerWidth;
    SetRingSize(*ring, {width, isSingle ? sizes.singleHeight : kDoubleRingHeight, width});
  }
}

void RingParition::SetRingSize(StaticRotateRing& ring, Vec3 scale) { ring.GetObject().SetLocalScale(scale); }

void RingParition::ResetMeshColliders(bool enabled) const {
  for (const Ref<StaticRotateRing>& ring : staticRotateRings) ring->ResetMeshColliders(enabled);
}

void RingParition::SetDirection(bool clockwise) const {
  const SubLevels& subLevel = SubLevelAt(BaseIndex());
  for (const Ref<StaticRotateRing>& ring : staticRotateRings) {
    // `ClockwiseDirection` overrules the draw. A change then keeps the sense and can only alter
    // the speed, by a step if `speed_in_runtime` is set.
    if (ring->IsRunning())
      ring->ResetDirectionAndSpeed(subLevel.ClockwiseDirection || clockwise, subLevel.speed_in_runtime);
  }
}

void RingParition::OnFrame(float frameSeconds) {
  // The countdown stands still while play is off, so the wait goes on from where it was.
  if (!GameConstants::isIngame) return;
  time -= frameSeconds;
  if (time > 0) return;
  DrawTime();
  // The draw is 0 or 1, so the same sense can come up twice running.
  SetDirection(GetRandomNumber(0, 2) == 1);
}

void RingParition::DrawTime() {
  time = static_cast<float>(GetRandomNumber(kMinRingRotationTime, kMaxRingRotationTime));
}

void RingPartitionHandler::SelectRing(const MaterialPtr& firstTile) {
  GetBase().ringsHandler->counter = 0;
  ResetRingPartition();
  const SubLevels& subLevel = SubLevelAt(BaseIndex());
  // `current_` stays empty here, which makes `ResetColliders` do nothing in a sub-level without
  // rings.
  if (subLevel.ringOff) return;
  // A `ring_partition` of 0 stands for the layout whose number equals the count of colours.
  CreateNoPartition(subLevel.ring_partition != 0 ? subLevel.ring_partition : subLevel.no_of_colors, firstTile);
}

void RingPartitionHandler::CreateNoPartition(int layoutNumber, const MaterialPtr& firstTile) {
  ResetRingPartition();
  current_ = ringParitions.at(layoutNumber - kFewestColors);
  current_->SetActive(true);
  current_->SelectRing(firstTile);
}

void RingPartitionHandler::ResetColliders(bool enabled) const {
  if (current_) current_->ResetMeshColliders(enabled);
}

void RingPartitionHandler::ResetRingPartition() {
  if (current_) current_->SetActive(false);
  current_ = nullptr;
}

}  // namespace orbitra
