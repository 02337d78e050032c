// Rasterises a drawing ahead of time, as the game would at one size, into a PNG file of straight colours.

#include <SDL_image.h>
#include <png.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

template <class T, auto kFree>
using Owned = std::unique_ptr<T, decltype([](T* held) { kFree(held); })>;

/// Rows without a filter unpack several times faster than the ones libpng would choose, at a little more size, and
/// unpacking is what the game waits for.
bool Write(const SDL_Surface& picture, const char* file) {
  const Owned<std::FILE, std::fclose> out(std::fopen(file, "wb"));
  if (!out) return false;
  png_structp writer = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = writer != nullptr ? png_create_info_struct(writer) : nullptr;
  std::vector<png_bytep> rows;
  rows.reserve(picture.h);
  for (int y = 0; y < picture.h; ++y) rows.push_back(static_cast<png_bytep>(picture.pixels) + y * picture.pitch);
  const bool isWritten = info != nullptr && setjmp(png_jmpbuf(writer)) == 0 && [&] {
    png_init_io(writer, out.get());
    png_set_IHDR(writer, info, picture.w, picture.h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_filter(writer, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_rows(writer, info, rows.data());
    png_write_png(writer, info, PNG_TRANSFORM_IDENTITY, nullptr);
    return true;
  }();
  png_destroy_write_struct(&writer, &info);
  return isWritten;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: orbitra-raster DRAWING.svg WIDTH HEIGHT PICTURE.png\n");
    return EXIT_FAILURE;
  }
  const int width = std::atoi(argv[2]);
  const int height = std::atoi(argv[3]);
  if (width <= 0 || height <= 0) {
    std::fprintf(stderr, "orbitra-raster: \"%s\" by \"%s\" is not a size in pixels\n", argv[2], argv[3]);
    return EXIT_FAILURE;
  }
  const Owned<SDL_RWops, SDL_RWclose> drawing(SDL_RWFromFile(argv[1], "rb"));
  const Owned<SDL_Surface, SDL_FreeSurface> loaded(drawing ? IMG_LoadSizedSVG_RW(drawing.get(), width, height)
                                                           : nullptr);
  const Owned<SDL_Surface, SDL_FreeSurface> picture(
      loaded ? SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0) : nullptr);
  if (!picture) {
    std::fprintf(stderr, "orbitra-raster: %s: %s\n", argv[1], IMG_GetError());
    return EXIT_FAILURE;
  }
  if (!Write(*picture, argv[4])) {
    std::fprintf(stderr, "orbitra-raster: cannot write %s\n", argv[4]);
    std::remove(argv[4]);
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
