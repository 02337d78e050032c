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
  /// bound, with no depth test, culling or blending. Returns the number of draw calls.
  int Draw();

 private:
  class Device;
  std::unique_ptr<Device> device_;
};

}  // namespace orbitra
