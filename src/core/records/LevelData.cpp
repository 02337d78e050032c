/*
 * Keeps the completed sub-levels free of duplicates by sending each addition through the
 * single-value `AddSublevel`.
 */
#include "core/records/LevelData.h"

#include <algorithm>

namespace orbitra {

void LevelData::AddSublevel(int subLevel) {
  if (!IsSublevelAvailable(subLevel)) m_Sublevel.push_back(subLevel);
}

void LevelData::AddSublevel(const std::vector<int>& subLevels) {
  for (const int subLevel : subLevels) AddSublevel(subLevel);
}

bool LevelData::IsSublevelAvailable(int subLevel) const { return std::ranges::count(m_Sublevel, subLevel) > 0; }

// `std::ranges::max` needs a non-empty range, hence the test first.
int LevelData::GetLastSublevel() const { return m_Sublevel.empty() ? 0 : std::max(0, std::ranges::max(m_Sublevel)); }

void LevelData::Merge(const LevelData& other) {
  // On level 3, {0, 1} merged with {1, 2} gives {0, 1, 2}; a lower level changes nothing.
  if (other.m_Level > m_Level) {
    *this = other;
  } else if (other.m_Level == m_Level) {
    AddSublevel(other.m_Sublevel);
  }
}

}  // namespace orbitra
