#pragma once

#include "platform/ui/Widget.h"

namespace orbitra {

/// Sizes and places the widget of `object`, and of every active object under it, inside `room`: the rectangle of the
/// object's parent. Arranging twice changes nothing.
void Arrange(Object& object, Box room);

}  // namespace orbitra
