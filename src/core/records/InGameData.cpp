/*
 * Collects a level's changes: coin amounts add up as signed sums, while score and time are
 * overwritten by each call.
 */
#include "core/records/InGameData.h"

#include "core/data/GameConstants.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"

namespace orbitra {

void InGameData::UpdateCurrency(int amount, CurrencyType kind, std::string_view addOrSub) {
  Log::Info("{}  {}", EnumName(kind), amount);
  // The log line above also records the kinds that are dropped here.
  if (kind != CurrencyType::Coins) return;
  m_Coins += GameConstants::SignedChange(amount, addOrSub);
}

void InGameData::UpdateScoreAndTime(int score, int time) {
  m_Score = score;
  m_TotalTime = time;
}

}  // namespace orbitra
