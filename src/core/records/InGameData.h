#pragma once

#include <string_view>

#include "core/records/GameTypes.h"
#include "core/records/LevelData.h"
#include "core/records/RVData.h"

namespace orbitra {

/// What the level being played has changed, until it is handed over to the backend or to the offline store. The counts
/// are signed: gained less spent.
struct InGameData {
  /// A copy of the player's progress, never the progress itself.
  LevelData m_LevelData;
  int m_Coins = 0;
  /// The result, its score without the bonus and its seconds: all 0 unless it beat the level's best.
  LevelDetails m_ScoreDetails;
  int m_Kaboom = 0;
  int m_SlowTime = 0;
  int m_Score = 0;
  int m_TotalTime = 0;
  /// Its total is not kept.
  RVData m_RvData;
  /// Which record this is, 0 until it is first saved: one more than the last record queued offline. A record left on
  /// disk whose number has been queued already was queued just before a kill, and is not queued again.
  int m_Run = 0;

  /// `addOrSub` is `GameConstants::s_AddVCKey` to add; anything else subtracts. Only coins count.
  void UpdateCurrency(int amount, CurrencyType kind, std::string_view addOrSub);
  void UpdateScoreAndTime(int score, int time);
  void UpdateTotalScore(const LevelDetails& result) { m_ScoreDetails = result; }
  void UpdateLevelData(const LevelData& progress) { m_LevelData = progress; }

  bool operator==(const InGameData&) const = default;
  ORBITRA_RECORD(m_LevelData, m_Coins, m_ScoreDetails, m_Kaboom, m_SlowTime, m_Score, m_TotalTime, m_RvData, m_Run)
};

}  // namespace orbitra
