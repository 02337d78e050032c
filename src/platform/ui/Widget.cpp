/*
 * Keeps a widget's rectangle and asks the interface for a new arrangement when its size, margin or
 * shown state changes. Place asks for none.
 */
#include "platform/ui/Widget.h"

#include "platform/ui/Interface.h"

namespace orbitra {

void Widget::SetSize(Vec2 size) {
  placement_.extent = {{{Extent::Rule::Fixed, size.x}, {Extent::Rule::Fixed, size.y}}};
  size_ = size;
  Interface::Get().RequestArrange();
}

void Widget::SetMargin(Insets margin) {
  placement_.margin = margin;
  Interface::Get().RequestArrange();
}

void Widget::Place(Vec2 anchorPoint, Vec2 size) {
  size_ = size;
  if (anchorPoint == anchorPoint_) return;
  // Read before the anchor moves: at 12 with its anchor at 10 the offset is 2, so a new anchor at
  // 30 puts the widget at 32.
  const Vec2 offset = AnchoredPosition();
  anchorPoint_ = anchorPoint;
  SetAnchoredPosition(offset);
}

float Widget::SecondsShown() const { return static_cast<float>(Engine::Get().Time() - shownAt_); }

void Widget::RestartMotions() { shownAt_ = Engine::Get().Time(); }

void Widget::OnEnable() {
  RestartMotions();
  Interface::Get().RequestArrange();
}

void Widget::OnDisable() { Interface::Get().RequestArrange(); }

}  // namespace orbitra
