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
  /// `title` names the format in the log.
  AdmobViewHandler(const char* title, std::vector<Choice> choices)
      : title_(title), bannerSizeFallBack(std::move(choices)) {}

 private:
  void HandleOnAdLoaded();
  void HandleOnAdFailedToLoad(const std::string& reason);
  /// Requests the next size, if there is one.
  void ApplyFallback();

  const char* title_;
  const std::vector<Choice> bannerSizeFallBack;
  std::size_t currBannerSizeFallBackIndex = 0;
  /// The banner's view, or the rectangle's (`rectBannerView`).
  std::unique_ptr<AdUnitSdk::View> bannerView;
  bool isLoaded = false;
};

/// The banner: adaptive if that loads, else of the fixed size. Its units are all it needs to begin with.
class AdmobBannerHander final : public AdmobViewHandler {
 public:
  explicit AdmobBannerHander(const AdmobIds& ids)
      : AdmobViewHandler(
            "Banner", {{AdUnitSdk::Size::AdaptiveBanner, ids.adaptiveBanner}, {AdUnitSdk::Size::Banner, ids.banner}}) {
    Init();
  }

  /// Runs `IntitalizeBannerAds` again, which has nothing to prepare beyond the units.
  void Init() { IntitalizeBannerAds(); }

 private:
  void IntitalizeBannerAds() {}
};

/// The medium rectangle, of one size only. Its unit is all it needs to begin with.
class AdmobRectBannerHandler final : public AdmobViewHandler {
 public:
  explicit AdmobRectBannerHandler(const AdmobIds& ids)
      : AdmobViewHandler("RectBanner", {{AdUnitSdk::Size::MediumRectangle, ids.rectangle}}) {
    Init();
  }

  /// Runs `IntitalizeBannerAds` again, which has nothing to prepare beyond the unit.
  void Init() { IntitalizeBannerAds(); }

  void RequestRectBanner() { RequestBanner(); }
  void ShowRectBanner() { ShowBanner(); }
  void HideRectBanner() { HideBanner(); }
  void DestroyRectBanner() { DestroyBanner(); }

 private:
  void IntitalizeBannerAds() {}
};

/// One full-screen ad unit with its one listener. It loads one ad at a time, and only with a connection.
class AdmobPlacement : public Trackable {
 public:
  virtual ~AdmobPlacement() = default;

  bool IsLoaded() const { return ad && ad->IsLoaded(); }
  /// Does nothing while an ad is loaded or on its way.
  void CreateAndLoadAd(const AdListener& callback);
  void Show(const AdListener& callback);
  void UnRegisterCallBack(const AdListener& callback);

 protected:
  /// `kind` names the format in the log.
  AdmobPlacement(std::string adUnitId, const char* kind) : adUnitId(std::move(adUnitId)), kind_(kind) {}

  virtual std::unique_ptr<AdUnitSdk::FullScreenAd> Load(AdUnitSdk::Events events) = 0;
  virtual void Report(AdStatus status) = 0;
  /// Tells the log, as the ad is shown.
  virtual void OnShow() const {}

  std::string adUnitId;
  /// The interstitial, or the rewarded ad (`rewardedAd`).
  std::unique_ptr<AdUnitSdk::FullScreenAd> ad;
  AdListener listener;

 private:
  void SetStatus(AdStatus status);

  const char* kind_;
  AdStatus adStatus = AdStatus::NONE;
};

/// A listener hears one status: `REQUESTED` for a request, `CLOSED` for a show.
class AdmobInterstitialPlacement final : public AdmobPlacement {
 public:
  explicit AdmobInterstitialPlacement(std::string adUnitId) : AdmobPlacement(std::move(adUnitId), "Interstitial") {}
  void RequestInterstitial(const AdListener& callback);
  void DestroyInterstitial() { ad.reset(); }

 private:
  std::unique_ptr<AdUnitSdk::FullScreenAd> Load(AdUnitSdk::Events events) override;
  void Report(AdStatus status) override;
};

/// A listener hears every status until it is removed or replaced.
class AdmobRVPlacement final : public AdmobPlacement {
 public:
  explicit AdmobRVPlacement(std::string adUnitId) : AdmobPlacement(std::move(adUnitId), "RV") {}

 private:
  std::unique_ptr<AdUnitSdk::FullScreenAd> Load(AdUnitSdk::Events events) override;
  void Report(AdStatus status) override;
  void OnShow() const override;
};

/// The interstitial format.
class AdmobInterstitialHandler final : public Component {
 public:
  explicit AdmobInterstitialHandler(const AdmobIds& ids) : ids_(ids) { Init(); }

  /// Runs `InitializeInterstitialAds` again: what the placement held is dropped.
  void Init() { InitializeInterstitialAds(); }

  std::string adUnitIdRTB;
  /// There is no second unit.
  std::unique_ptr<AdmobInterstitialPlacement> placementRTB;

 private:
  /// Takes the unit and makes a new placement for it.
  void InitializeInterstitialAds() {
    adUnitIdRTB = ids_.interstitial;
    placementRTB = std::make_unique<AdmobInterstitialPlacement>(adUnitIdRTB);
  }

  AdmobIds ids_;
};

/// The rewarded video, on two units that load side by side. A show takes the first unit when it has an ad.
class AdmobNewRVHandler final : public Component {
 public:
  explicit AdmobNewRVHandler(const AdmobIds& ids) : ids_(ids) { Init(); }

  /// Runs `InitializeRVAds` again: what the placements held is dropped.
  void Init() { InitializeRVAds(); }
  bool IsLoaded() const { return placementRTB->IsLoaded() || placementWF->IsLoaded(); }
  void RequestVideoAd(const VideoStatusEvent& callback);
  void ShowAd(const VideoStatusEvent& callback);
  void UnRegisterCallBack(const VideoStatusEvent& callback);

 private:
  /// Takes the two units and makes a new placement for each.
  void InitializeRVAds() {
    placementRTB = std::make_unique<AdmobRVPlacement>(ids_.rewardedRTB);
    placementWF = std::make_unique<AdmobRVPlacement>(ids_.rewardedWF);
  }

  AdmobIds ids_;
  std::unique_ptr<AdmobRVPlacement> placementRTB;
  std::unique_ptr<AdmobRVPlacement> placementWF;
};

/// The rewarded interstitial has its unit but is never requested.
class AdmobRIHandler final : public Component {
 public:
  explicit AdmobRIHandler(const AdmobIds& ids) : ids_(ids) { Init(); }

  /// Runs `InitializeInterstitialAds` again.
  void Init() { InitializeInterstitialAds(); }
  void RequestRewardedInterstitialAd() const;

 private:
  /// Takes its unit; it has no placement to make, since it is never served.
  void InitializeInterstitialAds() { adUnitId1 = ids_.rewardedInterstitial; }

  AdmobIds ids_;
  std::string adUnitId1;
};

}  // namespace orbitra
