#pragma once

struct SDL_Window;

namespace orbitra {

/// Empties SDL's event queue into the running engine, and sets its screen size to the window's frame.
void DeliverWindowEvents(SDL_Window& window);

}  // namespace orbitra
