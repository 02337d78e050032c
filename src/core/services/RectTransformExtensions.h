#pragma once

#include "platform/ui/Widget.h"

/// Sets one side of a widget's rectangle at a time, as its distance inside the room that the widget is placed in.
/// On an axis that the widget fills this moves that edge alone; on one where it has its own size, it shifts the widget.
namespace orbitra::RectTransformExtensions {

inline void SetLeft(Widget& rect, float v) {
  Insets margin = rect.GetPlacement().margin;
  margin.left = v;
  rect.SetMargin(margin);
}

inline void SetRight(Widget& rect, float v) {
  Insets margin = rect.GetPlacement().margin;
  margin.right = v;
  rect.SetMargin(margin);
}

inline void SetTop(Widget& rect, float v) {
  Insets margin = rect.GetPlacement().margin;
  margin.top = v;
  rect.SetMargin(margin);
}

inline void SetBottom(Widget& rect, float v) {
  Insets margin = rect.GetPlacement().margin;
  margin.bottom = v;
  rect.SetMargin(margin);
}

}  // namespace orbitra::RectTransformExtensions
