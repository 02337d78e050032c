#include "platform/ui/Sprite.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <functional>
#include <future>
#include <limits>
#include <map>
#include <optional>
#include <stdexcept>

#include "platform/storage/Assets.h"

namespace orbitra {

struct Sprite::Source {
  /// A piece of a photograph, as `Corner` cuts it.
  struct Cut {
    glm::ivec2 textureSize;
    glm::ivec2 size;
  };

  std::string id;
  Vec2 size;
  std::string svg;
  /// A photograph stays packed, as its file has it: it is unpacked only to be rasterised, which the atlas keeps.
  std::string photo;
  bool isPng = false;
  std::optional<Cut> cut;
  std::function<unsigned()> texture;
};

namespace {

constexpr int kLargestPhotoSide = 4096;
/// A smaller drawing takes less time than starting a thread for it would save.
constexpr int kLeastPixelsAside = 512 * 512;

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

Surface RasterizeSvg(const std::string& svg, int width, int height) {
  return {IMG_LoadSizedSVG_RW(Open(svg).get(), width, height), SDL_FreeSurface};
}

/// The rows of a bitmap run from the top, so the bottom left piece takes the last rows.
Bitmap BottomLeftPiece(const Bitmap& photo, glm::ivec2 textureSize, glm::ivec2 size) {
  const Bitmap stretched = Shrunk(photo, textureSize.x, textureSize.y);
  Bitmap piece(size.x, size.y);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) piece.At(x, y) = stretched.At(x, textureSize.y - size.y + y);
  }
  return piece;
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

Sprite Sprite::Corner(glm::ivec2 textureSize, glm::ivec2 size) const {
  const bool fits = size.x > 0 && size.y > 0 && size.x <= textureSize.x && size.y <= textureSize.y;
  if (!source_ || source_->photo.empty() || source_->cut || !fits) return *this;
  Source piece = *source_;
  piece.id = NewId();
  piece.size = size;
  piece.cut = Source::Cut{textureSize, size};
  return Sprite(std::make_shared<Source>(std::move(piece)));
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
    if (source_->cut) photo = BottomLeftPiece(photo, source_->cut->textureSize, source_->cut->size);
    return width < photo.width ? Shrunk(photo, width, height) : photo;
  }
  // What the build has rasterised at this size is only unpacked.
  const std::string prerendered = fmt::format("rasters/{}@{}x{}.png", source_->id, width, height);
  const std::string picture = Assets::Exists(prerendered) ? Assets::Read(prerendered) : std::string();
  // While a large drawing is rasterised on a thread of its own, this one does what it was given to do meanwhile: the
  // first frame waits for the splash and for the drawing code of the pages, and each can be had while the other is.
  if (picture.empty() && meanwhile && width * height >= kLeastPixelsAside) {
    std::future<Surface> drawn = std::async(std::launch::async, RasterizeSvg, std::cref(source_->svg), width, height);
    meanwhile();
    const Surface surface = drawn.get();
    if (!surface) throw AssetError(fmt::format("art/{}.svg", source_->id), IMG_GetError());
    return ToBitmap(*surface);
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
