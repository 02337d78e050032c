#include "platform/ui/Atlas.h"

#include <malloc.h>

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "platform/render/Gl.h"

namespace orbitra {
namespace {

/// The start pages need a small part of what a menu full of pictures does, so the shared texture starts small and
/// doubles when it runs out. Its sides are not powers of two, like those of nearly every picture with a texture of
/// its own: a software rasteriser builds drawing code for each kind of texture, and a frame that drew both kinds would
/// wait for it to be built twice.
constexpr int kFirstSide = 1020;
constexpr int kLargestSide = 2 * kFirstSide;
/// The bottom of the texture holds the texts, which come and go.
constexpr float kTextShare = 3.0f / 8;
constexpr int kTallestShared = 320;
/// Shelves come in heights that are multiples of this.
constexpr int kShelfStep = 16;
constexpr long kFramesKept = 600;

int TextRegionTop(int side) {
  return side - static_cast<int>(static_cast<float>(side) * kTextShare) / kShelfStep * kShelfStep;
}

/// Packs rectangles in rows. A rectangle goes on the lowest shelf that holds it and is at most twice its height, else
/// on a new shelf, else on any shelf that holds it: a few pictures of many heights must not take a row each.
class Shelves {
 public:
  Shelves(int top, int bottom, int width) : top_(top), bottom_(bottom), width_(width) {}

  std::optional<glm::ivec2> Take(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    const auto lowest = [&](int tallest) {
      Shelf* found = nullptr;
      for (Shelf& shelf : shelves_) {
        const bool holds = shelf.height >= height && shelf.height <= tallest && shelf.used + width <= width_;
        if (holds && (found == nullptr || shelf.height < found->height)) found = &shelf;
      }
      return found;
    };
    Shelf* shelf = lowest(2 * height);
    if (shelf == nullptr && Bottom() + height <= bottom_) shelf = &shelves_.emplace_back(Shelf{Bottom(), height, 0});
    if (shelf == nullptr) shelf = lowest(bottom_);
    if (shelf == nullptr) return std::nullopt;
    return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->y);
  }

  /// Below the last shelf.
  int Bottom() const { return shelves_.empty() ? top_ : shelves_.back().y + shelves_.back().height; }

  /// The shelves reach across the new width, and new ones go down as far as `bottom`.
  void Widen(int width, int bottom) {
    width_ = width;
    bottom_ = bottom;
  }

  void Clear() {
    shelves_.clear();
    cells.clear();
  }

  std::unordered_map<std::string, AtlasCell> cells;

 private:
  struct Shelf {
    int y;
    int height;
    int used;
  };

  int top_;
  int bottom_;
  int width_;
  std::vector<Shelf> shelves_;
};

/// With a clear pixel all round, so that filtering never reads a neighbour.
Bitmap Framed(const Bitmap& bitmap) {
  Bitmap framed(bitmap.width + 2, bitmap.height + 2);
  for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
    std::copy_n(&bitmap.At(0, y), bitmap.width, &framed.At(1, y + 1));
  }
  return framed;
}

}  // namespace

struct Atlas::Parts {
  struct Large {
    gl::Texture texture;
    AtlasCell cell;
    long usedInFrame = 0;
  };

  /// Twice the side, with the pictures where they were and the texts gone. False when it is as large as it gets.
  bool Grow();

  std::function<void()> flush;
  int side = kFirstSide;
  gl::Texture shared = gl::MakeTexture(side, side, nullptr);
  std::array<Shelves, 2> regions{Shelves(0, TextRegionTop(side), side), Shelves(TextRegionTop(side), side, side)};
  std::unordered_map<std::string, Large> large;
  long frame = 0;
};

bool Atlas::Parts::Grow() {
  if (side >= kLargestSide) return false;
  flush();
  const int grown = 2 * side;
  gl::Texture texture = gl::MakeTexture(grown, grown, nullptr);
  Shelves& pictures = regions[static_cast<int>(Region::Pictures)];
  // A plain copy of the rows in use, which needs nothing drawn.
  GLint reading = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &reading);
  const gl::Framebuffer source;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
  glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, shared, 0);
  glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, side, pictures.Bottom());
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(reading));

  const float shrink = static_cast<float>(side) / static_cast<float>(grown);
  for (auto& [key, cell] : pictures.cells) {
    cell.texture = texture;
    cell.uv = {cell.uv.min * shrink, cell.uv.max * shrink};
  }
  pictures.Widen(grown, TextRegionTop(grown));
  regions[static_cast<int>(Region::Texts)] = Shelves(TextRegionTop(grown), grown, grown);
  shared = std::move(texture);
  side = grown;
  return true;
}

Atlas::Atlas(std::function<void()> flush) : parts_(std::make_unique<Parts>()) { parts_->flush = std::move(flush); }

Atlas::~Atlas() = default;

AtlasCell Atlas::Get(Region region, const std::string& key, const std::function<Bitmap()>& rasterize) {
  Shelves& shelves = parts_->regions[static_cast<int>(region)];
  if (const auto found = shelves.cells.find(key); found != shelves.cells.end()) return found->second;
  if (const auto found = parts_->large.find(key); found != parts_->large.end()) {
    found->second.usedInFrame = parts_->frame;
    return found->second.cell;
  }

  Bitmap bitmap = rasterize();
  const Vec2 size(bitmap.width, bitmap.height);
  if (bitmap.height > kTallestShared || bitmap.width > kLargestSide - 2) {
    // The heap keeps what is freed, and a large picture frees as much again: what it was rasterised into before the
    // texture is made, and the bitmap after. Both go back to the system at once, rather than stay beside the texture.
    malloc_trim(0);
    gl::Texture texture = gl::MakeTexture(bitmap.width, bitmap.height, bitmap.pixels.data());
    bitmap = {};
    malloc_trim(0);
    AtlasCell cell{texture, {{0, 1}, {1, 0}}, size};
    parts_->large.emplace(key, Parts::Large{std::move(texture), cell, parts_->frame});
    return cell;
  }

  const Bitmap framed = Framed(bitmap);
  std::optional<glm::ivec2> place = shelves.Take(framed.width, framed.height);
  while (!place && parts_->Grow()) place = shelves.Take(framed.width, framed.height);
  if (!place) {
    parts_->flush();
    shelves.Clear();
    place = shelves.Take(framed.width, framed.height);
  }
  glBindTexture(GL_TEXTURE_2D, parts_->shared);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, framed.width, framed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  framed.pixels.data());
  const auto side = static_cast<float>(parts_->side);
  const Vec2 topLeft = Vec2(*place + 1) / side;
  const Vec2 extent = size / side;
  return shelves.cells[key] = {parts_->shared, {topLeft + Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)}, size};
}

void Atlas::EndFrame() {
  const long oldest = ++parts_->frame - kFramesKept;
  std::erase_if(parts_->large, [oldest](const auto& entry) { return entry.second.usedInFrame < oldest; });
}

}  // namespace orbitra
