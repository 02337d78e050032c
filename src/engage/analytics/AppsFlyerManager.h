#pragma once

#include <string>
#include <string_view>

#include "engage/ads/AdTypes.h"

namespace orbitra {

/// The attribution vocabulary.
namespace AppFlyerEvents {

inline constexpr const char* ADS_BANNER = "af_ads_banner";
inline constexpr const char* ADS_INTERSTITIAL = "af_ads_interstitial";
inline constexpr const char* ADS_RV = "af_ads_rewarded_video";
inline constexpr const char* ADS_REVENUE = "af_ads_revenue";
inline constexpr const char* GAME_MODE = "af_game_mode";
inline constexpr const char* MODE_TYPE = "af_mode_type";

}  // namespace AppFlyerEvents

/// Sends the install-attribution events, at once and whatever became of analytics.
namespace AppsFlyerManager {

void StaticEvent(std::string_view eventName);
/// A rewarded interstitial has no event of its own.
void AdsEvent(AdType adType);
/// The two events of an ad that was shown or has paid: revenue, then its kind.
void RevenueEvents(AdType adType);
void GameModeEvent(const std::string& currModeType);
void ViewLog(std::string_view logStr);

}  // namespace AppsFlyerManager
}  // namespace orbitra
