#include "play/rings/RingPartitionHandler.h"

#include <array>

#include "core/data/GameConstants.h"
#include "platform/scene/Engine.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/rings/StaticRotateRing.h"

namespace orbitra {
namespace {

constexpr int kMinRingRotationTime = 2;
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
constexpr float kDoubleRingHeight = 0.9f;

}  // namespace

void RingParition::SelectRing(const MaterialPtr& firstTile) {
  const bool isDouble = SubLevelAt(BaseIndex()).ring_type == RingType::DOUBLE;
  for (const Ref<StaticRotateRing>& ring : staticRotateRings) {
    ring->SetActive(false);
    if (ring->isInnerRing && !isDouble) continue;
    ring->SetActive(true);
    ring->SetColor();
    ring->StartTutorial(firstTile);
  }
  SetScale();
}

void RingParition::SetScale() const {
  const SubLevels& subLevel = SubLevelAt(BaseIndex());
  const RingSizes& sizes = kRingSizes.at(IsCircularLevel() ? 0 : subLevel.no_of_colors - kFewestColors);
  for (const Ref<StaticRotateRing>& ring : staticRotateRings) {
    const bool isSingle = subLevel.ring_type == RingType::SINGLE;
    const float width = ring->isInnerRing ? sizes.innerWidth : isSingle ? sizes.singleWidth : sizes.outerWidth;
    ring->GetObject().SetLocalScale({width, isSingle ? sizes.singleHeight : kDoubleRingHeight, width});
  }
}

void RingParition::ResetMeshColliders(bool enabled) const {
  for (const Ref<StaticRotateRing>& ring : staticRotateRings) ring->ResetMeshColliders(enabled);
}

void RingParition::SetDirection(bool clockwise) const {
  const SubLevels& subLevel = SubLevelAt(BaseIndex());
  for (const Ref<StaticRotateRing>& ring : staticRotateRings) {
    if (ring->IsRunning())
      ring->ResetDirectionAndSpeed(subLevel.ClockwiseDirection || clockwise, subLevel.speed_in_runtime);
  }
}

void RingParition::OnFrame(float frameSeconds) {
  if (!GameConstants::isIngame) return;
  time -= frameSeconds;
  if (time > 0) return;
  DrawTime();
  SetDirection(Engine::Get().random.Range(0, 2) == 1);
}

void RingParition::DrawTime() {
  time = static_cast<float>(Engine::Get().random.Range(kMinRingRotationTime, kMaxRingRotationTime));
}

void RingPartitionHandler::SelectRing(const MaterialPtr& firstTile) {
  GetBase().ringsHandler->counter = 0;
  ResetRingPartition();
  const SubLevels& subLevel = SubLevelAt(BaseIndex());
  if (subLevel.ringOff) return;
  const int layout = subLevel.ring_partition != 0 ? subLevel.ring_partition : subLevel.no_of_colors;
  current_ = ringParitions.at(layout - kFewestColors);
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
