#pragma once

#include <string>
#include <vector>

#include "platform/storage/Record.h"

namespace orbitra {

// The remote configuration. An `On_Off` number is a switch; the player's level must be above a `LevelNo`.

struct InterstatialAd {
  /// Seconds that must pass after a rewarded video, and after an interstitial, before the next interstitial.
  int RV_Timer = 0;
  int Interstitial_Timer = 0;
  int TryAgain_HomeBtn_On_Off = 0;
  int TryAgain_HomeBtn_LevelNo = 0;
  int TryAgain_RetryBtn_On_Off = 0;
  int TryAgain_RetryBtn_LevelNo = 0;
  int LevelComplete_NextBtn_On_Off = 0;
  int LevelComplete_NextBtn_LevelNo = 0;
  int LevelComplete_HomeBtn_On_Off = 0;
  int LevelComplete_HomeBtn_LevelNo = 0;

  ORBITRA_RECORD(RV_Timer, Interstitial_Timer, TryAgain_HomeBtn_On_Off, TryAgain_HomeBtn_LevelNo,
                 TryAgain_RetryBtn_On_Off, TryAgain_RetryBtn_LevelNo, LevelComplete_NextBtn_On_Off,
                 LevelComplete_NextBtn_LevelNo, LevelComplete_HomeBtn_On_Off, LevelComplete_HomeBtn_LevelNo)
};

struct BannerAd {
  int Menu_On_Off = 0;
  int LevelNo_Menu = 0;
  int InGame_On_Off = 0;
  int LevelNo_InGame = 0;
  int Pause_On_Off = 0;
  int LevelNo_Pause = 0;
  int TryAgain_On_Off = 0;
  int LevelNo_TryAgain = 0;
  int Exit_On_Off = 0;
  int LevelNo_Exit = 0;

  ORBITRA_RECORD(Menu_On_Off, LevelNo_Menu, InGame_On_Off, LevelNo_InGame, Pause_On_Off, LevelNo_Pause, TryAgain_On_Off,
                 LevelNo_TryAgain, Exit_On_Off, LevelNo_Exit)
};

struct UpdateGame {
  /// 1 takes the close button off the notice.
  int ForceUpdate_On_Off = 0;
  std::string UpdateData;
  /// An app with a lower version code is asked to update.
  int UpdateVC = 0;

  ORBITRA_RECORD(ForceUpdate_On_Off, UpdateData, UpdateVC)
};

/// The place of one popup in the main menu's queue.
struct PopupPriority {
  std::string PopupName;
  int index = 0;

  ORBITRA_RECORD(PopupName, index)
};

struct GeneralSettings {
  /// Levels between two requests for a rating.
  int Rateus_Devide_By_LevelNo = 3;
  int ReferEarn_CoinReward = 0;
  int Default_Coin = 0;
  int Maintenance_On_Off = 0;
  std::string Maintenance_data;
  int Completed_SubLevel_Coins = 0;
  int FB_Default_Kaboom = 5;
  int FB_Default_Slowtime = 5;
  int Default_Kaboom = 0;
  int Default_Slowtime = 0;
  /// Whether the HUD offers power-ups for a video, and how many in one level.
  int Rv_Powerup_On_Off = 0;
  int Rv_Powerup_Max_Count = 3;
  int Rv_Coin_Multiplier = 0;
  /// The level from which the menu offers a cannon for videos.
  int RVProp_LevelNo = 0;
  std::string CatalogVersion = "1.2";
  /// 1 goes from loading straight into a level.
  int IsLoadGameScene = 0;
  /// The price of a continue, by sub-level on a path and by coins collected on an island.
  std::vector<int> SubLevelRetryCoin;
  int FreeRetryUpToLevel = 3;
  /// 1 starts the next level at once after a win.
  int NextBtnMenuOrLevel = 1;
  std::vector<PopupPriority> PopupPriorities;
  int Popup_LevelNo = 0;

  ORBITRA_RECORD(Rateus_Devide_By_LevelNo, ReferEarn_CoinReward, Default_Coin, Maintenance_On_Off, Maintenance_data,
                 Completed_SubLevel_Coins, FB_Default_Kaboom, FB_Default_Slowtime, Default_Kaboom, Default_Slowtime,
                 Rv_Powerup_On_Off, Rv_Powerup_Max_Count, Rv_Coin_Multiplier, RVProp_LevelNo, CatalogVersion,
                 IsLoadGameScene, SubLevelRetryCoin, FreeRetryUpToLevel, NextBtnMenuOrLevel, PopupPriorities,
                 Popup_LevelNo)
};

struct ServerConfigData {
  int playfab_version_code = 0;
  InterstatialAd interstatialAd;
  BannerAd bannerAd;
  UpdateGame updateGame;
  GeneralSettings generalSettings;

  ORBITRA_RECORD(playfab_version_code, interstatialAd, bannerAd, updateGame, generalSettings)
};

}  // namespace orbitra
