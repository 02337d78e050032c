// A digit string is a row of segments in random order: a field's number, how many digits its magnitude has, those
// digits and, for a signed field, 1 for plus or 0 for minus. A field of 0 is left out.

#include <cstdlib>
#include <numeric>

#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"

namespace orbitra {
namespace {

struct Field {
  int value = 0;
  bool hasSign = false;
};

Field Signed(int value) { return {value, true}; }
Field Unsigned(int value) { return {std::max(value, 0), false}; }

/// `fields` are numbered from 1.
std::string Encode(const std::vector<Field>& fields) {
  std::string digits;
  for (const int number : CGameDataManager::GetUniqueRandomNo(static_cast<int>(fields.size()))) {
    const auto [value, hasSign] = fields[number - 1];
    if (value == 0) continue;
    digits += fmt::format("{}{}{}", number, GameConstants::countDigit(value), std::llabs(value));
    if (hasSign) digits += value > 0 ? '1' : '0';
  }
  Log::Info("***********InGameEncryptdata************{}", digits);
  return digits;
}

}  // namespace

std::string CGameDataManager::GetEncryptInGameData(const InGameData& gains) {
  return Encode({Unsigned(gains.m_Score), Unsigned(gains.m_TotalTime), Signed(gains.m_Coins), Signed(gains.m_Kaboom),
                 Signed(gains.m_SlowTime), Unsigned(gains.m_LevelData.m_Level)});
}

std::string CGameDataManager::GetEncryptOfflineData(const OffLineData& changes) {
  const Field unused;
  return Encode({unused, unused, Signed(changes.coins), Signed(changes.kaboom), Signed(changes.slowtime),
                 Unsigned(changes.m_LevelData.m_Level), Signed(std::max(changes.sessionCounter, 0)),
                 Unsigned(changes.TutorialFlag)});
}

std::string CGameDataManager::GetEncryptedScoreData(const LevelDetails& result) {
  return Encode({Unsigned(result.scoreDisk), Unsigned(result.totalTime)});
}

std::string CGameDataManager::GetEncryptedCurrencyData(std::string_view currencyCode, int amount,
                                                       std::string_view addOrSub) {
  constexpr int kCoinField = 1;
  constexpr int kDiamondField = 2;
  std::string digits;
  // Of another currency only the direction is written: the count and the amount without a currency digit before them
  // would be read from the wrong places.
  if (currencyCode == GameConstants::s_CoinCurrency || currencyCode == GameConstants::s_DiamondCurrency) {
    const int field = currencyCode == GameConstants::s_CoinCurrency ? kCoinField : kDiamondField;
    digits = fmt::format("{}{}{}", field, GameConstants::countDigit(amount), amount);
  }
  digits += addOrSub == GameConstants::s_AddVCKey ? '1' : '0';
  Log::Info("Encrypted key : {}", digits);
  return digits;
}

std::vector<int> CGameDataManager::GetUniqueRandomNo(int max) {
  std::vector<int> order(std::max(max, 0));
  std::iota(order.begin(), order.end(), 1);
  // Not the rules' source: when an answer arrives must not change how a level plays.
  Random& random = Engine::Get().effectsRandom;
  for (int last = max - 1; last > 0; --last) std::swap(order[last], order[random.Range(0, last + 1)]);
  return order;
}

}  // namespace orbitra
