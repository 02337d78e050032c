#pragma once

#include <memory>

#include "platform/base/Color.h"
#include "platform/base/Math.h"

struct SDL_Window;

namespace orbitra {

/// Shows frames that the processor draws in an X window through memory that the X server reads directly. Through EGL,
/// Mesa hands such a frame to the server over the socket instead: at 540x960 that took 1.7 ms a frame, against
/// 0.35 ms through shared memory, which Mesa's GLX uses. A frame that a graphics card draws gains nothing from this,
/// since the driver presents it without a copy.
class SharedMemoryPresenter {
 public:
  explicit SharedMemoryPresenter(SDL_Window* window);
  SharedMemoryPresenter(const SharedMemoryPresenter&) = delete;
  SharedMemoryPresenter& operator=(const SharedMemoryPresenter&) = delete;
  ~SharedMemoryPresenter();

  /// Copies the bound read framebuffer, `frameSize` pixels, to the window at `corner`, counted from its bottom left as
  /// GL does, with `margin` around it, and returns once the server has shown it. False, with nothing shown, unless the
  /// window is on an X server on this machine that shares memory with it, shows 8 bits a colour, and the context can
  /// read in the server's order of colours; it is not tried again then.
  bool Show(Vec2 windowSize, Vec2 corner, Vec2 frameSize, Color margin);

 private:
  struct Parts;

  SDL_Window* window_;
  std::unique_ptr<Parts> parts_;
  bool isUnusable_ = false;
};

}  // namespace orbitra
