#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Small components that a scene adds to liven up a page or the map.
namespace orbitra {

/// Shows one of its children, the sparkles, at random for a second, and pauses for a few.
class ShineAnimation final : public Component {
 public:
  void PlayShineEffect();
  void ResetAllShineImage();

 private:
  void OnEnable() override;
  Routine Shine();

  RoutineHandle shineCoroutine;
};

/// Shows the dot until the player has opened the profile editor once.
class RedDotController final : public Component {
 public:
  explicit RedDotController(Object& dot) : redDotObj(dot) {}

  void CheckUserProfileShown();

 private:
  void OnEnable() override { CheckUserProfileShown(); }

  Ref<Object> redDotObj;
};

/// Holds a flag of its object's animator while it is shown, or fires a trigger at each showing.
class ImageAnim final : public Component {
 public:
  enum class ParameterType { BOOL, TRIGGER };

  ImageAnim(std::string key, ParameterType type) : animKey(std::move(key)), parameterType(type) {}

 private:
  void OnEnable() override;
  void OnDisable() override;

  std::string animKey;
  ParameterType parameterType;
};

/// Turns about the world's z, in degrees a second.
class Rotate final : public Component {
 public:
  int speed = 100;

 private:
  void OnFirstFrame() override { angle = GetObject().Euler(); }
  void OnFrame(float frameSeconds) override;

  Vec3 angle;
};

/// Turns about its own y, in degrees a second.
class RotateYAxis final : public Component {
 public:
  float rotationSpeed = 15;

 private:
  void OnFixedStep(float stepSeconds) override { GetObject().Rotate(kUp * rotationSpeed * stepSeconds); }
};

/// Goes up and down between two markers that share its object's parent, starting from the lower one.
class BallUpDown final : public Component {
 public:
  BallUpDown(Object& upper, Object& lower) : targetUpPos(upper), targetDownPos(lower) {}

  void UpEffect() { Start(*targetDownPos, *targetUpPos); }
  void DownEffect() { Start(*targetUpPos, *targetDownPos); }

 private:
  void OnEnable() override { UpEffect(); }
  void OnFixedStep(float stepSeconds) override;
  void Start(const Object& from, Object& to);

  Ref<Object> targetUpPos;
  Ref<Object> targetDownPos;
  Ref<Object> m_Target;
};

}  // namespace orbitra
