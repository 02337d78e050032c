#pragma once

#include <memory>
#include <span>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Widget.h"

namespace orbitra {

/// Collects flat triangles and draws them in as few calls as their textures and clipping allow.
class TriangleBatch {
 public:
  struct Vertex {
    /// In pixels from the bottom left.
    Vec2 position;
    Vec2 uv;
    Rgba color;
    /// 1 takes all the colour out.
    float grey = 0;
  };

  /// Plain colour, which a software rasteriser fills much faster than a texture.
  static constexpr unsigned kNoTexture = 0;

  TriangleBatch();
  ~TriangleBatch();

  void Begin(Vec2 screenSize);
  /// Has the driver build the code that draws textured triangles, which a software rasteriser does at the first such
  /// draw, by drawing one that covers nothing. Between `Begin` and `End`; once is enough.
  void Prepare();
  /// A convex or star-shaped polygon, seen from its first corner.
  void AddFan(unsigned texture, std::span<const Vertex> corners);
  void SetClip(Box pixels);
  void Flush();
  /// Returns the number of draw calls since `Begin`.
  int End();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
  std::vector<Vertex> vertices_;
  unsigned texture_ = kNoTexture;
  Vec2 screenSize_;
  bool isPrepared_ = false;
  int drawCalls_ = 0;
};

}  // namespace orbitra
