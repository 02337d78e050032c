/*
 * Turns a held finger into a run of shots: a repeating call asks the subclass through `OnHitBall`,
 * and `Fire` loads the front ball, launches it with `NextShot` and moves balls and colours on. The
 * subclass decides in `AdvanceQueue` whether a fired colour is dropped or goes round.
 * `CreatingBall` has to run before `Fire`, and before `SetBallColor` while firing is enabled, as
 * both read the front ball.
 */
#include "play/balls/BallPool.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "play/balls/Ball.h"
#include "play/balls/Cannon.h"
#include "play/balls/CannonHandler.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelInPlay.h"

namespace orbitra {
namespace {

// The balls go round, so the eleventh shot takes the first ball again, even if it still flies. At
// 0.3 seconds a shot, that is after 3 seconds.
constexpr int kPoolSize = 10;
constexpr float kNextBallActivateTime = 0.075f;

}  // namespace

MaterialPtr BallPool::LoadedColor() const {
  return tempBallsMaterialList.empty() ? defaultMatterial : tempBallsMaterialList.front();
}

bool BallPool::IsKaboomArmed() const {
  return isKaboomLoaded_ ||
         std::ranges::any_of(balls, [](const Ref<Ball>& ball) { return ball->IsRunning() && ball->isPowerUps; });
}

void BallPool::InsertMaterial(MaterialPtr color) {
  tempBallsMaterialList.insert(tempBallsMaterialList.begin(), std::move(color));
  SetBallColor();
}

void BallPool::LeadWith(const MaterialPtr& color) {
  if (LoadedColor() != color) InsertMaterial(color);
}

void BallPool::RemoveMaterial(const MaterialPtr& color) {
  const auto queued = std::ranges::find(tempBallsMaterialList, color);
  if (queued != tempBallsMaterialList.end()) tempBallsMaterialList.erase(queued);
  SetBallColor();
}

void BallPool::SetBallColor() {
  if (!isBallEnable) return;
  InGameHandler::Get().cannonHandler->selectedCannon->SetBallAnimMatAndScale(
      isKaboomLoaded_ ? matPowerUps : LoadedColor(), balls.front()->GetObject().LocalScale(), isKaboomLoaded_);
}

void BallPool::SetBallIndex(int baseIndex) {
  for (const Ref<Ball>& ball : balls) ball->index = baseIndex;
}

void BallPool::SetBallSize(TowerType kind) {
  for (const Ref<Ball>& ball : balls)
    ball->GetObject().SetLocalScale(kind == TowerType::TOWER3 ? Tuning().T3BallSize : 1);
}

void BallPool::ResetAllBalls() {
  for (const Ref<Ball>& ball : balls) ball->Reset();
}

void BallPool::CreatingBall() {
  while (std::ssize(balls) < kPoolSize) balls.emplace_back(ballTemplate.Instantiate(GetObject()));
}

void BallPool::OnClickHit(float repeatRate) {
  // Taps come faster than the first shot of each: the last tap's ball goes now, so that this press has one of its own.
  if (isTapped_) {
    // Stopping comes before the shot: otherwise the last tap's series would still run below, and
    // this press would start none.
    CancelInvoking();
    OnHitBall();
  }
  if (autoFire_.IsRunning()) return;
  isFirstShotDue_ = true;
  autoFire_ = CallEvery(kStartingTime, repeatRate, [this] {
    isFirstShotDue_ = false;
    OnHitBall();
    if (isTapped_) CancelInvoking();
  });
}

// The first shot is due 0.02 seconds after the press. A lift at 0.01 only marks the tap, and that
// shot still goes and ends the series; a lift at 0.05 stops it at once.
void BallPool::OnClickMouseUp() {
  if (isFirstShotDue_ && autoFire_.IsRunning()) {
    isTapped_ = true;
  } else {
    CancelInvoking();
  }
}

void BallPool::CancelInvoking() {
  autoFire_.Stop();
  isFirstShotDue_ = false;
  isTapped_ = false;
}

void BallPool::Fire() {
  Ball& ball = *balls.front();
  const bool isKaboom = std::exchange(isKaboomLoaded_, false);
  // The colour is read before `ActivateNextBall` moves the queue on. A kaboom ball uses up its
  // turn in the queue too.
  ball.Load(LoadedColor(), isKaboom ? matPowerUps : LoadedColor(), isKaboom);
  const Shot shot = NextShot();
  ball.BallMove(shot.start, shot.impulse);
  ActivateNextBall();
}

void BallPool::ActivateNextBall() {
  // Iterators, not std::ranges::rotate, which clang's tooling cannot read in libstdc++ 12.
  std::rotate(balls.begin(), balls.begin() + 1, balls.end());
  if (!tempBallsMaterialList.empty()) AdvanceQueue();
  CallAfter(kNextBallActivateTime, &BallPool::SetBallColor);
}

void BallPool::OnPowerupEnable() {
  Log::Info("Power ups event fire on ball");
  isKaboomLoaded_ = true;
  SetBallColor();
}

// The queue stays as it is. A `SetBallColor` still pending from the last shot finds firing
// disabled and shows nothing.
void BallPool::Close() {
  isBallEnable = false;
  isKaboomLoaded_ = false;
  CancelInvoking();
  ResetAllBalls();
}

}  // namespace orbitra
