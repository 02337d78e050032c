#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/records/GameTypes.h"
#include "platform/base/Clock.h"
#include "platform/storage/Preferences.h"

namespace orbitra {

/// The state that play and pages share during one run (never saved), and the names and numbers of the whole game.
struct GameConstants {
  // ---- The level being played

  /// Counted from 1.
  static int& currLevel;
  /// Counted from 0.
  static int& currSubLevel;
  /// The level's statistic: "G_L" and its number.
  static std::string& currLevelName;
  static LevelType& levelType;
  static TowerType& towerType;
  static RingType& ringType;
  static NatureType& natureType;
  static int& noOfTiles;
  static int& noOfColors;
  /// Tiles removed so far in this sub-level.
  static int& tileCounter;
  /// Half the height of the current base, and of its gift box.
  static float& baseHeight;
  static float& coinHeight;
  /// Firing and the motion of rings and towers are live.
  static bool& isIngame;
  static int& fTUEBallHitCounter;
  /// What is left of the power-ups that the equipped cannon brought into this level.
  static int& propKaboom;
  static int& propSlowTime;

  // ---- What the game scene tells the menu

  static bool& isWin;
  static bool& isRetryGame;
  /// Home was chosen after a win, in place of the next level.
  static bool& isForceFullyMainMenu;
  static bool& m_IsPrevGamePlayScene;
  /// The menu scene has started once in this run.
  static bool& isMenuLoaded;

  // ---- Popups and rewards of this run

  static bool& m_IsShownRVPropPopup;
  static bool& m_IsShownUnLockPropPopup;
  static bool& m_IsShownDailyBonusPopup;
  static bool& m_IsShownRateUsPopup;
  /// A daily bonus can be claimed.
  static bool& isShowDailyBonus;
  /// The day of the streak, counted from 1.
  static int& nConsecutive;
  /// On the streak's first day, 0 starts a new streak.
  static int& sameDay;
  /// A received invitation waits for its reward page, and whether that has been opened.
  static bool& isShowEarnRewardPageForReceiver;
  static bool& isShownREpopup;

  // ---- The backend session

  static bool& isGetServerTime;
  /// A new player's defaults are being written; single user-data writes wait.
  static bool& isDefaultServerCalled;
  /// The statistics are to be fetched after the next data load.
  static bool& m_IsGetPlayerStats;
  static std::optional<UnixTime>& accountCreatedDateTime;
  static std::string& s_PlayFabID;
  static std::string& s_Facebooktoken;

  // ---- Set at launch

  /// The stored server configuration; the app's version is appended.
  static std::string& s_LTD_ServerConfig;
  /// Outside links, from the settings.
  static std::string& PRIVACY_POLICY_URL;
  static std::string& ANDROID_LINK_PREFIX;
  static std::string& FBShareLink;

  // ---- Preferences

  static constexpr IntPreference PlayerAge{"PlayerAge", 18};
  static constexpr FlagPreference IsShownAgeScreen{"IsShownAgeScreen"};

  // ---- Numbers

  /// The cannon that an invitation earns.
  static constexpr int referPropId = 4;
  /// The music's volume while a sound is stressed, and afterwards.
  static constexpr float decreaseSoundValue = 0.4f;
  static constexpr float fullSound = 1.0f;
  /// In milliseconds.
  static constexpr int vibrationFrequency = 40;
  /// Seconds after which the simple loading overlay closes itself.
  static constexpr int LoadingHideTimer = 5;
  /// From this level on a continue costs coins or a video.
  static constexpr int m_RetryFreeLevelNo = 3;
  static constexpr int s_DefaultPropID = 0;
  static constexpr int s_DefaultTutorialFlag = 0;
  static constexpr int s_DefaulSessionCounter = 0;

  // ---- Scenes

  static constexpr const char* s_MenuScene = "Menu";
  static constexpr const char* s_GameScene = "Vexmark";

  // ---- Messages

  static constexpr const char* DataIsNotLoaded = "Connecting to server!";
  static constexpr const char* DataIsNotAvailable = "Data is not available!";
  static constexpr const char* noInternetMesg = "No Internet Connection!";
  /// For a failure that the player can do nothing about.
  static constexpr const char* somethingWentWrong = "Something went wrong!";
  /// For a web or mail link that the device has no program for.
  static constexpr const char* linkNotOpened = "Could not open the link";

  // ---- Files of the environment's folder. "LTD" marks a copy of what the backend last gave, "OL" what was made
  // offline.

  static constexpr const char* s_FacebookLoginFileName = "FBLoginResult";
  static constexpr const char* s_DeviceLoginFileName = "DeviceLoginResult";
  static constexpr const char* s_OL_Login = "OL_Login";
  static constexpr const char* s_OL_PlayerData = "OL_PlayerData";
  static constexpr const char* s_LTD_PlayerData = "LTD_PlayerData";
  static constexpr const char* s_OfflineData = "OfflineData";
  static constexpr const char* s_OfflinePurchaseData = "OfflinePurchaseData";
  static constexpr const char* s_OfflineScoreData = "OfflineScoreData";
  static constexpr const char* s_OfflineUserInventoryData = "OfflineUserInventoryData";
  static constexpr const char* s_InGameData = "InGameData";
  static constexpr const char* s_LTD_CannonData = "LTD_CannonData";
  static constexpr const char* s_LTD_LevelData = "LTD_LevelData";
  static constexpr const char* s_LTD_PowerUpData = "LTD_PowerUpData";
  static constexpr const char* s_LTD_MenuMapData = "LTD_MenuMapData";
  static constexpr const char* s_LTD_GameMapData = "LTD_GameMapData";
  static constexpr const char* s_LTD_GameData = "LTD_GameData";
  static constexpr const char* s_LTD_VersionData = "LTD_VersionData";
  static constexpr const char* s_LTD_BrandData = "LTD_BrandData";
  static constexpr const char* s_LTD_DailyBonusData = "LTD_DailyBonusData";
  static constexpr const char* s_LTD_CatlogItemData = "LTD_CatlogItemData";

  // ---- Keys of the backend's user data. The claim status is also the name of a file.

  static constexpr const char* s_IDKey = "id";
  static constexpr const char* s_NameKey = "name";
  static constexpr const char* s_CoinKey = "coins";
  static constexpr const char* s_LevelKey = "level";
  static constexpr const char* s_KaboomKey = "kaboom";
  static constexpr const char* s_SlowTimeKey = "slowtime";
  static constexpr const char* s_SelectedPropKey = "SelectedProp";
  static constexpr const char* s_TutorialFlag = "tutorialFlag";
  static constexpr const char* s_PropDataKey = "PropData";
  static constexpr const char* s_ReferalFlag = "REFlag";
  static constexpr const char* s_RECount = "RECount";
  static constexpr const char* s_SessionCounter = "session_counter";
  static constexpr const char* s_RVDataKey = "RVData";
  static constexpr const char* s_DailyBonusClaimStatus = "DailyBonusClaimStatus";
  static constexpr const char* s_lastClaimTime = "lastClaimTime";
  static constexpr const char* s_NConsecutive = "nConsecutive";

  // ---- Statistics, the directions of a currency change, and keys of the title data

  static constexpr const char* s_PropIDKey = "PropID";
  static constexpr const char* s_PlayerPicIDKey = "Pic_ID";
  static constexpr const char* preLevelName = "G_L";
  static constexpr const char* s_AddVCKey = "Add";
  static constexpr const char* s_SubVCKey = "Sub";
  static constexpr const char* s_key_cannonData = "CannonData";
  static constexpr const char* s_key_DailyBonusData = "DailyBonus";
  static constexpr const char* s_key_PlayfabVersion = "PF_Version";

  // ---- Codes of the backend's currencies: coins, diamonds, and the friends who have joined.

  static constexpr const char* s_CoinCurrency = "CO";
  static constexpr const char* s_DiamondCurrency = "DI";
  static constexpr const char* s_ReferralCurrency = "RE";

  /// `amount` added for the direction `s_AddVCKey`, and subtracted for any other.
  static int SignedChange(int amount, std::string_view addOrSub);
  /// The direction in which a signed change goes.
  static const char* DirectionOf(int change);
  /// The statistic of a level's best score: "G_L" and the level's number.
  static std::string LevelStatisticName(int level);
  /// The decimal digits of the magnitude; 0 has none.
  static int countDigit(std::int64_t number);
};

}  // namespace orbitra
