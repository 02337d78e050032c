#pragma once

#include <string>
#include <vector>

#include "core/records/GameTypes.h"
#include "platform/storage/Record.h"

namespace orbitra {

/// One base of a level: its tower, rings and colours.
struct SubLevels {
  int no_of_tiles = 0;
  TileType total_no_shape{};
  int no_of_colors = 0;
  RingType ring_type{};
  /// Segments of a ring; 0 means one for each colour.
  int ring_partition = 0;
  float inner_ring_Speed = 0;
  float inner_ring_Speed_Max = 0;
  float inner_ring_Speed_Min = 0;
  float inner_ring_Speed_Middle = 0;
  /// Each change of direction takes the next speed step.
  bool speed_in_runtime = false;
  float outer_ring_Speed = 0;
  float outer_ring_Speed_Max = 0;
  float outer_ring_Speed_Min = 0;
  float outer_ring_Speed_Middle = 0;
  bool tower_up_down = false;
  float tower_up_down_speed = 0;
  float tower_rotation_speed = 0;
  TowerType tower_type{};
  CurrencyType reward_type{};
  int rewardAmount = 0;
  /// The rings' random changes of direction always pick the positive sense.
  bool ClockwiseDirection = false;
  bool ringOff = false;
  TowerRotationType towerRotaionType{};
  bool m_foldout = false;
  /// The tiles' colours are not drawn at random but listed in `colors`, as palette indexes.
  bool s_col = false;
  std::vector<int> colors;

  ORBITRA_RECORD(no_of_tiles, total_no_shape, no_of_colors, ring_type, ring_partition, inner_ring_Speed,
                 inner_ring_Speed_Max, inner_ring_Speed_Min, inner_ring_Speed_Middle, speed_in_runtime,
                 outer_ring_Speed, outer_ring_Speed_Max, outer_ring_Speed_Min, outer_ring_Speed_Middle, tower_up_down,
                 tower_up_down_speed, tower_rotation_speed, tower_type, reward_type, rewardAmount, ClockwiseDirection,
                 ringOff, towerRotaionType, m_foldout, s_col, colors)
};

struct Level {
  std::string LevelName;
  int no_of_sublevels = 0;
  LevelType level_type = LevelType::PATH_LEVEL;
  std::vector<SubLevels> subLevels;
  /// Seconds that the island of a circular level rests between turns, and how fast it turns.
  float cBaseWaitingTime = 5;
  float cBaseRotationSpeed = 5;
  std::string LBName;
  /// The scenery layout, counted from 1.
  int mapNo = 0;
  bool m_foldout = false;

  ORBITRA_RECORD(LevelName, no_of_sublevels, level_type, subLevels, cBaseWaitingTime, cBaseRotationSpeed, LBName, mapNo,
                 m_foldout)
};

/// The levels in play order: entry i is level i + 1.
struct AllLevelData {
  std::vector<Level> AllLevel;

  ORBITRA_RECORD(AllLevel)
};

}  // namespace orbitra
