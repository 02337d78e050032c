#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

/// Makes its widget take the pointer. A press keeps its target until the release, wherever the finger goes.
class PointerTarget : public Component {
 private:
  friend class Interface;

  /// Points are in canvas units.
  virtual void OnPress(Vec2 /*point*/) {}
  virtual void OnDrag(Vec2 /*point*/) {}
  /// It is no tap when the finger has left the widget, a scroll view has taken the press, or the app was paused.
  virtual void OnRelease(bool /*isTap*/) {}
};

/// Dips while it is pressed. One that is not interactable still keeps the pointer from what lies behind it.
class Button final : public PointerTarget {
 public:
  bool IsInteractable() const { return isInteractable_; }
  void SetInteractable(bool interactable) { isInteractable_ = interactable; }
  /// How far down it is drawn, from 0 to 1.
  float Dip() const;

  Event<> onClick;
  /// Drawn in grey while not interactable.
  bool greys = true;

 private:
  void OnPress(Vec2 point) override;
  void OnRelease(bool isTap) override;
  void OnDisable() override { isHeld_ = false; }

  bool isInteractable_ = true;
  bool isHeld_ = false;
  double releasedAt_ = -1;
};

/// Tells of the finger going down and up. Every press is followed by one release, at the latest when this is hidden.
class TouchArea final : public PointerTarget {
 public:
  bool IsHeld() const { return isHeld_; }

  Event<> onPress;
  Event<> onRelease;

 private:
  void OnPress(Vec2 point) override;
  void OnRelease(bool isTap) override;
  void OnDisable() override { OnRelease(false); }

  bool isHeld_ = false;
};

}  // namespace orbitra
