#pragma once

#include <utility>

#include "platform/scene/Component.h"

namespace orbitra {

class Image;

/// Shows what the camera on its object sees, particles above all, inside an image of the UI.
class RenderParticlesEffect final : public Component {
 public:
  explicit RenderParticlesEffect(Ref<Image> image) : targetImage(std::move(image)) {}

  Vec2 imageResolution{256, 256};

 private:
  void OnCreate() override;

  Ref<Image> targetImage;
};

}  // namespace orbitra
