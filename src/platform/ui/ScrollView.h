#pragma once

#include "platform/ui/Button.h"

namespace orbitra {

class Widget;

/// Moves "Viewport/Content" by drag, fling or wheel, also when the drag begins on a button inside it. The content's
/// anchored position is zero at the start of the list and may be set. "Scrollbar Vertical/Handle", if there is one,
/// shows the place.
class ScrollView final : public PointerTarget {
 public:
  enum class Axis { Horizontal, Vertical };

  explicit ScrollView(Axis axis) : axis_(axis) {}

  /// From 0 at the start of the list to 1 at its end; 0 when all of it fits.
  float Progress() const;
  /// Stops a fling. Raises nothing.
  void SetProgress(float progress);
  /// Scrolls just far enough to show all of an item of the content.
  void Reveal(const Object& item);

  /// The player has moved the list: its progress.
  Event<float> onScroll;

 private:
  friend class Interface;

  void OnEnable() override;
  void OnLateFrame(float frameSeconds) override;
  void OnPress(Vec2 point) override;
  void OnDrag(Vec2 point) override;
  void OnRelease(bool isTap) override;

  Widget& Content() const;
  Widget& Viewport() const;
  /// The way in which the content moves as the list goes on.
  Vec2 Forward() const { return axis_ == Axis::Vertical ? Vec2(0, 1) : Vec2(-1, 0); }
  float LengthOf(const Widget& widget) const;
  float Range() const;
  float Offset() const;
  void SetOffset(float offset);
  void ScrollBy(float distance);
  void PlaceHandle();

  Axis axis_;
  bool isHeld_ = false;
  Vec2 lastPoint_;
  float draggedThisFrame_ = 0;
  float speed_ = 0;
};

}  // namespace orbitra
