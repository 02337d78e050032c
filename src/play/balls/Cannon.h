#pragma once

#include <string>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class Animator;
class MeshRenderer;

/// A cannon's model, in play and in the store: it shows the loaded ball, recoils while the finger is down, and can spin
/// on display.
class Cannon final : public Component {
 public:
  void SetBallAnimMatAndScale(MaterialPtr color, Vec3 scale, bool isKaboom);
  /// Shows or hides the ball in the barrel.
  void SetBallAnim(bool shown);
  void PlayCannonAnimation(bool isShooting);
  void PlayJumpAnim(bool isJumping);
  void PlayIdleAnimation();
  /// Shows the pedestal in the store, and nowhere else.
  void SetGround();

  /// Its id in the catalogue.
  int ID = 0;
  bool isRotate = false;
  /// The vertical part of every shot's impulse on a path. It is read as each ball leaves, so the balls keep no copy of
  /// it (`SetYDirection`).
  float yDirection = 0;
  Ref<MeshRenderer> meshBallAnim;
  /// Where balls start, and where a failed one flies back to.
  Ref<Object> ballPosition;
  Ref<Object> ballBurstPos;
  Ref<Animator> animatorCannon;
  Ref<Object> plane;
  Ref<Object> kaboomPowerupEffect;
  /// The names of its store thumbnail and of the picture of its name.
  std::string m_Thumbnail;
  std::string m_PropNameSprite;

 private:
  void OnEnable() override;
  void OnFixedStep(float stepSeconds) override;
  void OnDisable() override;

  void Unload();
  void SetFiring(bool isFiring);
};

}  // namespace orbitra
