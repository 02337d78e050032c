#pragma once

#include <vector>

#include "platform/storage/Record.h"

namespace orbitra {

/// How far a player has come.
struct LevelData {
  /// Counted from 1.
  int m_Level = 1;
  /// The completed sub-levels of that level, counted from 0, each at most once.
  std::vector<int> m_Sublevel;

  void AddSublevel(int subLevel);
  void AddSublevel(const std::vector<int>& subLevels);
  bool IsSublevelAvailable(int subLevel) const;
  void ClearSublevel() { m_Sublevel.clear(); }
  /// At least 0.
  int GetLastSublevel() const;
  /// Keeps the further of the two; on the same level, the sub-levels of both.
  void Merge(const LevelData& other);

  bool operator==(const LevelData&) const = default;
  ORBITRA_RECORD(m_Level, m_Sublevel)
};

/// The result of one level.
struct LevelDetails {
  int levelNo = 0;
  /// With the time bonus.
  int score = 0;
  int totalTime = 0;
  /// Without the time bonus.
  int scoreDisk = 0;

  bool operator==(const LevelDetails&) const = default;
  ORBITRA_RECORD(levelNo, score, totalTime, scoreDisk)
};

/// What a debug build counts while a level is played.
struct ProgrssionSubLevel {
  int retryCount = 0;
  int levelFailedCount = 0;

  ORBITRA_RECORD(retryCount, levelFailedCount)
};

struct ProgressionLevel {
  std::vector<ProgrssionSubLevel> progressionSubLevelList;
  float totalTime = 0;

  ORBITRA_RECORD(progressionSubLevelList, totalTime)
};

}  // namespace orbitra
