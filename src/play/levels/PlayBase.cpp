/*
 * Sets one base up for its sub-level and then tracks what is left of it. `index` picks the
 * sub-level's record, so it has to be set before anything is built or counted. Building goes from
 * the rings to the colour queue, the tower and the tile label. During play the base counts coin
 * hits until the tuned number is reached, and then raises its event.
 */
#include "play/levels/PlayBase.h"

#include <algorithm>
#include <optional>

#include "core/services/AudioManager.h"
#include "platform/base/Log.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Widgets.h"
#include "play/balls/Ball.h"
#include "play/balls/BallController.h"
#include "play/balls/CannonHandler.h"
#include "play/effects/GameOverAnim.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingPartitionHandler.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/TowerHandler.h"

namespace orbitra {

void PlayBase::OnEnable() { Listen(Ball::OnCollideCoin, &PlayBase::OnCollideCoin); }

void PlayBase::SetIndex(int baseIndex) {
  index = baseIndex;
  tileCounterLabel->SetActive(false);
}

void PlayBase::ResetScript(bool shown) {
  ballController->SetActive(shown);
  towerHandler->SetActive(shown);
  ringsHandler->SetActive(shown);
  gameOverAnim->SetActive(shown);
}

void PlayBase::BuildSubLevel(const std::vector<MaterialPtr>& colors) {
  const TowerType kind = SubLevelAt(index).tower_type;
  // Some towers raise the rings as they are built, so the rings must be chosen by then.
  ringPartitionHandler->SelectRing(colors.front());
  ballController->CreatingBalls(kind, colors);
  towerHandler->SelectTower(kind, colors);
  // Nothing is removed yet, so this stores the full count and brings back the label that
  // `SetIndex` hid.
  SetTileCounterText(0);
}

void PlayBase::WidenDisc(int colors) const {
  std::optional<float> width;
  switch (colors) {
    case 2:
      width = 1.0f;
      break;
    case 3:
      width = 1.1f;
      break;
    case 4:
    case 5:
      width = 1.2f;
      break;
    default:
      break;
  }
  if (width) baseObject->GetObject().SetLocalScale({*width, 1, *width});
}

void PlayBase::SetTileCounterText(int removedTiles) {
  // Of 12 tiles with 5 removed, 7 remain. A count of removed tiles above the total is held at 0,
  // which also hides the label.
  remainingTiles = std::max(0, SubLevelAt(index).no_of_tiles - removedTiles);
  txtTileCounter->SetNumber(remainingTiles);
  tileCounterLabel->SetActive(remainingTiles > 0);
}

BallPool& PlayBase::FiringPool() const {
  if (IsCircularLevel()) return *InGameHandler::Get().cannonHandler->cBallHandler;
  return *ballController;
}

void PlayBase::OnCollideCoin(Ball& ball, Object& coin) {
  // The event is shared by the bases, so a ball with another index must not add to this base's
  // count.
  if (ball.index != index) return;
  coinHitEffect->GetObject().SetPosition(coin.Position());
  coinHitEffect->Play();
  ++m_BallToCoinCollideCounter;
  if (IsCircularLevel()) {
    Log::Info("index : {}  ball counter : {} coin length {}", index, m_BallToCoinCollideCounter,
              Tuning().coinsCollistionLength);
  }
  if (m_BallToCoinCollideCounter < Tuning().coinsCollistionLength) return;
  // With a `coinsCollistionLength` of 3, two hits return above and the third gets here. The
  // counter is cleared before the event goes out, so listeners find the base ready for its next
  // coin.
  m_BallToCoinCollideCounter = 0;
  Log::Info("--------Sub Level Complete-----------");
  coin.SetActive(false);
  PlaySound(SoundType::ParticleEffect);
  OnCollectCoin.Raise();
}

}  // namespace orbitra
