#pragma once

#include "platform/base/Color.h"
#include "platform/ui/Atlas.h"
#include "platform/ui/TriangleBatch.h"

namespace orbitra {

class Image;
class Text;

/// How one widget reaches the screen: what it has inherited from its ancestors, and its own pose.
struct Stance {
  /// Its origin and its two axes, in pixels.
  Vec2 origin;
  Vec2 right{1, 0};
  Vec2 up{0, 1};
  /// Pixels to the unit, leaving out passing motions.
  float restScale = 1;
  float alpha = 1;
  bool isGrey = false;
  bool isMoving = false;

  Vec2 ToPixels(Vec2 point) const { return origin + right * point.x + up * point.y; }
  /// The upright box around it.
  Box ToPixels(Box box) const;
};

/// Turns an image or a text into triangles.
class Brush {
 public:
  Brush(TriangleBatch& batch, Atlas& atlas, const Stance& stance);

  void Draw(const Image& image, Box box);
  void Draw(const Text& text, Box box);

 private:
  /// A colour that may change from the top of a box to its bottom.
  struct Paint {
    Paint(Color color) : top(color), bottom(color) {}
    Paint(Color top, Color bottom, Box over) : top(top), bottom(bottom), over(over) {}

    Color top;
    Color bottom;
    Box over{{0, 0}, {1, 1}};
  };
  struct Edge {
    float softness = 0;
    float stroke = 0;
  };

  void DrawSprite(const Image& image, Box box);
  void DrawPanel(const Image& image, Box box);
  void DrawLine(const Text& text, const std::string& line, float fontSize, Vec2 onBaseline);
  void Rounded(Box box, float radius, const Paint& paint, Edge edge);
  void Sector(const AtlasCell& cell, Box box, float amount, Color color);
  void Quad(unsigned texture, Box box, Box uv, const Paint& paint);
  AtlasCell DiscCell(float radius, Edge edge);
  TriangleBatch::Vertex Corner(Vec2 point, Vec2 uv, const Paint& paint) const;
  Box Snapped(Box box) const;

  TriangleBatch& batch_;
  Atlas& atlas_;
  const Stance& stance_;
  /// Pixels to the unit at which things are rasterised.
  float density_;
};

}  // namespace orbitra
