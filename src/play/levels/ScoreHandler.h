#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

/// Keeps the running score.
class ScoreHandler final : public Component {
 public:
  void ResetScore() {}
};

}  // namespace orbitra
