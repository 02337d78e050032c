#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engage/ads/AdSettings.h"
#include "engage/ads/AdTypes.h"
#include "platform/scene/Component.h"
#include "platform/services/AdSdks.h"

namespace orbitra {

// The formats of `AdmobHandler`. Each keeps its ad objects and reports their paid impressions to analytics.

/// A view that, once loaded, is shown and hidden for the rest of the run. A size that fails gives way to the next.
class AdmobViewHandler : public Component {
 public:
  bool IsLoaded() const { return bannerView && isLoaded; }
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();

 protected:
  struct Choice {
    AdUnitSdk::Size size;
    std::string adUnitId;
  };
  explicit AdmobViewHandler(std::vector<Choice> choices) : bannerSizeFallBack(std::move(choices)) {}

 private:
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& reason);

  const std::vector<Choice> bannerSizeFallBack;
  std::size_t currBannerSizeFallBackIndex = 0;
  std::unique_ptr<AdUnitSdk::View> bannerView;
  bool isLoaded = false;
};

/// The banner: adaptive if that loads, else of the fixed size.
class AdmobBannerHander final : public AdmobViewHandler {
 public:
  explicit AdmobBannerHander(const AdmobIds& ids)
      : AdmobViewHandler(
            {{AdUnitSdk::Size::AdaptiveBanner, ids.adaptiveBanner}, {AdUnitSdk::Size::Banner, ids.banner}}) {}
};

/// The medium rectangle, of one size only.
class AdmobRectBannerHandler final : public AdmobViewHandler {
 public:
  explicit AdmobRectBannerHandler(const AdmobIds& ids)
      : AdmobViewHandler({{AdUnitSdk::Size::MediumRectangle, ids.rectangle}}) {}
};

/// One full-screen ad unit with its one listener. It loads one ad at a time, and only with a connection.
class AdmobPlacement : public Trackable {
 public:
  virtual ~AdmobPlacement() = default;

  bool IsLoaded() const { return ad && ad->IsLoaded(); }
  /// Does nothing while an ad is loaded or on its way.
  void Request(const AdListener& callback);
  void Show(const AdListener& callback);
  void UnRegisterCallBack(const AdListener& callback);

 protected:
  /// `kind` and `title` name the format in the log, briefly and in full.
  AdmobPlacement(std::string adUnitId, const char* kind, const char* title)
      : adUnitId(std::move(adUnitId)), kind_(kind), title_(title) {}

  virtual std::unique_ptr<AdUnitSdk::FullScreenAd> Load(AdUnitSdk::Events events) = 0;
  virtual void Report(AdStatus status) = 0;

  std::string adUnitId;
  std::unique_ptr<AdUnitSdk::FullScreenAd> ad;
  AdListener listener;

 private:
  void SetStatus(AdStatus status);

  const char* kind_;
  const char* title_;
  AdStatus adStatus = AdStatus::NONE;
};

/// A listener hears one status: `REQUESTED` for a request, `CLOSED` for a show.
class AdmobInterstitialPlacement final : public AdmobPlacement {
 public:
  explicit AdmobInterstitialPlacement(std::string adUnitId)
      : AdmobPlacement(std::move(adUnitId), "Interstitial", "Interstitial") {}
  void Destroy() { ad.reset(); }

 private:
  std::unique_ptr<AdUnitSdk::FullScreenAd> Load(AdUnitSdk::Events events) override;
  void Report(AdStatus status) override;
};

/// A listener hears every status until it is removed or replaced.
class AdmobRVPlacement final : public AdmobPlacement {
 public:
  explicit AdmobRVPlacement(std::string adUnitId) : AdmobPlacement(std::move(adUnitId), "RV", "Rewarded Video") {}

 private:
  std::unique_ptr<AdUnitSdk::FullScreenAd> Load(AdUnitSdk::Events events) override;
  void Report(AdStatus status) override;
};

/// The interstitial format.
class AdmobInterstitialHandler final : public Component {
 public:
  explicit AdmobInterstitialHandler(const AdmobIds& ids) : placementRTB(ids.interstitial) {}

  /// There is no second unit.
  AdmobInterstitialPlacement placementRTB;
};

/// The rewarded video, on two units that load side by side. A show takes the first unit when it has an ad.
class AdmobNewRVHandler final : public Component {
 public:
  explicit AdmobNewRVHandler(const AdmobIds& ids) : placementRTB(ids.rewardedRTB), placementWF(ids.rewardedWF) {}

  bool IsLoaded() const { return placementRTB.IsLoaded() || placementWF.IsLoaded(); }
  void RequestVideoAd(const VideoStatusEvent& callback);
  void ShowAd(const VideoStatusEvent& callback);
  void UnRegisterCallBack(const VideoStatusEvent& callback);

 private:
  AdmobRVPlacement placementRTB;
  AdmobRVPlacement placementWF;
};

/// The rewarded interstitial has its unit but is never requested.
class AdmobRIHandler final : public Component {
 public:
  explicit AdmobRIHandler(const AdmobIds& ids) : adUnitId1(ids.rewardedInterstitial) {}
  void RequestRewardedInterstitialAd() const;

 private:
  std::string adUnitId1;
};

}  // namespace orbitra
