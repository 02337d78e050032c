#include "play/balls/Ball.h"

#include "core/data/GameConstants.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/services/AudioManager.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshRenderer.h"
#include "play/effects/WaterEffect.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/StaticRotateRing.h"

namespace orbitra {

void Ball::Load(MaterialPtr color, MaterialPtr look, bool isKaboom) {
  Reset();
  queuedColor_ = std::move(color);
  meshRenderer->SetMaterial(std::move(look));
  ResetPowerUps();
  if (isKaboom) EnablePowerUps();
}

void Ball::ResetPowerUps() {
  counter = 0;
  m_CylinderCounter = 0;
  crossing_ = {};
  isPowerUps = false;
}

void Ball::BallMove(Vec3 start, Vec3 impulse) {
  GetObject().SetPosition(start);
  SetActive(true);
  rb->AddImpulse(impulse);
}

const MaterialPtr& Ball::GetBallMaterial() const { return meshRenderer->GetMaterial(); }

void Ball::OnDisable() {
  isValidBall = false;
  crossing_ = {};
  if (isPowerUps) OnKaboomSpent.Raise();
}

void Ball::OnTriggerEnter(Collider& other) {
  if (other.HasTag(Tags::kRingCurve)) {
    Touch(other.GetObject().Require<RingCurve>());
  } else if (other.HasTag(Tags::kOutsideBox)) {
    OnBallOutSide.Raise(*this);
    Reset();
  } else if (other.HasTag(Tags::kWater)) {
    InGameHandler::Get().waterEffect->OnBallOutSide(*this);
    Reset();
  }
}

void Ball::OnTriggerExit(Collider& other) {
  if (!other.HasTag(Tags::kMiddleBox)) return;
  OnCollideMiddleBox.Raise(*this);
  Reset();
}

void Ball::OnCollisionEnter(Collider& other) {
  if (!other.HasTag(Tags::kGemsBox)) return;
  PlaySound(SoundType::BallCoinHit);
  OnCollideCoin.Raise(*this, other.GetObject());
  Reset();
}

void Ball::Touch(const RingCurve& segment) {
  if (isPowerUps) {
    isValidBall = true;
    return;
  }
  // A fast ball reaches the inner ring within the step in which it met the outer one, and both must count.
  if (segment.staticRotateRing->isInnerRing && !crossing_.isInnerRing) {
    if (!AfterCollision()) return;
    crossing_ = {.isInnerRing = true};
  }
  (segment.GetColor() == GetBallMaterial() ? crossing_.m_bCorrectColor : crossing_.m_bWrongColor) = true;
}

bool Ball::AfterCollision() {
  const auto [isInnerRing, metOwn, metOther, isDecided] = crossing_;
  if (isDecided || (!metOwn && !metOther)) return true;
  crossing_.isDecided = true;
  isValidBall = metOwn;

  // In the aiming lesson a miss costs nothing, unless the kaboom's lesson is done already. A ball on a border of its
  // own colour is a right crossing only: told of as a miss too, its colour would be queued again while it flies on.
  if (IsAimLesson() && !CGameFSM::Instance().fTUEStatus.powerUpsKaboomFTUE) {
    if (metOwn) CountTutorialCrossing();
    OnBallHitFTUE.Raise(metOwn, GetBallMaterial());
  } else if (!metOwn) {
    Log::Info("***********GameOver****************");
    PlaySound(SoundType::WrongHitRing);
    OnCollideRing.Raise(*this);
    Reset();
    return false;
  } else if (metOther) {
    Log::Info("***********Near miss****************");
    OnNearMiss.Raise();
  } else if (IsAimLesson()) {
    CountTutorialCrossing();
    OnBallHitFTUE.Raise(true, GetBallMaterial());
  }
  return true;
}

void Ball::CountTutorialCrossing() const {
  if (++GameConstants::fTUEBallHitCounter < Tuning().fTUEBallHitCounterLength) return;
  FTUEStatus& done = CGameFSM::Instance().fTUEStatus;
  done.ballHitFTUE = true;
  FirebaseManager::instance->LogEvent(FirebaseEvents::FTUE_EVENTNAME, FirebaseEvents::PARAMETER_FTUE,
                                      "ftue_0_complete");
  UtilityPlayerPrefs::SaveFTUEStatus(done);
}

}  // namespace orbitra
