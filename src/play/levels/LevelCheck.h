#pragma once

#include "core/records/AllLevelData.h"
#include "platform/base/Result.h"

namespace orbitra {

/// The cannon's walk has no waypoints beyond this many bases, and on an island of more than that many the rings would
/// leave no gap for a ball.
inline constexpr int kMostPathBases = 7;
inline constexpr int kMostIslandBases = 8;
inline constexpr int kFewestColors = 2;
inline constexpr int kMostColors = 5;
inline constexpr int kMostRingSegments = 6;

/// The layout for two colours has two segments of each.
constexpr int SegmentsOfLayout(int number) { return number == kFewestColors ? 2 * number : number; }

constexpr bool IsSingleStack(TowerType kind) {
  return kind == TowerType::TOWER1 || kind == TowerType::TOWER2 || kind == TowerType::TOWER7;
}

/// Whether the play field can build the level and a player can finish it. A failure names the sub-level and the fault.
Status CheckLevel(const Level& level);
/// The tutorial's lessons also need a path, rings and a still stack with tiles enough for both.
Status CheckTutorial(const Level& level, int subLevelIndex);

}  // namespace orbitra
