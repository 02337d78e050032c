/*
 * Shows two effects of a base, the kaboom blast and the slow-time glow, in answer to events of
 * balls, tiles, cylinders and the HUD. Both kinds of ball hit end in `BlastIfKaboom`, which picks
 * out power-up balls on this base and runs `Blast` as a timed routine. The glow has no timer here:
 * it is switched on and off purely by events.
 */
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
  Listen(Tile::OnCollideBall, [this](Ball& ball, Tile& tile, int) { OnTileCollideBall(ball, tile); });
  Listen(Cylinder::OnCollideBall, [this](Ball& ball, int) { CylinderCollideWithBall(ball); });

  Listen(UIGame::OnSlowTimerStart, [this](int subLevel) {
    if (subLevel == BaseIndex()) powerUpShowTimeEffect->SetActive(true);
  });
  Listen(UIGame::OnSlowTimerStop, &PowerUpsBurstEffect::OnSlowTimerStop);
  Listen(Ball::OnCollideRing, &PowerUpsBurstEffect::BallCollideRing);
  Listen(LevelController::OnTileCollisionCompleted, [this](int baseIndex) {
    if (baseIndex == BaseIndex()) powerUpShowTimeEffect->SetActive(false);
  });
}

void PowerUpsBurstEffect::OnDisable() {
  StopListening();
  ResetPowerUpsEffect();
}

void PowerUpsBurstEffect::OnTileCollideBall(const Ball& ball, const Tile& tile) { BlastIfKaboom(ball, tile.baseIndex); }

// No tile is involved in this hit, so the ball's own index names the base.
void PowerUpsBurstEffect::CylinderCollideWithBall(const Ball& ball) { BlastIfKaboom(ball, ball.index); }

void PowerUpsBurstEffect::OnSlowTimerStop() const { powerUpShowTimeEffect->SetActive(false); }

void PowerUpsBurstEffect::ResetPowerUpsEffect() const { powerUpsKaboomEffect->SetActive(false); }

void PowerUpsBurstEffect::BlastIfKaboom(const Ball& ball, int baseIndex) {
  if (!ball.isPowerUps || baseIndex != BaseIndex()) return;
  blast_.Stop();
  // Stopping the old routine also drops its final hide, so the object is switched off here and the
  // new blast starts from a hidden state.
  powerUpsKaboomEffect->SetActive(false);
  // The position is worked out now and handed over by value, so the routine never needs the ball
  // again.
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
