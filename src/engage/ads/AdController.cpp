/*
 * Loads and shows ads through the handlers of several ad networks. LoadReferences must run first,
 * because loading and showing both work on the adHandlers list that it builds. A load goes to
 * every handler, while a show goes to a single one. Rewarded videos are searched for over time by
 * a routine that retries until one is shown, the time runs out or the callback is gone.
 */
#include "engage/ads/AdController.h"

#include <algorithm>

#include "engage/ads/AdHandler.h"
#include "engage/analytics/AppsFlyerManager.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

/// For this long only the first network may serve a video.
constexpr float kFirstNetworkSeconds = 3;

}  // namespace

void AdController::SetLogText(std::string_view text) { Log::Info("<color=purple>{}</color>", text); }

void AdController::AnalyticsEvent(std::string_view evtParam) { Log::Info("AnalyticsEvent : {}", evtParam); }

// Clears the list first, so a repeated call keeps no old handlers. A network gets a handler only
// if an object named like its enum value is found and carries an AdHandler.
void AdController::LoadReferences() {
  SetAdPriorities();
  adHandlers.clear();
  for (const AdNetworks network : adNetwroks) {
    const Object* child = GetObject().Find(EnumName(network));
    AdHandler* handler = child != nullptr ? child->Get<AdHandler>() : nullptr;
    if (handler == nullptr) continue;
    handler->Init();
    adHandlers.emplace_back(handler);
  }
  adHandlers.resize(adNetwroks.size());
}

void AdController::LoadAd(AdType adType, const AdListener& callback) const {
  for (const Ref<AdHandler>& handler : adHandlers) {
    // LoadReferences pads the list with empty entries when a handler was not found.
    if (!handler) continue;
    switch (adType) {
      case AdType::BANNER:
        handler->LoadBanner();
        break;
      case AdType::RECTANGLE:
        handler->LoadRectBanner();
        break;
      case AdType::INTERSTITIAL:
        handler->LoadInterstitial(callback, AdPlacement::RTB);
        handler->LoadInterstitial(callback, AdPlacement::WF);
        break;
      case AdType::VIDEO:
        handler->LoadRewardedVideo(callback);
        break;
      case AdType::REWARDED_INTERSTITIAL:
        handler->LoadRewardedInterstitial(callback);
        break;
    }
  }
}

void AdController::RequestBanner(AdType adType) const {
  if (adType == AdType::BANNER || adType == AdType::RECTANGLE) LoadAd(adType);
}

bool AdController::IsAdAvailable(AdType adType) const {
  return AdPriorities::GetAdHandler(adType, adHandlers) != nullptr;
}

// Shows without asking whether an ad is ready, so that check belongs to the caller. The two banner
// types make no use of the callback.
void AdController::ShowAd(AdHandler& adHandler, AdType adType, const AdListener& callback) {
  SetLogText("----> AdHandler :" + adHandler.GetHandlerName());
  switch (adType) {
    case AdType::BANNER:
      return adHandler.ShowBanner();
    case AdType::RECTANGLE:
      return adHandler.ShowRectBanner();
    case AdType::INTERSTITIAL:
      return adHandler.ShowInterstitial(callback);
    case AdType::VIDEO:
      return adHandler.ShowRewardedVideo(callback);
    case AdType::REWARDED_INTERSTITIAL:
      return adHandler.ShowRewardedInterstitial(callback);
  }
}

void AdController::ShowBanner(AdType adType) {
  SetLogText(fmt::format("Show {}", EnumName(adType)));
  const bool isBanner = adType == AdType::BANNER;
  if (!isBanner && adType != AdType::RECTANGLE) return;

  AdHandler* handler = AdPriorities::GetAdHandler(adPrioritySlot[static_cast<int>(adType)], adType, adHandlers);
  if (handler == nullptr) {
    return SetLogText(isBanner ? "AdHandler for Banner is null" : "AdHandler for RectBanner is null");
  }
  ShowAd(*handler, adType);
  AppsFlyerManager::RevenueEvents(adType);
  (isBanner ? currentBannerHandler : currentRectBannerHandler) = handler;
}

// Talks to the handler that ShowBanner stored instead of choosing by priority again, which could
// name a network that shows no banner. The two kinds are tracked apart, so hiding one leaves the
// other up. Before the first successful show nothing happens.
void AdController::HideBanner(AdType adType) const {
  if (adType == AdType::BANNER && currentBannerHandler) currentBannerHandler->HideBanner();
  if (adType == AdType::RECTANGLE && currentRectBannerHandler) currentRectBannerHandler->HideRectBanner();
}

void AdController::DestroyBanner(AdType adType) const {
  if (adType == AdType::BANNER && currentBannerHandler) currentBannerHandler->DestoryBanner();
  if (adType == AdType::RECTANGLE && currentRectBannerHandler) currentRectBannerHandler->DestoryRectBanner();
}

// Without a handler it returns before an event is logged and does not call the callback, so a
// caller must not depend on hearing back.
void AdController::ShowInterstitial(const InterstitialStatusEvent& callback, const std::string& evtParam) const {
  AdHandler* handler = AdPriorities::GetAdHandler(AdType::INTERSTITIAL, adHandlers);
  if (handler == nullptr) return;
  FirebaseManager::instance->LogEvent(FirebaseEvents::INTERSTITIAL_SHOWN_EVENT,
                                      FirebaseEvents::INTERSTITIAL_SHOWN_PARAMETER, evtParam);
  ShowAd(*handler, AdType::INTERSTITIAL, callback);
  AppsFlyerManager::RevenueEvents(AdType::INTERSTITIAL);
}

// The label only marks the log line. Unlike the overload above, this path sends no Firebase or
// AppsFlyer event itself.
void AdController::ShowInterstitial(const InterstitialStatusEvent& callback, AdNetworks adNetwork,
                                    const std::string& /*evtParam*/) const {
  ShowInterstitialOf(adNetwork, callback, "PreAd");
}

void AdController::ShowInterstitialGameExit(const InterstitialStatusEvent& callback, AdNetworks adNetwork,
                                            const std::string& /*evtParam*/) const {
  ShowInterstitialOf(adNetwork, callback, "ExitAd");
}

void AdController::ShowInterstitialOf(AdNetworks adNetwork, const InterstitialStatusEvent& callback,
                                      std::string_view label) const {
  const auto index = static_cast<std::size_t>(adNetwork);
  SetLogText(fmt::format("{} : {}, index : {}", label, EnumName(adNetwork), index));
  const bool isEveryNetworkBuilt = adHandlers.size() >= adNetwroks.size() && index < adHandlers.size();
  AdHandler* handler = isEveryNetworkBuilt ? adHandlers[index].Get() : nullptr;
  // ShowAd does not test readiness, so it is tested here. When no ad is ready the call ends
  // without using the callback.
  if (handler != nullptr && handler->IsAdAvailable(AdType::INTERSTITIAL)) {
    ShowAd(*handler, AdType::INTERSTITIAL, callback);
  }
}

void AdController::ShowRewardedVideo(const VideoStatusEvent& callback) {
  // Has to run before adLoadingRoutine is overwritten, while that still refers to the earlier
  // search.
  StopCheckAndShowAd();
  adLoadingRoutine = StartRoutine(CheckAndShowAd(callback));
}

// Takes the callback by value because the routine outlives the call that started it; a reference
// could dangle after the first wait. Time is counted in steps of checkRate, which must be above 0.
// With a rate of 0.5 and a timeout of 10, the tries at 0 to 2.5 use the front handler alone, those
// at 3 to 9.5 choose among all handlers, and then the search ends without a report.
Routine AdController::CheckAndShowAd(VideoStatusEvent callback) {
  isRewardedVideoShown = false;
  // A search whose page has gone ends with it: nobody would get the reward.
  for (float elapsed = 0; elapsed < adLoadingTimeOut && !isRewardedVideoShown && callback; elapsed += checkRate) {
    isRewardedVideoShown = ShowLoadVideoAd(callback, elapsed >= kFirstNetworkSeconds);
    // Waits only after a failed try, so a success ends the loop at once.
    if (!isRewardedVideoShown) co_await Seconds{checkRate};
  }
}

bool AdController::ShowLoadVideoAd(const VideoStatusEvent& callback, bool checkFallBack) const {
  AdHandler* handler = nullptr;
  if (checkFallBack) {
    handler = AdPriorities::GetAdHandler(AdType::VIDEO, adHandlers);
  } else if (!adHandlers.empty() && adHandlers.front()) {
    handler = adHandlers.front().Get();
    SetLogText("Checking Only Admob " + handler->GetHandlerName());
  }

  // The front handler has not been asked yet whether it has a video. A failed try requests one, so
  // that a later try may find it ready.
  if (handler == nullptr || !handler->IsAdAvailable(AdType::VIDEO)) {
    RequestVideo(callback);
    return false;
  }
  ShowAd(*handler, AdType::VIDEO, callback);
  return true;
}

// Goes to every handler, since LoadAd gives the same video callback to all of them.
void AdController::UnRegisterCallBack(const VideoStatusEvent& videoCallback) const {
  for (const Ref<AdHandler>& handler : adHandlers) {
    if (handler) handler->UnRegisterCallBack(videoCallback);
  }
}

// Has to come ahead of ShowRewardedInterstitial, which requests nothing itself and returns without
// using its callback when no handler is found.
void AdController::RequestRewardedInterstitial(const RIStatusEvent& callback) const {
  LoadAd(AdType::REWARDED_INTERSTITIAL, callback);
}

void AdController::ShowRewardedInterstitial(const RIStatusEvent& callback, const std::string& evtParam) const {
  AdHandler* handler = AdPriorities::GetAdHandler(AdType::REWARDED_INTERSTITIAL, adHandlers);
  if (handler == nullptr) return;
  SetLogText(evtParam);
  ShowAd(*handler, AdType::REWARDED_INTERSTITIAL, callback);
}

void AdController::UnRegisterCallBackRI(const RIStatusEvent& rIStatusEvent) const {
  for (const Ref<AdHandler>& handler : adHandlers) {
    if (handler) handler->UnRegisterCallBackRI(rIStatusEvent);
  }
}

}  // namespace orbitra
