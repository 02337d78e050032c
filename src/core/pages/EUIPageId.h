/*
 * Gives each screen and popup a fixed number, with `None` as the value that a `CUIPage` holds
 * until it is given an id. Each value is written out, so adding or removing an entry cannot shift
 * the others.
 */
#pragma once

namespace orbitra {

/// Names every screen and popup. The server configuration refers to pages by these numbers.
enum class EUIPageId {
  None = 0,
  UIMenu = 1,
  UISettings = 2,
  UIStore = 3,
  UIWinGame = 4,
  UIGame = 5,
  UIGameOver = 6,
  UIPause = 7,
  UIExit = 8,
  UIRateUs = 9,
  UILevels = 10,
  UILeaderboard = 11,
  SPLASH_SCREEN_PAGE = 12,
  LOADING_PAGE = 13,
  LOGIN_PAGE = 14,
  HIGHEST_SCORE_PAGE = 15,
  EDIT_PROFILE = 16,
  // 17 names no page, nor do 30 and 31 further down.
  BUY_POWERUP_PAGE = 18,
  CHEST_OPEN_PAGE = 19,
  POWERUP_PAGE = 20,
  FTUE_PAGE = 21,
  OFFLINE_INSTRUCTION_PAGE = 22,
  NETWORK_ERROR_POPUP = 23,
  FORCEUPDATE_PAGE = 24,
  PRIVACY_POLICY_PAGE = 25,
  ReferCoin_Page = 26,
  EarnCoin_Page = 27,
  ReferProp_Page = 28,
  EarnProp_Page = 29,
  UIReferAndEarnFB = 32,
  UIUnderMaintainance = 33,
  UIAccountBlock = 34,
  EarnProp_Page_Friend_Join = 35,
  UIBuyPropUsingAds = 36,
  UIUnlockProps = 37,
  UIPropPath = 38,
  UISublevelCompleted = 39,
  UIDeleteAccount = 40,
  UIAgeGetting = 41,
  UIDailyBonus = 42,
};

}  // namespace orbitra
