#include "play/effects/PowerUpsBurstEffect.h"

#include "core/data/GameConstants.h"
#include "core/services/AudioManager.h"
#include "play/balls/Ball.h"
#include "play/levels/LevelController.h"
#include "play/towers/Tile.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

constexpr float kBlastSeconds = 2;

}  // namespace

void PowerUpsBurstEffect::OnEnable() {
  Listen(Tile::OnCollideBall, [this](Ball& ball, Tile& tile, int) { BlastIfKaboom(ball, tile.baseIndex); });
  Listen(Cylinder::OnCollideBall, [this](Ball& ball, int) { BlastIfKaboom(ball, ball.index); });

  const auto endGlow = [this] { powerUpShowTimeEffect->SetActive(false); };
  Listen(UIGame::OnSlowTimerStart, [this](int subLevel) {
    if (subLevel == BaseIndex()) powerUpShowTimeEffect->SetActive(true);
  });
  Listen(UIGame::OnSlowTimerStop, endGlow);
  Listen(Ball::OnCollideRing, endGlow);
  Listen(LevelController::OnTileCollisionCompleted, [this, endGlow](int baseIndex) {
    if (baseIndex == BaseIndex()) endGlow();
  });
}

void PowerUpsBurstEffect::OnDisable() {
  StopListening();
  powerUpsKaboomEffect->SetActive(false);
}

void PowerUpsBurstEffect::BlastIfKaboom(const Ball& ball, int baseIndex) {
  if (!ball.isPowerUps || baseIndex != BaseIndex()) return;
  blast_.Stop();
  powerUpsKaboomEffect->SetActive(false);
  blast_ = StartRoutine(Blast(ball.GetObject().Position() + kUp * GameConstants::baseHeight));
}

Routine PowerUpsBurstEffect::Blast(Vec3 position) {
  PlaySound(SoundType::BombBlast);
  powerUpsKaboomEffect->SetPosition(position);
  powerUpsKaboomEffect->SetActive(true);
  co_await Seconds{kBlastSeconds};
  powerUpsKaboomEffect->SetActive(false);
}

}  // namespace orbitra
