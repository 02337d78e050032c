/*
 * Judges a level record before play, so that a level which cannot be built or finished is refused.
 * CheckLevel tests the level as a whole, then puts each sub-level through the tower, colour and
 * ring checks in that order, and returns the first fault. The order matters, as the colour check
 * relies on a tile count that the tower check has passed. Nothing here changes the record.
 */
#include "play/levels/LevelCheck.h"

#include <fmt/core.h>
#include <algorithm>
#include <set>

namespace orbitra {
namespace {

constexpr int kTutorialTiles = 4;

// What a kind of tower asks of its tile count, with both limits included. The defaults allow any
// count from 1 to 1000 and a tower that stands still.
struct TileRule {
  int multipleOf = 1;
  int least = 1;
  int most = 1000;
  bool mustBob = false;
};

// Gives no rule for a kind that cannot be built, and CheckTower turns that into a failure. A new
// kind of tower needs a case here before any level can use it.
std::optional<TileRule> TileRuleOf(TowerType kind) {
  switch (kind) {
    case TowerType::TOWER1:
    case TowerType::TOWER2:
    case TowerType::TOWER7:
      return TileRule{};
    case TowerType::TOWER3:
      return TileRule{.multipleOf = 2};
    case TowerType::TOWER4:
      // Allows 6, 12 and so on up to 42. The smallest is 6 although `least` stays 1, since no
      // lower count from 1 up is a multiple of 6.
      return TileRule{.multipleOf = 6, .most = 42};
    case TowerType::TOWER6:
      return TileRule{.most = 6, .mustBob = true};
    case TowerType::TOWER8:
      // A count that is no multiple of 4 leaves its last row short, below the others.
      return TileRule{.least = 4, .most = 30, .mustBob = true};
    default:
      return std::nullopt;
  }
}

bool IsWithin(auto value, auto least, auto most) { return value >= least && value <= most; }

Status CheckTower(const SubLevels& sub) {
  const int kind = static_cast<int>(sub.tower_type);
  const std::optional<TileRule> rule = TileRuleOf(sub.tower_type);
  if (!rule) return Failure{fmt::format("there is no tower of kind {}", kind)};
  // Range and multiple are separate tests: a TOWER3 with 7 tiles is in range but fails for being
  // odd.
  if (!IsWithin(sub.no_of_tiles, rule->least, rule->most) || sub.no_of_tiles % rule->multipleOf != 0) {
    return Failure{fmt::format("a tower of kind {} cannot have {} tiles", kind, sub.no_of_tiles)};
  }
  if (!IsWithin(sub.total_no_shape, TileType::TileShape_1, TileType::TileShape_7)) {
    return Failure{fmt::format("there is no tile shape {}", static_cast<int>(sub.total_no_shape))};
  }
  // A tower that bobs needs a speed above 0 whatever its kind. One that does not bob fails only if
  // its kind must.
  if (sub.tower_up_down ? sub.tower_up_down_speed <= 0 : rule->mustBob) {
    return Failure{"its tower must bob, at a speed above 0"};
  }
  // Only 0 is refused, so a negative speed, turning the other way, passes.
  if (!IsSingleStack(sub.tower_type) && sub.tower_rotation_speed == 0) {
    return Failure{"its tower must spin, to bring every tile round"};
  }
  return kOk;
}

Status CheckColors(const SubLevels& sub) {
  if (!IsWithin(sub.no_of_colors, kFewestColors, kMostColors)) {
    return Failure{fmt::format("it cannot have {} colours", sub.no_of_colors)};
  }
  if (!sub.s_col) return kOk;
  // Must precede the set below. The tile count is at least 1 by now, so a list of equal length is
  // not empty and its first and last elements can be read.
  if (std::ssize(sub.colors) != sub.no_of_tiles) return Failure{"it must list one colour for each tile"};
  const std::set<int> distinct(sub.colors.begin(), sub.colors.end());
  // The set is sorted, so testing its two ends covers every colour in between. Valid indices run
  // from 0 to kMostColors - 1.
  if (*distinct.begin() < 0 || *distinct.rbegin() >= kMostColors)
    return Failure{"it lists a colour outside the palette"};
  // A list that uses a single colour must still declare 2, the fewest allowed: one distinct colour
  // is raised to 2 before the comparison.
  if (std::max<int>(static_cast<int>(distinct.size()), kFewestColors) != sub.no_of_colors) {
    return Failure{fmt::format("it lists {} colours, not {}", distinct.size(), sub.no_of_colors)};
  }
  return kOk;
}

Status CheckRings(const SubLevels& sub) {
  if (sub.ringOff) return kOk;
  if (!IsWithin(sub.ring_type, RingType::SINGLE, RingType::DOUBLE))
    return Failure{"its ring is neither single nor double"};
  // A partition of 0 means that the colour count picks the layout. Two colours then give layout 2,
  // which has 4 segments.
  const int layout = sub.ring_partition != 0 ? sub.ring_partition : sub.no_of_colors;
  if (!IsWithin(layout, kFewestColors, kMostRingSegments))
    return Failure{fmt::format("there is no ring layout {}", layout)};
  // Matters when the partition is set by hand: layout 3 has 3 segments and is refused for 4
  // colours, while layout 2 has 4 and passes.
  if (SegmentsOfLayout(layout) < sub.no_of_colors) return Failure{"its ring has fewer segments than it has colours"};
  return kOk;
}

}  // namespace

Status CheckLevel(const Level& level) {
  if (!IsWithin(level.level_type, LevelType::PATH_LEVEL, LevelType::CIRCULAR_LEVEL)) {
    return Failure{"it is neither a path nor an island"};
  }
  const bool isPath = level.level_type == LevelType::PATH_LEVEL;
  if (!IsWithin(level.no_of_sublevels, 1, isPath ? kMostPathBases : kMostIslandBases)) {
    return Failure{fmt::format("it cannot have {} sub-levels", level.no_of_sublevels)};
  }
  // Both numbers are used later, the count to place bases and the list to read their settings, so
  // they have to agree.
  if (level.no_of_sublevels != std::ssize(level.subLevels)) {
    return Failure{fmt::format("it lists {} sub-levels, not {}", level.subLevels.size(), level.no_of_sublevels)};
  }
  if (!isPath && level.cBaseRotationSpeed <= 0) return Failure{"its island must take some time to turn"};
  for (int number = 1; const SubLevels& sub : level.subLevels) {
    // CheckTower stays ahead of CheckColors, which reads the ends of a set that would be empty for
    // a sub-level without tiles.
    for (const auto check : {CheckTower, CheckColors, CheckRings}) {
      if (const Status sound = check(sub); !sound)
        return Failure{fmt::format("sub-level {}: {}", number, sound.Error())};
    }
    ++number;
  }
  return kOk;
}

Status CheckTutorial(const Level& level, int subLevelIndex) {
  // For an empty list the upper bound is -1, so every index is refused before the list is read.
  if (!IsWithin(subLevelIndex, 0, std::ssize(level.subLevels) - 1)) return Failure{"it lacks the tutorial's sub-level"};
  const SubLevels& sub = level.subLevels[subLevelIndex];
  if (level.level_type == LevelType::PATH_LEVEL && IsSingleStack(sub.tower_type) && !sub.ringOff &&
      !sub.tower_up_down && sub.no_of_tiles >= kTutorialTiles) {
    return kOk;
  }
  return Failure{fmt::format("the tutorial needs a path, rings and a still stack of {} tiles or more", kTutorialTiles)};
}

}  // namespace orbitra
