/*
 * Saves a bitmap as a PNG through SDL, working on its own copy of the pixels.
 */
#include "platform/ui/PngFile.h"

#include <SDL_image.h>

#include <memory>

namespace orbitra {

Status WritePng(const Path& file, Bitmap bitmap) {
  // A PNG file's colours are not multiplied by the alpha.
  for (Rgba& pixel : bitmap.pixels) {
    if (pixel.a == 0) continue;
    // 64 at an alpha of 128 becomes 64 * 255 / 128 = 127; a colour above its alpha is held to 255.
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(*channel * 255 / pixel.a, 255);
  }
  // Borrows the bitmap's pixels, so `bitmap` must outlive it.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 8 * sizeof(Rgba),
                                         bitmap.width * static_cast<int>(sizeof(Rgba)), SDL_PIXELFORMAT_RGBA32),
      SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    return Failure{"cannot write " + file.string() + ": " + SDL_GetError()};
  return kOk;
}

}  // namespace orbitra
