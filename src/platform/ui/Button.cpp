/*
 * Turns presses and releases into events: a release first clears the held flag and goes on only if
 * it was set, so one without a press raises nothing.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Engine.h"

namespace orbitra {
namespace {

constexpr float kSpringBackSeconds = 0.18f;

}  // namespace

float Button::Dip() const {
  if (isHeld_) return 1;
  return 1 - Eased(Ease::OutBack, Clamp01(static_cast<float>(Engine::Get().Time() - releasedAt_) / kSpringBackSeconds));
}

void Button::OnPress(Vec2) { isHeld_ = isInteractable_; }

void Button::OnRelease(bool isTap) {
  if (!std::exchange(isHeld_, false)) return;
  releasedAt_ = Engine::Get().Time();
  // Checked again here, since it may have changed during the press.
  if (isTap && isInteractable_) onClick.Raise();
}

void TouchArea::OnPress(Vec2) {
  isHeld_ = true;
  onPress.Raise();
}

void TouchArea::OnRelease(bool) {
  if (std::exchange(isHeld_, false)) onRelease.Raise();
}

}  // namespace orbitra
