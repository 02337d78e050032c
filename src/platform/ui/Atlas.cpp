#include "platform/ui/Atlas.h"

#include <algorithm>
#include <array>
#include <optional>
#include <unordered_map>

#include "platform/render/Gl.h"

namespace orbitra {
namespace {

constexpr int kSide = 2048;
constexpr int kTextRegionHeight = 768;
constexpr int kTallestShared = 320;
/// Shelves come in heights that are multiples of this.
constexpr int kShelfStep = 16;
constexpr long kFramesKept = 600;

/// Packs rectangles in rows of like height.
class Shelves {
 public:
  Shelves(int top, int bottom) : top_(top), bottom_(bottom) {}

  std::optional<glm::ivec2> Take(int width, int height) {
    height = (height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(
        shelves_, [&](const Shelf& other) { return other.height == height && other.used + width <= kSide; });
    if (shelf == shelves_.end()) {
      const int y = shelves_.empty() ? top_ : shelves_.back().y + shelves_.back().height;
      if (y + height > bottom_) return std::nullopt;
      shelf = shelves_.insert(shelves_.end(), {y, height, 0});
    }
    return glm::ivec2(std::exchange(shelf->used, shelf->used + width), shelf->y);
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

  std::function<void()> flush;
  gl::Texture shared = gl::MakeTexture(kSide, kSide, nullptr);
  std::array<Shelves, 2> regions{Shelves(kTextRegionHeight, kSide), Shelves(0, kTextRegionHeight)};
  std::unordered_map<std::string, Large> large;
  long frame = 0;
};

Atlas::Atlas(std::function<void()> flush) : parts_(std::make_unique<Parts>()) { parts_->flush = std::move(flush); }

Atlas::~Atlas() = default;

AtlasCell Atlas::Get(Region region, const std::string& key, const std::function<Bitmap()>& rasterize) {
  Shelves& shelves = parts_->regions[static_cast<int>(region)];
  if (const auto found = shelves.cells.find(key); found != shelves.cells.end()) return found->second;
  if (const auto found = parts_->large.find(key); found != parts_->large.end()) {
    found->second.usedInFrame = parts_->frame;
    return found->second.cell;
  }

  const Bitmap bitmap = rasterize();
  const Vec2 size(bitmap.width, bitmap.height);
  if (bitmap.height > kTallestShared || bitmap.width > kSide - 2) {
    gl::Texture texture = gl::MakeTexture(bitmap.width, bitmap.height, bitmap.pixels.data());
    AtlasCell cell{texture, {{0, 1}, {1, 0}}, size};
    parts_->large.emplace(key, Parts::Large{std::move(texture), cell, parts_->frame});
    return cell;
  }

  const Bitmap framed = Framed(bitmap);
  std::optional<glm::ivec2> place = shelves.Take(framed.width, framed.height);
  if (!place) {
    parts_->flush();
    shelves.Clear();
    place = shelves.Take(framed.width, framed.height);
  }
  glBindTexture(GL_TEXTURE_2D, parts_->shared);
  glTexSubImage2D(GL_TEXTURE_2D, 0, place->x, place->y, framed.width, framed.height, GL_RGBA, GL_UNSIGNED_BYTE,
                  framed.pixels.data());
  const Vec2 topLeft = Vec2(*place + 1) / static_cast<float>(kSide);
  const Vec2 extent = size / static_cast<float>(kSide);
  return shelves.cells[key] = {parts_->shared, {topLeft + Vec2(0, extent.y), topLeft + Vec2(extent.x, 0)}, size};
}

void Atlas::EndFrame() {
  const long oldest = ++parts_->frame - kFramesKept;
  std::erase_if(parts_->large, [oldest](const auto& entry) { return entry.second.usedInFrame < oldest; });
}

}  // namespace orbitra
