#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace orbitra {

// Small motions that a scene may put on any object. No rule of the game depends on them.

/// Lets its object tremble for a moment, and puts it back.
class CameraShake final : public Component {
 public:
  void ShakingCamera();

  float shakeMagnitude = 0.005f;
  float shakeTime = 0.5f;

 private:
  void StartShakeCamera();
  void StopCameraShaking();

  Vec3 intialPosition;
};

/// Holds a cannon that is inside its trigger at its own pose.
class MoveObject final : public Component {
 private:
  void OnTriggerStay(Collider& other) override;
};

/// Gives its rigid body one push downward at the start.
class InitialForce final : public Component {
 private:
  void OnFirstFrame() override;
};

/// Throws its rigid body away from the player, in the direction of each swipe.
class ThrowBall final : public Component {
 public:
  float throwForce = 0;
  /// The forward force is this over `touchInterval`.
  float zAxix = 0;
  float touchInterval = 1;

 private:
  void OnFrame(float frameSeconds) override;

  Vec2 startPos;
};

/// Spins its object at random speeds, braking before each change.
class RandomRotateRing final : public Component {
 public:
  /// Those of its children.
  void ResetMeshColliders(bool enabled) const;

 private:
  /// As they are now: a scene may add or take away pieces of the ring.
  std::vector<Collider*> LoadColliders() const;
  void OnFirstFrame() override;
  void OnFrame(float frameSeconds) override;

  float time = 0;
  float speed = 0;
  bool cloclDirection = false;
};

/// Hides its object when the animator on it has played a clip to the end.
class OnCompleteAnim final : public Component {
 public:
  /// With the sub-level.
  static inline Event<int> OnGameOver;

  void OnComplete();

 private:
  void OnCreate() override;
};

}  // namespace orbitra
