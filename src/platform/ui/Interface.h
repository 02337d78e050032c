#pragma once

#include <string>
#include <vector>

#include "platform/scene/Engine.h"

namespace orbitra {

class Canvas;
class PointerTarget;
class TextField;
class Widget;

/// Arranges the canvases and hands them the pointer and the keys. The topmost widget that blocks the pointer takes a
/// press, before anything in the 3D world. It needs no window, and a frame in which nothing changes costs nothing.
class Interface final : public System {
 public:
  /// A shown button or text field.
  struct Control {
    Object* object;
    std::string path;
    /// The middle of the part that is in view, in pixels from the bottom left.
    Vec2 center;
    bool isInteractable;
    /// Out of view, or under something that takes the pointer.
    bool isCovered;

    bool CanBeTapped() const { return isInteractable && !isCovered; }
  };

  static Interface& Get() { return Engine::Get().GetSystem<Interface>(); }

  /// Topmost first.
  std::vector<Control> Controls();
  /// The object that a press at these pixels would go to; none when it would reach the 3D world.
  Object* TopmostAt(Vec2 pixels);

  /// Back to front.
  std::vector<Canvas*> Canvases() const;
  void RequestArrange() { needsArranging_ = true; }
  /// For code that must read a size or position in the frame in which it changed.
  void ArrangeNow();

  TextField* FocusedField() const { return focus_.Get(); }
  void SetFocus(TextField* field);

  bool HandleInput(const InputEvent& event) override;
  Layer InputLayer() const override { return Layer::Interface; }
  void FinishFrame(float frameSeconds) override;

 private:
  bool Handle(const PointerEvent& event);
  bool Handle(const KeyEvent& event);
  bool Handle(const TextEvent& event);
  bool Handle(const WheelEvent& event);
  void Press(Vec2 pixels);
  void Drag(Vec2 point);
  void Release(Vec2 pixels);

  bool needsArranging_ = false;
  Vec2 arrangedFor_;
  /// The press that is held began on a widget.
  bool ownsPress_ = false;
  Ref<PointerTarget> pressed_;
  Vec2 pressPoint_;
  Ref<TextField> focus_;
};

}  // namespace orbitra
