#pragma once

#include <memory>

namespace orbitra {

/// Draws what the cameras see with OpenGL ES 3. It only reads the scene and holds nothing of it, so one renderer can
/// serve one run of the app after another. It needs a current context for as long as it lives.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws every camera's texture, then the main camera's view into a framebuffer of `Engine::screenSize`. Leaves that
  /// bound, with no depth test, culling or blending. Returns the number of draw calls. With no main camera and
  /// `mayUseWindow`, it binds and clears the window's own framebuffer instead, which must then be of
  /// `Engine::screenSize`: what is drawn there needs no copy, and no buffers of its own.
  int Draw(bool mayUseWindow);
  /// Whether the last frame went straight to the window's framebuffer.
  bool IsOnWindow() const;

 private:
  class Device;
  std::unique_ptr<Device> device_;
};

}  // namespace orbitra
