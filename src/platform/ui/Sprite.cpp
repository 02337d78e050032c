#include "platform/ui/Sprite.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/storage/Assets.h"
#include "platform/ui/Widget.h"

namespace orbitra {

struct Sprite::Source {
  std::string id;
  Vec2 size;
  std::string svg;
  /// A photograph stays packed, as its file has it: it is unpacked only to be rasterised, which the atlas keeps.
  std::string photo;
  bool isPng = false;
  std::function<unsigned()> texture;
};

namespace {

constexpr int kLargestPhotoSide = 4096;
/// A smaller drawing takes less time than starting threads for it would save.
constexpr int kLeastBandedPixels = 512 * 512;
constexpr int kMostBands = 4;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

/// Copies the rows of an RGBA32 surface into the bitmap from row `top` on.
void CopyRows(const SDL_Surface& surface, Bitmap& bitmap, int top) {
  for (int y = 0; y < surface.h && top + y < bitmap.height; ++y) {
    // The bytes of a row are already in the order of `Rgba`.
    std::memcpy(&bitmap.At(0, top + y), static_cast<const std::uint8_t*>(surface.pixels) + y * surface.pitch,
                std::min(bitmap.width, surface.w) * sizeof(Rgba));
  }
}

/// Only the pixels that are not opaque change.
void Premultiply(Bitmap& bitmap) {
  for (Rgba& pixel : bitmap.pixels) {
    if (pixel.a == SDL_ALPHA_OPAQUE) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>(*channel * pixel.a / SDL_ALPHA_OPAQUE);
    }
  }
}

Bitmap ToBitmap(SDL_Surface& loaded) {
  // A drawing comes in the bitmap's own byte order; a copy of a large one would only add to the peak of the start.
  const bool isInOrder = loaded.format->format == SDL_PIXELFORMAT_RGBA32;
  const Surface converted(isInOrder ? nullptr : SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_RGBA32, 0),
                          SDL_FreeSurface);
  SDL_Surface* surface = isInOrder ? &loaded : converted.get();
  if (surface == nullptr) return {};
  Bitmap bitmap(surface->w, surface->h);
  CopyRows(*surface, bitmap, 0);
  Premultiply(bitmap);
  return bitmap;
}

/// A PNG or JPEG file, which `Decode` has checked.
Surface Unpack(SDL_RWops* stream, bool isPng) {
  return {isPng ? IMG_LoadPNG_RW(stream) : IMG_LoadJPG_RW(stream), SDL_FreeSurface};
}

int BigEndian16(std::string_view bytes, std::size_t at) {
  return (static_cast<unsigned char>(bytes[at]) << 8) | static_cast<unsigned char>(bytes[at + 1]);
}

/// The longer side that a PNG's header or a JPEG's frame header declares, or 0 when there is none. A picture is
/// measured before it is unpacked, since a small download may unpack to more memory than the machine has.
int DeclaredLongestSide(std::string_view bytes, bool isPng) {
  if (isPng) {
    // The signature, the header chunk's length and type, then its width and height of four bytes each.
    constexpr std::size_t kWidthAt = 16;
    if (bytes.size() < kWidthAt + 8 || bytes.substr(12, 4) != "IHDR") return 0;
    const auto side = [&](std::size_t at) {
      return BigEndian16(bytes, at) > 0 ? std::numeric_limits<int>::max() : BigEndian16(bytes, at + 2);
    };
    return std::max(side(kWidthAt), side(kWidthAt + 4));
  }
  // Segments follow the start marker, each a marker and a length that counts itself; a frame header holds the size.
  for (std::size_t at = 2; at + 9 <= bytes.size();) {
    if (static_cast<unsigned char>(bytes[at]) != 0xFF) return 0;
    const int marker = static_cast<unsigned char>(bytes[at + 1]);
    const bool isFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (isFrame) return std::max(BigEndian16(bytes, at + 5), BigEndian16(bytes, at + 7));
    at += 2 + static_cast<std::size_t>(BigEndian16(bytes, at + 2));
  }
  return 0;
}

/// Zero when the drawing has no view box.
Vec2 ViewBoxSize(const std::string& svg) {
  Vec2 size;
  const std::size_t at = svg.find("viewBox=");
  if (at != std::string::npos) std::sscanf(svg.c_str() + at, "viewBox=\"%*f %*f %f %f", &size.x, &size.y);
  return size;
}

/// The view box's corner and size, from the drawing's root element.
std::optional<Box> ViewBox(const std::string& svg) {
  Box box;
  const std::size_t at = svg.find("viewBox=");
  if (at == std::string::npos ||
      std::sscanf(svg.c_str() + at, "viewBox=\"%f %f %f %f", &box.min.x, &box.min.y, &box.max.x, &box.max.y) != 4) {
    return std::nullopt;
  }
  box.max += box.min;
  return box;
}

/// The same drawing, showing only the part of its view box that `shown` gives.
std::string Showing(const std::string& svg, const Box& shown) {
  const std::size_t root = svg.find("<svg");
  const std::size_t rootEnd = svg.find('>', root);
  std::string head = svg.substr(root, rootEnd - root);
  for (const char* attribute : {" width=\"", " height=\"", " viewBox=\""}) {
    const std::size_t at = head.find(attribute);
    if (at != std::string::npos) head.erase(at, head.find('"', at + std::strlen(attribute)) + 1 - at);
  }
  const Vec2 size = shown.Size();
  return svg.substr(0, root) + head +
         fmt::format(R"( width="{}" height="{}" viewBox="{} {} {} {}")", size.x, size.y, shown.min.x, shown.min.y,
                     size.x, size.y) +
         svg.substr(rootEnd);
}

Surface RasterizeSvg(const std::string& svg, int width, int height) {
  return {IMG_LoadSizedSVG_RW(Open(svg).get(), width, height), SDL_FreeSurface};
}

/// A large drawing is rasterised in bands of rows side by side, each on a thread of its own, since the first frame
/// waits for the splash. Each band is the drawing with a view box of those rows alone, at the same scale.
Bitmap RasterizeInBands(const std::string& svg, const Box& viewBox, int width, int height, const std::string& file,
                        const std::function<void()>& meanwhile) {
  const int bands = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, kMostBands);
  const float unitsPerRow = viewBox.Size().x / static_cast<float>(width);
  std::vector<Surface> parts;
  for (int band = 0; band < bands; ++band) parts.emplace_back(nullptr, SDL_FreeSurface);
  const auto rowOf = [&](int band) { return height * band / bands; };
  const auto draw = [&](int band) {
    const Box rows{{viewBox.min.x, viewBox.min.y + static_cast<float>(rowOf(band)) * unitsPerRow},
                   {viewBox.max.x, viewBox.min.y + static_cast<float>(rowOf(band + 1)) * unitsPerRow}};
    parts[band] = RasterizeSvg(Showing(svg, rows), width, rowOf(band + 1) - rowOf(band));
  };
  // This thread draws the first band, unless it has something else to do meanwhile.
  const int firstHelped = meanwhile && bands > 1 ? 0 : 1;
  std::vector<std::jthread> helpers;
  for (int band = firstHelped; band < bands; ++band) helpers.emplace_back(draw, band);
  if (firstHelped == 0) {
    meanwhile();
  } else {
    draw(0);
  }
  helpers.clear();

  Bitmap bitmap(width, height);
  for (int band = 0; band < bands; ++band) {
    Surface& part = parts[band];
    if (!part || part->format->format != SDL_PIXELFORMAT_RGBA32 || part->w < width ||
        part->h < rowOf(band + 1) - rowOf(band)) {
      throw AssetError(file, IMG_GetError());
    }
    CopyRows(*part, bitmap, rowOf(band));
    part.reset();
  }
  Premultiply(bitmap);
  return bitmap;
}

std::string NewId() {
  static std::atomic<long> count;
  return fmt::format("#{}", ++count);
}

}  // namespace

Sprite Sprite::Named(std::string_view name) {
  static std::map<std::string, Sprite, std::less<>> loaded;
  if (const auto found = loaded.find(name); found != loaded.end()) return found->second;

  if (const std::string file = fmt::format("art/{}.png", name); Assets::Exists(file)) {
    const Result<Sprite> photo = Decode(Assets::Read(file));
    if (!photo) throw AssetError(file, photo.Error());
    return loaded[std::string(name)] = *photo;
  }

  const std::string file = fmt::format("art/{}.svg", name);
  Source source{.id = std::string(name), .svg = Assets::Read(file)};
  source.size = ViewBoxSize(source.svg);
  if (source.size.x <= 0 || source.size.y <= 0) throw AssetError(file, "the drawing has no viewBox");
  return loaded[std::string(name)] = Sprite(std::make_shared<Source>(std::move(source)));
}

bool Sprite::Exists(std::string_view name) {
  return Assets::Exists(fmt::format("art/{}.svg", name)) || Assets::Exists(fmt::format("art/{}.png", name));
}

Result<Sprite> Sprite::Decode(std::string_view bytes) {
  const Stream stream = Open(bytes);
  const bool isPng = stream && IMG_isPNG(stream.get()) != 0;
  if (!isPng && !(stream && IMG_isJPG(stream.get()) != 0)) return Failure{"not a PNG or JPEG picture"};
  const int declared = DeclaredLongestSide(bytes, isPng);
  if (declared == 0) return Failure{"the picture declares no size"};
  if (declared > kLargestPhotoSide) return Failure{"the picture is too large"};
  const Surface surface = Unpack(stream.get(), isPng);
  if (!surface) return Failure{IMG_GetError()};
  if (std::max(surface->w, surface->h) > kLargestPhotoSide) return Failure{"the picture is too large"};
  return Sprite(std::make_shared<Source>(
      Source{.id = NewId(), .size = {surface->w, surface->h}, .photo = std::string(bytes), .isPng = isPng}));
}

Sprite Sprite::Live(std::function<unsigned()> texture, Vec2 size) {
  return Sprite(std::make_shared<Source>(Source{.id = NewId(), .size = size, .texture = std::move(texture)}));
}

Vec2 Sprite::Size() const { return source_ ? source_->size : Vec2(); }

const std::string& Sprite::Id() const { return source_->id; }

bool Sprite::IsLive() const { return source_ && source_->texture; }

unsigned Sprite::LiveTexture() const { return source_->texture(); }

Bitmap Sprite::Rasterize(int width, int height, const std::function<void()>& meanwhile) const {
  if (source_->svg.empty()) {
    const Surface surface = Unpack(Open(source_->photo).get(), source_->isPng);
    if (!surface) throw std::runtime_error(fmt::format("a picture can no longer be unpacked: {}", IMG_GetError()));
    Bitmap photo = ToBitmap(*surface);
    return width < photo.width ? Shrunk(photo, width, height) : photo;
  }
  // What the build has rasterised at this size is only unpacked.
  const std::string prerendered = fmt::format("rasters/{}@{}x{}.png", source_->id, width, height);
  const std::string picture = Assets::Exists(prerendered) ? Assets::Read(prerendered) : std::string();
  const std::optional<Box> viewBox = ViewBox(source_->svg);
  const bool isLarge = width * height >= kLeastBandedPixels;
  // Bands need the drawing's own shape, so that every band has one scale.
  if (picture.empty() && isLarge && viewBox &&
      std::abs(viewBox->Size().y / viewBox->Size().x * static_cast<float>(width) - static_cast<float>(height)) < 1) {
    return RasterizeInBands(source_->svg, *viewBox, width, height, fmt::format("art/{}.svg", source_->id), meanwhile);
  }
  const Surface surface(
      picture.empty() ? RasterizeSvg(source_->svg, width, height).release() : IMG_LoadPNG_RW(Open(picture).get()),
      SDL_FreeSurface);
  if (!surface) {
    throw AssetError(picture.empty() ? fmt::format("art/{}.svg", source_->id) : prerendered, IMG_GetError());
  }
  return ToBitmap(*surface);
}

}  // namespace orbitra
