#pragma once

struct SDL_Window;

namespace orbitra {

/// Empties SDL's event queue into the running engine, and sets its screen size to the window's frame. Returns whether
/// the window must be drawn again, as after it was uncovered.
bool DeliverWindowEvents(SDL_Window& window);

}  // namespace orbitra
