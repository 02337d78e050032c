#pragma once

#include <array>

#include "platform/ui/Image.h"

namespace orbitra {

/// One marker of the HUD's column of sub-levels, on an image.
class SubLevel final : public Component {
 public:
  /// Pending, running, completed.
  explicit SubLevel(std::array<Sprite, 3> pictures) : spriteStatus(std::move(pictures)) {}

  void Reset() { Show(0); }
  void SubLevelRunning() { Show(1); }
  void SubLevelComplete() { Show(2); }

 private:
  void Show(int picture) { GetObject().Require<Image>().SetSprite(spriteStatus[picture]); }

  std::array<Sprite, 3> spriteStatus;
};

}  // namespace orbitra
