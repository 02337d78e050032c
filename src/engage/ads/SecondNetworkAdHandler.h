#pragma once

#include <vector>

#include "engage/ads/AdHandler.h"
#include "engage/ads/AdSettings.h"
#include "platform/services/AdSdks.h"

namespace orbitra {

/// The second network's adapter: interstitials, videos and a banner. It reports nothing while loading, and one status
/// for each show: a video `REWARDED` or `CLOSED`, an interstitial `CLOSED` once there is a connection, and either
/// `FAILED_TO_LOAD` when it could not be shown.
class SecondNetworkAdHandler final : public AdHandler {
 public:
  explicit SecondNetworkAdHandler(const SecondNetworkIds& ids)
      : gameId(ids.gameId), banner{ids.banner}, interstitial{ids.interstitial}, video{ids.rewarded} {}

  std::string GetHandlerName() const override { return "SecondNetwork"; }
  void Init() override;
  bool IsAdAvailable(AdType adType) const override;

  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void LoadInterstitial(const InterstitialStatusEvent& callback, AdPlacement adPlacement) override;
  void ShowInterstitial(const InterstitialStatusEvent& callback) override;
  void LoadRewardedVideo(const VideoStatusEvent& callback) override;
  void ShowRewardedVideo(const VideoStatusEvent& callback) override;
  void UnRegisterCallBack(const VideoStatusEvent& videoCallback) override;

  bool enableInterstitial = true;
  bool enableRewardedVideo = true;
  bool enableBanner = true;

 private:
  using ShowEnd = Result<AdPlacementSdk::Completion>;

  /// A placement's request state, which also says whether it has an ad ready: the interstitial's `intAdStatus` and
  /// `isInterstitialLoaded`, the video's `rvStatus` and `isRvLoaded`, the banner's `bannerStatus`.
  struct Placement {
    std::string id;
    AdStatus status = AdStatus::NONE;

    bool IsLoaded() const { return status == AdStatus::LOADED; }
  };

  void OnInitializationComplete() const;
  void OnInitializationFailed(const std::string& message) const;
  /// Marks the placement as requested; false when no load is due.
  bool BeginLoad(Placement& placement, bool isEnabled);
  Callback<const Status&> LoadListener(Placement& placement);
  void OnBannerLoaded();
  void OnBannerError(const std::string& message);

  void OnInterstitialEnd(const ShowEnd& end);
  void OnVideoEnd(const ShowEnd& end);
  void InterstitialCallbackHandler(AdStatus status) { StartRoutine(WaitAndFireInterstitialCallback(status)); }
  void RewardedVideoCallbackHandler(AdStatus status) { StartRoutine(WaitAndFireVideoCallback(status)); }
  Routine WaitAndFireInterstitialCallback(AdStatus status);
  Routine WaitAndFireVideoCallback(AdStatus status);
  void FireInterstitialCallback(AdStatus status);
  /// Only the listeners that are still there after the wait hear the outcome; with none to begin with there is no wait.
  void FireVideoAdCallback(AdStatus status);
  Routine WaitAfterVideoRewardCallback(AdStatus status);

  std::string gameId;
  Placement banner;
  Placement interstitial;
  Placement video;
  InterstitialStatusEvent interstitialStatusEvent;
  std::vector<VideoStatusEvent> videoStatusEvent;
};

}  // namespace orbitra
