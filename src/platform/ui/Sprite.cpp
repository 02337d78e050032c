#include "platform/ui/Sprite.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <map>

#include "platform/storage/Assets.h"

namespace orbitra {

struct Sprite::Source {
  std::string id;
  Vec2 size;
  std::string svg;
  Bitmap photo;
  std::function<unsigned()> texture;
};

namespace {

constexpr int kLargestPhotoSide = 4096;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
using Stream = std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)>;

Stream Open(std::string_view bytes) {
  return {SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose};
}

Bitmap ToBitmap(SDL_Surface& loaded) {
  const Surface surface(SDL_ConvertSurfaceFormat(&loaded, SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!surface) return {};
  Bitmap bitmap(surface->w, surface->h);
  for (int y = 0; y < bitmap.height; ++y) {
    const auto* in = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < bitmap.width; ++x, in += sizeof(Rgba)) {
      const auto premultiplied = [in](int channel) { return static_cast<std::uint8_t>(in[channel] * in[3] / 255); };
      bitmap.At(x, y) = {premultiplied(0), premultiplied(1), premultiplied(2), in[3]};
    }
  }
  return bitmap;
}

/// Zero when the drawing has no view box.
Vec2 ViewBoxSize(const std::string& svg) {
  Vec2 size;
  const std::size_t at = svg.find("viewBox=");
  if (at != std::string::npos) std::sscanf(svg.c_str() + at, "viewBox=\"%*f %*f %f %f", &size.x, &size.y);
  return size;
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
  const Surface surface(isPng ? IMG_LoadPNG_RW(stream.get()) : IMG_LoadJPG_RW(stream.get()), SDL_FreeSurface);
  if (!surface) return Failure{IMG_GetError()};
  if (std::max(surface->w, surface->h) > kLargestPhotoSide) return Failure{"the picture is too large"};
  return Sprite(
      std::make_shared<Source>(Source{.id = NewId(), .size = {surface->w, surface->h}, .photo = ToBitmap(*surface)}));
}

Sprite Sprite::Live(std::function<unsigned()> texture, Vec2 size) {
  return Sprite(std::make_shared<Source>(Source{.id = NewId(), .size = size, .texture = std::move(texture)}));
}

Vec2 Sprite::Size() const { return source_ ? source_->size : Vec2(); }

const std::string& Sprite::Id() const { return source_->id; }

bool Sprite::IsLive() const { return source_ && source_->texture; }

unsigned Sprite::LiveTexture() const { return source_->texture(); }

Bitmap Sprite::Rasterize(int width, int height) const {
  if (source_->svg.empty()) {
    return width < source_->photo.width ? Shrunk(source_->photo, width, height) : source_->photo;
  }
  const Surface surface(IMG_LoadSizedSVG_RW(Open(source_->svg).get(), width, height), SDL_FreeSurface);
  if (!surface) throw AssetError(fmt::format("art/{}.svg", source_->id), IMG_GetError());
  return ToBitmap(*surface);
}

}  // namespace orbitra
