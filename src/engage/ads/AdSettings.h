#pragma once

#include <string>

#include "platform/storage/Record.h"

namespace orbitra {

// What each ad network calls this game and its ad slots. A slot with an empty id never has an ad.

struct AdmobIds {
  std::string appId = "orbitra";
  std::string adaptiveBanner = "adaptive-banner";
  std::string banner = "banner";
  std::string rectangle = "rectangle";
  std::string interstitial = "interstitial";
  std::string rewardedRTB = "rewarded-rtb";
  std::string rewardedWF = "rewarded-wf";
  std::string rewardedInterstitial = "rewarded-interstitial";

  ORBITRA_RECORD(appId, adaptiveBanner, banner, rectangle, interstitial, rewardedRTB, rewardedWF, rewardedInterstitial)
};

struct SecondNetworkIds {
  std::string gameId = "orbitra";
  std::string banner = "banner";
  std::string interstitial = "interstitial";
  std::string rewarded = "rewarded";

  ORBITRA_RECORD(gameId, banner, interstitial, rewarded)
};

struct AdSettings {
  AdmobIds admob;
  SecondNetworkIds secondNetwork;

  ORBITRA_RECORD(admob, secondNetwork)
};

}  // namespace orbitra
