#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace orbitra {

/// The burst of a gift box, on a base or on the menu's map. In the game scene the sub-level's reward page follows it.
class GiftBoxEffect final : public Component {
 public:
  void ShowGiftBoxEffect();

  /// Hidden until then.
  std::vector<Ref<Object>> particles;

 private:
  Routine Burst();
  void ShowParticles(bool shown) const;

  RoutineHandle burst_;
};

}  // namespace orbitra
