#pragma once

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class MeshRenderer;
class Rigidbody;
class RingCurve;

/// The tags by which the play field's colliders know each other.
namespace Tags {
inline constexpr const char* kBall = "Player";
inline constexpr const char* kRingCurve = "RingCurve";
inline constexpr const char* kOutsideBox = "OutsideBox";
inline constexpr const char* kWater = "Water";
inline constexpr const char* kGemsBox = "GemsBox";
inline constexpr const char* kMiddleBox = "MiddleBox";
}  // namespace Tags

/// One projectile, shown exactly while it flies. It judges its own way through the rings, once for each ring; tiles and
/// cylinders judge it on their side.
class Ball final : public Component {
 public:
  /// It met only other colours on a ring: the shot has failed.
  static inline Event<Ball&> OnCollideRing;
  static inline Event<Ball&> OnBallOutSide;
  static inline Event<Ball&, Object&> OnCollideCoin;
  /// It crossed where its own colour meets another.
  static inline Event<> OnNearMiss;
  static inline Event<Ball&> OnCollideMiddleBox;
  /// A crossing in the tutorial: whether it was right, and the ball's colour.
  static inline Event<bool, const MaterialPtr&> OnBallHitFTUE;
  /// The flight of a kaboom ball has ended. Raised once, wherever that was.
  static inline Event<> OnKaboomSpent;

  /// Makes it a fresh ball that shows `look` and stands for `color` of the queue. The two differ for a kaboom ball.
  void Load(MaterialPtr color, MaterialPtr look, bool isKaboom);
  /// Forgets the contacts of the last flight, and makes it a plain ball.
  void ResetPowerUps();
  void EnablePowerUps() { isPowerUps = true; }
  void BallMove(Vec3 start, Vec3 impulse);
  /// Ends the flight. The pools end one with this, and need no `ResetBall` of their own.
  void Reset() { SetActive(false); }
  const MaterialPtr& GetBallMaterial() const;
  const MaterialPtr& QueuedColor() const { return queuedColor_; }

  /// Decides a crossing that is still open. Returns false if that has failed the shot.
  bool AfterCollision();

  Ref<MeshRenderer> meshRenderer;
  Ref<Rigidbody> rb;
  /// The base that it is fired at.
  int index = 0;
  /// Like the two counts of contacts, this outlasts the flight: one step may bring a second contact after the first has
  /// ended it.
  bool isPowerUps = false;
  int counter = 0;
  int m_CylinderCounter = 0;
  /// It has passed a ring.
  bool isValidBall = false;

 private:
  /// The segments touched on one ring. All that are touched in one step are judged together.
  struct Crossing {
    bool isInnerRing = false;
    bool m_bCorrectColor = false;
    bool m_bWrongColor = false;
    bool isDecided = false;
  };

  void OnFixedStep(float) override { AfterCollision(); }
  void OnFrame(float) override { AfterCollision(); }
  void OnDisable() override;
  void OnTriggerEnter(Collider& other) override;
  void OnTriggerExit(Collider& other) override;
  void OnCollisionEnter(Collider& other) override;

  void Touch(const RingCurve& segment);
  void CountTutorialCrossing() const;

  MaterialPtr queuedColor_;
  Crossing crossing_;
};

}  // namespace orbitra
