/*
 * Draws the object's camera into a new texture and shows it in a UI image, whose callback keeps
 * the texture alive and reads its name.
 */
#include "screens/menu/RenderParticlesEffect.h"

#include <memory>

#include "platform/render/Camera.h"
#include "platform/ui/Image.h"

namespace orbitra {

void RenderParticlesEffect::OnCreate() {
  const auto texture = std::make_shared<RenderTexture>(
      RenderTexture{static_cast<int>(imageResolution.x), static_cast<int>(imageResolution.y)});
  GetObject().Require<Camera>().target = texture;
  targetImage->SetSprite(Sprite::Live([texture] { return texture->glName; }, imageResolution));
}

}  // namespace orbitra
