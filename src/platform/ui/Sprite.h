#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/Math.h"
#include "platform/base/Result.h"
#include "platform/ui/Bitmap.h"

namespace orbitra {

/// A picture for an `Image`. Cheap to copy; copies are equal, and so are two sprites of one name.
class Sprite {
 public:
  /// No picture.
  Sprite() = default;

  /// An SVG or PNG file under `assets/art/`, without its ending: "icons/coin". It is rasterised at the size it is
  /// shown at. Throws `AssetError` when there is none.
  static Sprite Named(std::string_view name);
  static bool Exists(std::string_view name);
  /// From the bytes of a PNG or JPEG file, which may come from anywhere.
  static Result<Sprite> Decode(std::string_view bytes);
  /// What a camera draws. `texture` gives the GL texture when a frame is painted, or 0 while there is none.
  static Sprite Live(std::function<unsigned()> texture, Vec2 size);

  /// Of a photograph: the picture stretched over a texture of `textureSize` pixels, and of that the piece of `size`
  /// pixels at its bottom left. Of any other picture, the picture itself.
  Sprite Corner(glm::ivec2 textureSize, glm::ivec2 size) const;

  explicit operator bool() const { return source_ != nullptr; }
  bool operator==(const Sprite&) const = default;

  /// Its own size, in canvas units.
  Vec2 Size() const;
  /// Never the same for two different pictures.
  const std::string& Id() const;

  bool IsLive() const;
  unsigned LiveTexture() const;
  /// About this many pixels; a photograph is not enlarged. Given `meanwhile`, a large drawing is rasterised on a
  /// thread of its own while this one does that.
  Bitmap Rasterize(int width, int height, const std::function<void()>& meanwhile = {}) const;

 private:
  struct Source;

  explicit Sprite(std::shared_ptr<const Source> source) : source_(std::move(source)) {}

  std::shared_ptr<const Source> source_;
};

}  // namespace orbitra
