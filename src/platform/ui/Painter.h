#pragma once

#include "platform/ui/Atlas.h"
#include "platform/ui/TriangleBatch.h"

namespace orbitra {

class Canvas;
struct Stance;

/// Draws every canvas over what the bound framebuffer holds. Needs a GL context from its making to its end.
class Painter {
 public:
  /// Returns the number of draw calls.
  int Draw();

 private:
  void DrawWorldLabels(const std::vector<Canvas*>& canvases);
  void DrawTree(const Object& object, Stance stance, Box clip);

  TriangleBatch batch_;
  Atlas atlas_{[this] { batch_.Flush(); }};
};

}  // namespace orbitra
