#pragma once

#include <cstdint>
#include <vector>

namespace orbitra {

/// Pixels in rows from the top.
template <class Pixel>
struct Raster {
  int width = 0;
  int height = 0;
  std::vector<Pixel> pixels;

  Raster() = default;
  Raster(int width, int height) : width(width), height(height), pixels(static_cast<std::size_t>(width) * height) {}

  Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

/// The colours are multiplied by the alpha.
struct Rgba {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

using Bitmap = Raster<Rgba>;
/// Coverage alone.
using Mask = Raster<std::uint8_t>;

/// White where the mask is.
Bitmap Whitened(const Mask& mask);
/// The mask thickened on every side, within its own bounds.
Mask Thickened(const Mask& mask, float radius);
/// The mask together with its trail down over `distance` pixels.
Mask Dragged(Mask mask, int distance);
/// A disc with an edge `softness` pixels wide, in a square of twice `half` pixels. A `stroke` above 0 makes it a ring.
Mask Disc(int half, float radius, float softness, float stroke);
void RoundCorners(Bitmap& bitmap, float radius);
/// Each new pixel is the mean of those it covers.
Bitmap Shrunk(const Bitmap& bitmap, int width, int height);

}  // namespace orbitra
