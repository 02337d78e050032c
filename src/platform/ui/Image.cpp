/*
 * Switches an image from panel to sprite, and can size its widget to that sprite.
 */
#include "platform/ui/Image.h"

#include "platform/ui/Widget.h"

namespace orbitra {

void Image::SetSprite(Sprite sprite) {
  sprite_ = std::move(sprite);
  isPanel_ = false;
}

void Image::SetNativeSize() {
  if (sprite_) GetObject().Require<Widget>().SetSize(sprite_.Size());
}

}  // namespace orbitra
