#pragma once

#include "core/records/AllLevelData.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// Picks the level to play.
class LevelManager final : public Component {
 public:
  /// Makes the level at `index`, counted from 0, the one to play. A negative index starts again from level 1. A level
  /// that the list lacks, or that cannot be played, is refused with a message and nothing changes.
  bool GetLevelData(int index);

  /// A copy, which play may adjust.
  Level currLevel;
};

}  // namespace orbitra
