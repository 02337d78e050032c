#pragma once

namespace orbitra {

// The kinds that content, stored files and the backend name by number. No value may change.

enum class LevelType { PATH_LEVEL, CIRCULAR_LEVEL };

enum class TowerType { TOWER1 = 1, TOWER2, TOWER3, TOWER4, TOWER5, TOWER6, TOWER7, TOWER8 };

enum class TileType { TileShape_1, TileShape_2, TileShape_3, TileShape_4, TileShape_5, TileShape_6, TileShape_7 };

enum class RingType { SINGLE, DOUBLE };

enum class TowerRotationType { ClockWise, AntiClockWise, Both };

enum class NatureType { None, Water, Desert };

/// How a cannon is obtained; `Coins` also names the currency.
enum class CurrencyType { None, Free, Coins, Ads, GrantOnly, ReferAndEarn, level = 7 };

/// Not in the order of the cannon ids: where content holds one of these, its number is read as a cannon id.
enum class CannonType {
  X_WING,
  UFO,
  STRYKER,
  SQUIRT,
  RATBERT,
  POPPLETON,
  PACIFIRE,
  MR_TOAD,
  FLIPPER,
  DVA,
  BOOMER,
  AMDY
};

/// What a rewarded video was watched for.
enum class RVType { None, Powerup_Kaboom, Powerup_Slowtime, Replay_Level, coin_double, Buy_Props };

/// The kinds of content, and of file.
enum class DataCategories {
  MenuMap,
  Powerup,
  CannonItem,
  Level,
  version,
  GameData,
  GameMapData,
  OL_Login,
  OL_DefaultPlayerData,
  OL_TitleData,
  OL_PlayerData,
  LTD_PlayerData,
  OL_DefaultUserInventory,
  LTD_UserInventory,
  OL_UserInventory,
  ServerConfig,
  BrandData,
  DailyBonus,
};

}  // namespace orbitra
