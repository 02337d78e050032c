#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

/// The top of a tree of widgets, as large as the screen. Widgets are drawn parents first and in child order; a canvas
/// of a higher sort order is drawn over one of a lower, and takes the pointer first. A canvas inside another is sorted
/// by itself. Objects without a `Widget` may stand anywhere in the tree and pass their parent's rectangle on.
class Canvas final : public Component {
 public:
  static constexpr float kWidth = 1080;
  /// A taller screen makes the canvas taller.
  static constexpr float kLeastHeight = 1920;

  explicit Canvas(int sortOrder = 0) : sortOrder(sortOrder) {}

  static Vec2 Size();
  static float PixelsPerUnit();
  /// Between pixels from the screen's bottom left corner and canvas units from its middle.
  static Vec2 FromScreen(Vec2 pixels);
  static Vec2 ToScreen(Vec2 units);

  bool IsInWorld() const { return worldScale > 0; }

  int sortOrder;
  /// Above 0 this is a label in the 3D world: it faces the main camera from its object's position, one canvas unit
  /// measures this many world units, it is drawn under every other canvas, and it takes no input.
  float worldScale = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orbitra
