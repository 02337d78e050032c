/*
 * Converts between screen pixels and canvas units, whose origin is the middle of the screen, and
 * keeps the roster of enabled canvases.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/scene/Roster.h"
#include "platform/ui/Interface.h"

namespace orbitra {

float Canvas::PixelsPerUnit() {
  const Vec2 screen = Engine::Get().screenSize;
  // The tighter axis decides: 1080 by 2400 pixels gives min(1, 1.25) = 1, so the canvas is 1080 by
  // 2400 units.
  return std::min(screen.x / kWidth, screen.y / kLeastHeight);
}

Vec2 Canvas::Size() { return Engine::Get().screenSize / PixelsPerUnit(); }

Vec2 Canvas::FromScreen(Vec2 pixels) { return (pixels - Engine::Get().screenSize / 2.0f) / PixelsPerUnit(); }

Vec2 Canvas::ToScreen(Vec2 units) { return units * PixelsPerUnit() + Engine::Get().screenSize / 2.0f; }

void Canvas::OnEnable() {
  Roster<Canvas>::Join(*this);
  Interface::Get().RequestArrange();
}

void Canvas::OnDisable() { Roster<Canvas>::Leave(*this); }

}  // namespace orbitra
