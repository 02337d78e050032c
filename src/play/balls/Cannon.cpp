/*
 * Switches the model between its loaded, firing and empty looks as play events arrive. The ball
 * pools set the colour and size of the ball in the barrel, which leaves its visibility alone: a
 * press hides it, a release shows it, and `Unload` hides it until the next sub-level starts. A
 * colour set while the finger is down therefore appears on release.
 */
#include "play/balls/Cannon.h"

#include "core/data/GameConstants.h"
#include "core/states/CGameFSM.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Animator.h"
#include "play/balls/Ball.h"
#include "play/levels/LevelController.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/Tile.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

/// This cannon hops from base to base.
constexpr int kJumpingCannon = 5;

}  // namespace

void Cannon::SetBallAnimMatAndScale(MaterialPtr color, Vec3 scale, bool isKaboom) {
  kaboomPowerupEffect->SetActive(isKaboom);
  meshBallAnim->SetMaterial(std::move(color));
  meshBallAnim->GetObject().SetLocalScale(scale);
}

void Cannon::SetBallAnim(bool shown) { meshBallAnim->SetActive(shown); }

void Cannon::PlayCannonAnimation(bool isShooting) { animatorCannon->SetFlag("IsShoot", isShooting); }

void Cannon::PlayJumpAnim(bool isJumping) { animatorCannon->SetFlag("Jump", isJumping); }

void Cannon::PlayIdleAnimation() { animatorCannon->SetTrigger("Idle"); }

void Cannon::SetGround() { plane->SetActive(CGameFSM::Instance().CurrentStateEvent() == StateEvents::STORE_STATE); }

void Cannon::OnEnable() {
  PlayIdleAnimation();
  SetGround();

  Listen(Tile::OnGameOver, &Cannon::Unload);
  Listen(Ball::OnCollideRing, &Cannon::Unload);
  Listen(LevelController::OnSubLevelCompleted, [this] {
    Unload();
    // The flag stays set during the move to the next base, and the next `OnSubLevelStarted` clears
    // it.
    if (ID == kJumpingCannon) PlayJumpAnim(true);
  });
  Listen(RingsHandler::OnSubLevelStarted, [this] {
    PlayIdleAnimation();
    SetBallAnim(true);
    PlayJumpAnim(false);
  });
  Listen(UIGame::OnClickDown, [this] {
    if (GameConstants::isIngame && !IsKaboomLesson()) SetFiring(true);
  });
  Listen(UIGame::OnClickUp, [this] {
    // After a failure the finger may still be down. Without this check, lifting it would show the
    // ball that `Unload` has just hidden.
    if (GameConstants::isIngame) SetFiring(false);
  });
}

void Cannon::OnFixedStep(float stepSeconds) {
  if (isRotate) GetObject().Rotate({0, stepSeconds * Tuning().cannonRotationSpeed, 0});
}

void Cannon::OnDisable() {
  StopListening();
  plane->SetActive(false);
}

// The recoil is stopped here as well, because the sub-level can end while the finger is still
// down.
void Cannon::Unload() {
  SetBallAnim(false);
  kaboomPowerupEffect->SetActive(false);
  PlayCannonAnimation(false);
}

void Cannon::SetFiring(bool isFiring) {
  PlayCannonAnimation(isFiring);
  SetBallAnim(!isFiring);
}

}  // namespace orbitra
