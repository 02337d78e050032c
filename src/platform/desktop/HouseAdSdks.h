/*
 * Declares two ad services that answer from local cards: one hands out an object for each ad, the
 * other keeps its state by placement id. The second expects Load or LoadBanner to have succeeded
 * before the matching show, and its banner queries refer to the id last given to LoadBanner.
 */
#pragma once

#include <set>

#include "platform/services/AdSdks.h"

namespace orbitra {

class Object;

// The two ad networks of a desktop. Both serve the cards of `HouseAds`, which earn nothing and suit every age.

class HouseUnitSdk final : public AdUnitSdk {
 public:
  void SetMaxContentRating(ContentRating rating) override { maxContentRating = rating; }
  // There is nothing to start, so success is reported within the call.
  void Initialize(const std::string& /*appId*/, Callback<const Status&> onComplete) override { onComplete(kOk); }
  std::unique_ptr<View> LoadView(const std::string& adUnitId, Size size, Events events) override;
  std::unique_ptr<FullScreenAd> LoadInterstitial(const std::string& adUnitId, Events events) override;
  std::unique_ptr<FullScreenAd> LoadRewarded(const std::string& adUnitId, Events events) override;

  ContentRating maxContentRating = ContentRating::MA;
};

class HousePlacementSdk final : public AdPlacementSdk {
 public:
  /// Any other placement that is shown is an interstitial.
  explicit HousePlacementSdk(std::string rewardedPlacementId) : rewardedPlacementId_(std::move(rewardedPlacementId)) {}

  bool IsSupported() const override { return true; }
  bool IsInitialized() const override { return isInitialized_; }
  void Initialize(const std::string& gameId, Callback<const Status&> onComplete) override;
  void Load(const std::string& placementId, Callback<const Status&> onAnswer) override;
  void Show(const std::string& placementId, Callback<const Result<Completion>&> onEnd) override;
  void LoadBanner(const std::string& placementId, Callback<const Status&> onAnswer) override;
  bool IsBannerLoaded() const override { return loaded_.contains(bannerPlacementId_); }
  void ShowBanner(const std::string& placementId) override;
  void HideBanner() override;

 private:
  std::string rewardedPlacementId_;
  // Set when a banner load begins; IsBannerLoaded looks this id up in the loaded set.
  std::string bannerPlacementId_;
  bool isInitialized_ = false;
  // Full-screen placements leave this set once shown to their end or closed; banners stay.
  std::set<std::string> loaded_;
  // At most one banner card is up at a time.
  Ref<Object> banner_;
  // Goes with the callbacks given to HouseAds that capture this object.
  CallbackOwner relays_;
};

}  // namespace orbitra
