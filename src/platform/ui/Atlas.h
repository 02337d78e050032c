#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Bitmap.h"
#include "platform/ui/Widget.h"

namespace orbitra {

/// Where a rasterised picture is kept.
struct AtlasCell {
  unsigned texture = 0;
  /// Of the picture's bottom left and top right corners.
  Box uv;
  /// In pixels.
  Vec2 size;
};

/// Keeps what has been rasterised, nearly all of it in one texture. Texts, which come and go, have a region to
/// themselves: a full region is emptied and fills again with what is still wanted. A large picture gets a texture of
/// its own, which is freed once it has not been drawn for a while.
class Atlas {
 public:
  enum class Region { Pictures, Texts };

  /// `flush` draws what has been collected, before a region is emptied.
  explicit Atlas(std::function<void()> flush);
  ~Atlas();

  /// Good until the next call.
  AtlasCell Get(Region region, const std::string& key, const std::function<Bitmap()>& rasterize);
  void EndFrame();

 private:
  struct Parts;

  std::unique_ptr<Parts> parts_;
};

}  // namespace orbitra
