#pragma once

#include <vector>

#include "platform/storage/Record.h"

namespace orbitra {

/// The latest result of one level.
struct ScoreData {
  int m_LevelNo = 0;
  int m_TimeBonus = 0;
  int m_Score = 0;
  int m_TotalTime = 0;

  ORBITRA_RECORD(m_LevelNo, m_TimeBonus, m_Score, m_TotalTime)
};

/// The score history: at most one entry a level, in the order in which the levels were first won.
struct AllScoreData {
  std::vector<ScoreData> m_ScoreData;

  const ScoreData* GetScoreData(int levelNo) const;
  /// Replaces the level's entry, better or not.
  void AddScore(const ScoreData& score);

  ORBITRA_RECORD(m_ScoreData)
};

}  // namespace orbitra
