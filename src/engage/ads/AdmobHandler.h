#pragma once

#include "engage/ads/AdHandler.h"

namespace orbitra {

class AdmobBannerHander;
class AdmobInterstitialHandler;
class AdmobNewRVHandler;
class AdmobRectBannerHandler;
class AdmobRIHandler;

/// The first network's adapter. It limits the ads to what suits the player's age, and passes each operation on to the
/// format's script on a child object. A format that is switched off, or whose script is missing, is not available.
class AdmobHandler final : public AdHandler {
 public:
  std::string GetHandlerName() const override { return "Admob"; }
  void Init() override;
  bool IsAdAvailable(AdType adType) const override;

  void LoadBanner() override;
  void ShowBanner() override;
  void HideBanner() override;
  void DestoryBanner() override;
  void LoadRectBanner() override;
  void ShowRectBanner() override;
  void HideRectBanner() override;
  void DestoryRectBanner() override;
  void LoadInterstitial(const InterstitialStatusEvent& callback, AdPlacement adPlacement) override;
  void ShowInterstitial(const InterstitialStatusEvent& callback) override;
  void DestoryInterstitial(AdPlacement adPlacement) override;
  void LoadRewardedVideo(const VideoStatusEvent& callback) override;
  void ShowRewardedVideo(const VideoStatusEvent& callback) override;
  void UnRegisterCallBack(const VideoStatusEvent& videoCallback) override;
  void LoadRewardedInterstitial(const RIStatusEvent& callback) override;

  std::string appId;
  bool enableBanner = true;
  bool enableRectangle = true;
  bool enableInterstitial = true;
  bool enableRewardedVideo = true;
  bool enableRI = true;

 private:
  void InitializeGoogleMobileAdsSDK();
  /// Limits every later request to the ads that suit the age.
  static void SetRequestConfig(int age);
  void LoadReferences();

  Ref<AdmobBannerHander> bannerScript;
  Ref<AdmobRectBannerHandler> rectBannerHandler;
  Ref<AdmobInterstitialHandler> interstitialScript;
  Ref<AdmobNewRVHandler> videoScript;
  Ref<AdmobRIHandler> rewardedInterstitialScript;
};

}  // namespace orbitra
