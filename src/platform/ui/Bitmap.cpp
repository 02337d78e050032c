/*
 * Makes and reshapes rasters on the CPU, pixel by pixel. Masks of letters and discs are built
 * first, then turned into premultiplied bitmaps by Whitened. Pictures are rounded and shrunk as
 * bitmaps, with each sum done in floats and rounded back to bytes at the end.
 */
#include "platform/ui/Bitmap.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>

#include "platform/base/Math.h"

namespace orbitra {
namespace {

constexpr int kFull = 255;

// Does not clamp, so the value must already lie within 0 to 255.
std::uint8_t ToByte(float value) { return static_cast<std::uint8_t>(std::lround(value)); }
Vec4 ToVector(Rgba pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }
Rgba ToPixel(Vec4 value) { return {ToByte(value.r), ToByte(value.g), ToByte(value.b), ToByte(value.a)}; }

bool IsDeepInside(const Mask& mask, int x, int y) {
  // Pixels on the rim leave here, so the neighbours read next exist.
  if (x == 0 || y == 0 || x == mask.width - 1 || y == mask.height - 1) return false;
  return std::min({mask.At(x, y), mask.At(x - 1, y), mask.At(x + 1, y), mask.At(x, y - 1), mask.At(x, y + 1)}) == kFull;
}

}  // namespace

Bitmap Whitened(const Mask& mask) {
  Bitmap bitmap(mask.width, mask.height);
  std::ranges::transform(mask.pixels, bitmap.pixels.begin(), [](std::uint8_t a) { return Rgba{a, a, a, a}; });
  return bitmap;
}

Mask Thickened(const Mask& mask, float radius) {
  const int reach = static_cast<int>(std::ceil(radius));
  Raster<int> brush(2 * reach + 1, 2 * reach + 1);
  for (int y = 0; y < brush.height; ++y) {
    for (int x = 0; x < brush.width; ++x) {
      // With a radius of 2.5, a full pixel paints 255 two pixels away and 255 - 127 = 128 three
      // pixels away. Further out the sum is negative and loses to what `thick` holds.
      brush.At(x, y) = static_cast<int>((radius - glm::length(Vec2(x - reach, y - reach))) * kFull);
    }
  }

  Mask thick = mask;
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      const int coverage = mask.At(x, y);
      if (coverage == 0 || IsDeepInside(mask, x, y)) continue;
      for (int v = std::max(y - reach, 0); v <= std::min(y + reach, mask.height - 1); ++v) {
        for (int u = std::max(x - reach, 0); u <= std::min(x + reach, mask.width - 1); ++u) {
          const int painted = std::min(brush.At(u - x + reach, v - y + reach) + coverage, kFull);
          thick.At(u, v) = static_cast<std::uint8_t>(std::max<int>(thick.At(u, v), painted));
        }
      }
    }
  }
  return thick;
}

Mask Dragged(Mask mask, int distance) {
  // Goes from the bottom up, so that the rows above are still undragged when read. From the top
  // down, each pixel would trail to the bottom.
  for (int y = mask.height - 1; y >= 0; --y) {
    for (int above = std::max(y - distance, 0); above < y; ++above) {
      for (int x = 0; x < mask.width; ++x) mask.At(x, y) = std::max(mask.At(x, y), mask.At(x, above));
    }
  }
  return mask;
}

Mask Disc(int half, float radius, float softness, float stroke) {
  Mask mask(2 * half, 2 * half);
  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      // Positive inside the rim, which itself gets half coverage. `softness` divides, so it must
      // not be 0.
      const float depth = radius - glm::length(Vec2(x - half, y - half) + 0.5f);
      float coverage = Clamp01(0.5f + depth / softness);
      if (softness > 1) coverage = glm::smoothstep(0.0f, 1.0f, coverage);
      if (stroke > 0) coverage *= Clamp01(0.5f + stroke - depth);
      mask.At(x, y) = ToByte(coverage * kFull);
    }
  }
  return mask;
}

void RoundCorners(Bitmap& bitmap, float radius) {
  const Vec2 half = Vec2(bitmap.width, bitmap.height) / 2.0f;
  radius = std::min({radius, half.x, half.y});
  for (int y = 0; y < bitmap.height; ++y) {
    for (int x = 0; x < bitmap.width; ++x) {
      // Measured from the centre of the corner's circle; both parts are positive only in the four
      // corner squares.
      const Vec2 beyond = glm::abs(Vec2(x, y) + 0.5f - half) - (half - radius);
      if (beyond.x <= 0 || beyond.y <= 0) continue;
      bitmap.At(x, y) = ToPixel(ToVector(bitmap.At(x, y)) * Clamp01(0.5f + radius - glm::length(beyond)));
    }
  }
}

Bitmap Shrunk(const Bitmap& bitmap, int width, int height) {
  Bitmap small(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const glm::ivec2 from(x * bitmap.width / width, y * bitmap.height / height);
      // Ten columns made into three cover 0-3, 3-6 and 6-10. Taking at least one pixel keeps the
      // divisor above 0 when enlarging.
      const glm::ivec2 to = glm::max(from + 1, {(x + 1) * bitmap.width / width, (y + 1) * bitmap.height / height});
      Vec4 sum;
      for (int v = from.y; v < to.y; ++v) {
        for (int u = from.x; u < to.x; ++u) sum += ToVector(bitmap.At(u, v));
      }
      small.At(x, y) = ToPixel(sum / static_cast<float>((to.x - from.x) * (to.y - from.y)));
    }
  }
  return small;
}

}  // namespace orbitra
