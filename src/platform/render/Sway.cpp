/*
 * Swings an object about the local pose it had at creation, starting at a random point of the
 * swing. Each frame is computed from that saved pose, so swings do not pile up.
 */
#include "platform/render/Sway.h"

#include <cmath>

#include "platform/scene/Engine.h"

namespace orbitra {

void Sway::OnCreate() {
  restPosition_ = GetObject().LocalPosition();
  restRotation_ = GetObject().LocalRotation();
  restScale_ = GetObject().LocalScale();
  phase_ = Engine::Get().effectsRandom.Fraction();
}

void Sway::OnFrame(float frameSeconds) {
  phase_ = Repeat(phase_ + frameSeconds / motion_.seconds, 1);
  // Kept within one turn, as a growing angle would lose float precision.
  for (int axis = 0; axis < 3; ++axis) spun_[axis] = Repeat(spun_[axis] + motion_.spin[axis] * frameSeconds, 360);

  const float swing = std::sin(2 * kPi * phase_);
  Object& object = GetObject();
  object.SetLocalPosition(restPosition_ + motion_.move * swing);
  object.SetLocalRotation(restRotation_ * FromEuler(spun_ + motion_.turn * swing));
  object.SetLocalScale(restScale_ * (1.0f + motion_.swell * swing));
}

}  // namespace orbitra
