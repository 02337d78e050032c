#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engage/ads/AdPriorities.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// Lets the game ask for an ad without knowing who serves it: a request goes to every network, and the first that has
/// the ad shows it. Each network's adapter sits on a child object named like the network. Until `LoadReferences` there
/// are no adapters, so nothing loads or shows.
class AdController final : public Component {
 public:
  void LoadReferences();
  void Init() { LoadReferences(); }

  /// `callback` hears the statuses of an ad of the kind: an interstitial's (InterCallback), a video's (videoCallback)
  /// or a rewarded interstitial's (rIStatusEvent). Banners and rectangles report to nobody.
  void LoadAd(AdType adType, const AdListener& callback = {}) const;
  /// Takes `BANNER` or `RECTANGLE`.
  void RequestBanner(AdType adType) const;
  /// Each network chooses its own unit, whatever the placement.
  void RequestInterstitial(const InterstitialStatusEvent& callback, AdPlacement /*adPlacement*/) const {
    LoadAd(AdType::INTERSTITIAL, callback);
  }
  bool IsAdAvailable(AdType adType) const;
  bool IsVideoAdAvailable() const { return IsAdAvailable(AdType::VIDEO); }

  /// These three take `BANNER` or `RECTANGLE`, and do nothing for any other kind.
  void ShowBanner(AdType adType);
  void HideBanner(AdType adType) const;
  void DestroyBanner(AdType adType) const;

  /// With none loaded nothing is shown and the callback hears nothing. `evtParam` tells analytics what led to the ad.
  void ShowInterstitial(const InterstitialStatusEvent& callback, const std::string& evtParam) const;
  /// From that network alone, while every network has its adapter. `evtParam` is taken as by the other, but these
  /// tell analytics nothing.
  void ShowInterstitial(const InterstitialStatusEvent& callback, AdNetworks adNetwork,
                        const std::string& evtParam) const;
  void ShowInterstitialGameExit(const InterstitialStatusEvent& callback, AdNetworks adNetwork,
                                const std::string& evtParam) const;

  /// Looks for a video every `checkRate` seconds, until one shows or `adLoadingTimeOut` has passed. It replaces a
  /// search that is under way.
  void ShowRewardedVideo(const VideoStatusEvent& callback);
  void StopCheckAndShowAd() { adLoadingRoutine.Stop(); }
  void RequestVideo(const VideoStatusEvent& callback) const { LoadAd(AdType::VIDEO, callback); }
  void UnRegisterCallBack(const VideoStatusEvent& videoCallback) const;

  void RequestRewardedInterstitial(const RIStatusEvent& callback) const;
  void ShowRewardedInterstitial(const RIStatusEvent& callback, const std::string& evtParam) const;
  void UnRegisterCallBackRI(const RIStatusEvent& rIStatusEvent) const;

  static void SetLogText(std::string_view text);
  /// Only notes the event in the developer log: the networks' own reports are what counts.
  static void AnalyticsEvent(std::string_view evtParam);

  std::vector<AdNetworks> adNetwroks;
  float checkRate = 4;
  float adLoadingTimeOut = 21;
  /// The search for a video has handed one to a network.
  bool isRewardedVideoShown = false;

 private:
  void SetAdPriorities() { adPrioritySlot = AdPriorities::GetPriorities(); }
  static void ShowAd(AdHandler& adHandler, AdType adType, const AdListener& callback = {});
  void ShowInterstitialOf(AdNetworks adNetwork, const InterstitialStatusEvent& callback, std::string_view label) const;
  Routine CheckAndShowAd(VideoStatusEvent callback);
  /// Returns whether a video was handed to a network; otherwise every network is asked to load one.
  bool ShowLoadVideoAd(const VideoStatusEvent& callback, bool checkFallBack) const;

  AdHandlers adHandlers;
  AdPriorities::Slots adPrioritySlot{};
  RoutineHandle adLoadingRoutine;
  Ref<AdHandler> currentBannerHandler;
  Ref<AdHandler> currentRectBannerHandler;
};

}  // namespace orbitra
