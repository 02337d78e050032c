/*
 * Gives the shared state of a run its starting values and implements the small helpers for
 * currency directions, statistic names and digit counts. Each mutable member is a reference bound
 * to a value obtained from PerRun, so assigning to the member changes that value. The binding
 * happens during static initialisation, so static initialisers in other source files must not rely
 * on these members.
 */
#include "core/data/GameConstants.h"

#include "platform/base/PerRun.h"

namespace orbitra {

// Levels count from 1 but sub-levels from 0, so 1 and 0 together mean the very beginning.
int& GameConstants::currLevel = PerRun(1);
int& GameConstants::currSubLevel = PerRun(0);
std::string& GameConstants::currLevelName = PerRun<std::string>();
LevelType& GameConstants::levelType = PerRun(LevelType::PATH_LEVEL);
TowerType& GameConstants::towerType = PerRun<TowerType>();
RingType& GameConstants::ringType = PerRun(RingType::SINGLE);
NatureType& GameConstants::natureType = PerRun(NatureType::None);
int& GameConstants::noOfTiles = PerRun(0);
int& GameConstants::noOfColors = PerRun(0);
int& GameConstants::tileCounter = PerRun(0);
float& GameConstants::baseHeight = PerRun(0.0f);
float& GameConstants::coinHeight = PerRun(0.0f);
bool& GameConstants::isIngame = PerRun(false);
int& GameConstants::fTUEBallHitCounter = PerRun(0);
int& GameConstants::propKaboom = PerRun(0);
int& GameConstants::propSlowTime = PerRun(0);

bool& GameConstants::isWin = PerRun(false);
bool& GameConstants::isRetryGame = PerRun(false);
bool& GameConstants::isForceFullyMainMenu = PerRun(false);
bool& GameConstants::m_IsPrevGamePlayScene = PerRun(false);
bool& GameConstants::isMenuLoaded = PerRun(false);

bool& GameConstants::m_IsShownRVPropPopup = PerRun(false);
bool& GameConstants::m_IsShownUnLockPropPopup = PerRun(false);
bool& GameConstants::m_IsShownDailyBonusPopup = PerRun(false);
bool& GameConstants::m_IsShownRateUsPopup = PerRun(false);
bool& GameConstants::isShowDailyBonus = PerRun(false);
// Day 1 with `sameDay` at 0 is the state that starts a new streak.
int& GameConstants::nConsecutive = PerRun(1);
int& GameConstants::sameDay = PerRun(0);
bool& GameConstants::isShowEarnRewardPageForReceiver = PerRun(false);
bool& GameConstants::isShownREpopup = PerRun(false);

bool& GameConstants::isGetServerTime = PerRun(false);
bool& GameConstants::isDefaultServerCalled = PerRun(false);
bool& GameConstants::m_IsGetPlayerStats = PerRun(false);
// Empty until a creation time is assigned, so test it before reading the value.
std::optional<UnixTime>& GameConstants::accountCreatedDateTime = PerRun<std::optional<UnixTime>>();
std::string& GameConstants::s_PlayFabID = PerRun<std::string>();
std::string& GameConstants::s_Facebooktoken = PerRun<std::string>();

std::string& GameConstants::s_LTD_ServerConfig = PerRun<std::string>("LTD_ServerConfig");
std::string& GameConstants::PRIVACY_POLICY_URL = PerRun<std::string>();
std::string& GameConstants::ANDROID_LINK_PREFIX = PerRun<std::string>();
std::string& GameConstants::FBShareLink = PerRun<std::string>();

// Expects a magnitude: 50 with "Sub" gives -50, but -50 with "Sub" would give 50. The match is
// exact, so "add" also subtracts.
int GameConstants::SignedChange(int amount, std::string_view addOrSub) {
  return addOrSub == s_AddVCKey ? amount : -amount;
}

// A change of 0 counts as "Add". The sign now lives in the direction, so pair it with the
// magnitude: -30 becomes "Sub" and 30, which SignedChange turns back into -30.
const char* GameConstants::DirectionOf(int change) { return change >= 0 ? s_AddVCKey : s_SubVCKey; }

std::string GameConstants::LevelStatisticName(int level) { return preLevelName + std::to_string(level); }

// Division truncates towards zero, so negative numbers end the loop too: -250, -25, -2, 0 makes 3
// digits. The digit strings write this count before the number, so changing the result for 0 would
// change what a zero currency amount encodes to.
int GameConstants::countDigit(std::int64_t number) {
  int digits = 0;
  for (; number != 0; number /= 10) ++digits;
  return digits;
}

}  // namespace orbitra
