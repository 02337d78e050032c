/*
 * Keeps the score list to one entry a level by searching for the level number before each write.
 */
#include "core/records/AllScoreData.h"

#include <algorithm>

namespace orbitra {

const ScoreData* AllScoreData::GetScoreData(int levelNo) const {
  const auto found = std::ranges::find(m_ScoreData, levelNo, &ScoreData::m_LevelNo);
  // Points into the vector, so an `AddScore` for a new level can invalidate it.
  return found != m_ScoreData.end() ? &*found : nullptr;
}

void AllScoreData::AddScore(const ScoreData& score) {
  const auto found = std::ranges::find(m_ScoreData, score.m_LevelNo, &ScoreData::m_LevelNo);
  if (found != m_ScoreData.end()) {
    *found = score;
  } else {
    m_ScoreData.push_back(score);
  }
}

}  // namespace orbitra
