#pragma once

#include <memory>
#include <optional>

#include "platform/base/Color.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// A picture that a camera draws and an image shows.
struct RenderTexture {
  int width = 256;
  int height = 256;
  /// The renderer's texture (premultiplied alpha, bottom row first); 0 until it has been drawn.
  unsigned glName = 0;
};

/// Looks along its object's +z. The horizontal field is fixed, so a taller screen shows more sky and ground and never
/// less width.
class Camera final : public Component {
 public:
  /// Of the running cameras that draw to the screen, the one enabled last; none when there is no such camera.
  static Camera* Main();

  /// Pixels count from the bottom left corner of what the camera draws to.
  Ray RayThrough(Vec2 pixel) const;
  /// The pixel in x and y; in z the distance in front of the camera, which is negative behind it.
  Vec3 ToScreen(Vec3 worldPoint) const;

  /// From the world into the camera's own space, as it is drawn this frame.
  Mat4 ViewMatrix() const;
  Vec2 PixelSize() const;
  /// Half the width and height of the view at a distance of 1.
  Vec2 HalfExtent() const;

  /// Degrees from the left edge to the right.
  float fieldOfView = 36;
  float nearDistance = 0.1f;
  float farDistance = 200;
  /// A plain backdrop in place of the sky and its haze. `kClear` leaves a texture see-through.
  std::optional<Color> background;
  /// When set, the camera draws into this and not to the screen.
  std::shared_ptr<RenderTexture> target;
  /// When set, the camera draws only this object and its descendants, and no other camera draws them.
  Ref<Object> subject;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace orbitra
