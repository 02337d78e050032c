#include "drive/IslandWatch.h"

#include <algorithm>

#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "play/balls/BallPool.h"
#include "play/levels/CBaseRotation.h"
#include "play/levels/GameManager.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/PlayBase.h"

namespace orbitra::drive {
namespace {

/// A person's sense of a few seconds is about this share off: the turn is expected that much early, and given up for
/// once the pause has lasted that much longer than those seen.
constexpr double kSenseOfTimeError = 0.1;

}  // namespace

void IslandWatch::Look(double now) {
  const PlayBase* base = GameManager::instance ? InGameHandler::Get().CurrentBase() : nullptr;
  const CBaseRotation* island = base != nullptr ? base->GetObject().GetInParents<CBaseRotation>() : nullptr;
  if (island == nullptr) {
    *this = {};
    return;
  }
  now_ = now;
  // The island moves in physics steps, which some frames have none of, so it is its turn that is seen.
  const bool isMoving = island->IsTurning();

  const bool isOpen =
      GameConstants::isIngame && CUIManager::Instance().IsPageOn(EUIPageId::UIGame) && base->FiringPool().isBallEnable;
  if (isMoving && restSince_) stay_ = std::max(stay_.value_or(0), now - *restSince_);
  const bool isRest = !isMoving && isOpen;
  // A rest that was already on at the first look is not seen whole.
  if (!isRest) {
    restSince_.reset();
  } else if (!restSince_ && wasOtherwise_) {
    restSince_ = now;
  }
  wasOtherwise_ = !isRest;
}

bool IslandWatch::ExpectsTurnWithin(float seconds) const {
  if (!stay_ || !restSince_) return false;
  // An island that stays at its last base waits for its coin.
  const double rested = now_ - *restSince_;
  return rested < *stay_ * (1 + kSenseOfTimeError) && rested + seconds > *stay_ * (1 - kSenseOfTimeError);
}

}  // namespace orbitra::drive
