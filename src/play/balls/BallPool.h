#pragma once

#include <vector>

#include "core/data/GameConstants.h"
#include "core/records/GameTypes.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace orbitra {

class Ball;

/// A fixed set of balls and the queue of colours to fire, for as long as the finger is down. The head of the queue is
/// always the colour of the next shot: a fired colour leaves it at once, and the cannon shows the next a moment later.
class BallPool : public Component {
 public:
  /// From the press to the first shot.
  static constexpr float kStartingTime = 0.02f;

  struct Shot {
    Vec3 start;
    Vec3 impulse;
  };

  /// Where and how a ball would leave now.
  virtual Shot NextShot() const = 0;
  /// The colour of the next shot, unless that is a kaboom ball.
  MaterialPtr LoadedColor() const;
  bool IsKaboomLoaded() const { return isKaboomLoaded_; }
  /// A kaboom ball is loaded or in flight.
  bool IsKaboomArmed() const;
  const std::vector<Ref<Ball>>& Balls() const { return balls; }

  void SetBallMaterial(std::vector<MaterialPtr> colors) { tempBallsMaterialList = std::move(colors); }
  void AddMaterial(MaterialPtr color) { tempBallsMaterialList.push_back(std::move(color)); }
  /// These two also load the head of the queue.
  void InsertMaterial(MaterialPtr color);
  void RemoveMaterial(const MaterialPtr& color);
  /// Inserts the colour, unless it is the next already.
  void LeadWith(const MaterialPtr& color);
  /// Shows the next shot in the cannon, if firing is allowed.
  void SetBallColor();

  void SetBallIndex(int baseIndex);
  void SetBallSize(TowerType kind);
  /// The size for the tower that is in play.
  void ResetBallSize() { SetBallSize(GameConstants::towerType); }
  /// The central pool's `ResetBalls` too.
  void ResetAllBalls();

  /// Set and cleared directly, by the pool and the controllers: there is no `ResetBallEnable`.
  bool isBallEnable = false;
  std::vector<MaterialPtr> tempBallsMaterialList;

  Template<Ball> ballTemplate;
  /// The colour fired when the queue is empty, and the look of a kaboom ball.
  MaterialPtr defaultMatterial;
  MaterialPtr matPowerUps;

 protected:
  /// Makes the balls, the first time.
  void CreatingBall();
  /// Starts calling `OnHitBall` every `repeatRate` seconds, unless that is going on.
  void OnClickHit(float repeatRate);
  /// Stops firing as the finger lifts, but a press is never too short for its first shot: a tap fires one ball.
  void OnClickMouseUp();
  void CancelInvoking();
  void Fire();
  /// The pool and the queue move on at once, so that their heads are always the next shot; the cannon shows it a moment
  /// later.
  void ActivateNextBall();
  /// The next shot is a kaboom ball, whatever happens to the queue until then.
  void OnPowerupEnable();
  /// Stops firing and takes every ball away. A kaboom that has not been fired is dropped, unspent.
  void Close();

  float ballSpeed = 0;

 private:
  /// One beat of the held finger: fires, or gives up.
  virtual void OnHitBall() = 0;
  /// Takes the colour just fired off the head of the queue.
  virtual void AdvanceQueue() = 0;

  /// The first is the next to fly.
  std::vector<Ref<Ball>> balls;
  bool isKaboomLoaded_ = false;
  TaskHandle autoFire_;
  /// The press has yet to fire its first ball.
  bool isFirstShotDue_ = false;
  /// The finger is up again, and the first shot ends the firing.
  bool isTapped_ = false;
};

}  // namespace orbitra
