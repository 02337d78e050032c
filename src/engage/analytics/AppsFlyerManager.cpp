/*
 * Turns ad and game mode happenings into named attribution events. StaticEvent sends a name
 * without parameters and carries the ad events; GameModeEvent sends its own, with the mode as a
 * parameter.
 */
#include "engage/analytics/AppsFlyerManager.h"

#include "platform/base/Log.h"
#include "platform/services/Analytics.h"
#include "platform/services/Services.h"

namespace orbitra::AppsFlyerManager {

void StaticEvent(std::string_view eventName) { Services::Get().attribution->SendEvent(eventName, {}); }

void AdsEvent(AdType adType) {
  switch (adType) {
    case AdType::BANNER:
    case AdType::RECTANGLE:
      return StaticEvent(AppFlyerEvents::ADS_BANNER);
    case AdType::INTERSTITIAL:
      return StaticEvent(AppFlyerEvents::ADS_INTERSTITIAL);
    case AdType::VIDEO:
      return StaticEvent(AppFlyerEvents::ADS_RV);
    case AdType::REWARDED_INTERSTITIAL:
      return;
  }
}

// A video sends af_ads_revenue and then af_ads_rewarded_video; a rewarded interstitial sends
// af_ads_revenue alone, because AdsEvent has nothing for it.
void RevenueEvents(AdType adType) {
  StaticEvent(AppFlyerEvents::ADS_REVENUE);
  AdsEvent(adType);
}

void GameModeEvent(const std::string& currModeType) {
  ViewLog(fmt::format("{} - {} Fire", AppFlyerEvents::GAME_MODE, currModeType));
  Services::Get().attribution->SendEvent(AppFlyerEvents::GAME_MODE, {{AppFlyerEvents::MODE_TYPE, currModeType}});
}

void ViewLog(std::string_view logStr) { Log::Info("<color=yellow>--- {} ---</color>", logStr); }

}  // namespace orbitra::AppsFlyerManager
