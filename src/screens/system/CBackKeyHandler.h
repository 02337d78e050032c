#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

/// Decides what the back key means, from the state and the pages on screen: close the topmost popup, leave the state,
/// refuse, or ask whether to quit. The loading overlay handles the key itself while it is up.
class CBackKeyHandler final : public Component {
  void OnFrame(float frameSeconds) override;
};

}  // namespace orbitra
