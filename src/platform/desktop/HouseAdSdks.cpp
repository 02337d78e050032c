/*
 * Puts two ad interfaces in front of the shared HouseAds cards. In the first, each ad is an object
 * that loads from its constructor and reports through its events. In the second, ads are known by
 * placement id, and a set remembers which ids have loaded. Both ask HouseAds to load before they
 * show, and both turn its "has run out" answer into their own terms of reward or completion.
 */
#include "platform/desktop/HouseAdSdks.h"

#include "platform/desktop/HouseAds.h"

namespace orbitra {
namespace {

using Format = HouseAds::Format;

// Clearing the reference as well lets a later show see an empty slot. Does nothing when there is
// no card.
void TakeDown(Ref<Object>& card) {
  if (card) card->Destroy();
  card = nullptr;
}

/// What the two kinds of ad object share: one load, and an impression that earns nothing.
class HouseAd : public Trackable {
 public:
  HouseAd(const std::string& adUnitId, Format format, AdUnitSdk::Events events)
      : format_(format), events_(std::move(events)) {
    // HouseAds answers only after its delay, so the derived object is complete by the time
    // OnAnswer runs.
    HouseAds::Get().Load(adUnitId, {this, &HouseAd::OnAnswer});
  }

 protected:
  ~HouseAd() = default;

  void CountImpression() const {
    // Sent through CallAfter with its own copy of the listener, so the report needs nothing from
    // this ad.
    HouseAds::Get().CallAfter(0, [onPaid = events_.onPaid] { onPaid(AdValue{.currencyCode = "USD"}, "house"); });
  }

  Format format_;
  AdUnitSdk::Events events_;
  bool isLoaded_ = false;

 private:
  void OnAnswer(const Status& loaded) {
    isLoaded_ = static_cast<bool>(loaded);
    loaded ? events_.onLoaded() : events_.onFailedToLoad(loaded.Error());
  }
};

class HouseView final : public AdUnitSdk::View, public HouseAd {
 public:
  using HouseAd::HouseAd;

  void Show() override {
    // Ignored until the load has succeeded and while a card is already up. Hiding keeps the load,
    // so a view can be shown again, and each new card counts an impression.
    if (!isLoaded_ || card_) return;
    card_ = HouseAds::Get().AddCard(format_);
    CountImpression();
  }
  void Hide() override { TakeDown(card_); }
  void Destroy() override {
    Hide();
    isLoaded_ = false;
    EndLife();
  }

 private:
  Ref<Object> card_;
};

class HouseFullScreenAd final : public AdUnitSdk::FullScreenAd, public HouseAd {
 public:
  using HouseAd::HouseAd;

  bool IsLoaded() const override { return isLoaded_; }
  void Show() override {
    // Showing uses the load up. As only the constructor loads, a second show does nothing and
    // needs a new ad object.
    if (!std::exchange(isLoaded_, false)) return;
    HouseAds& ads = HouseAds::Get();
    // The callback is bound to HouseAds and holds a copy of the events, so it refers to nothing in
    // this ad.
    ads.ShowFullScreen(format_, {&ads, [events = events_](const Result<bool>& hasRunOut) {
                                   if (!hasRunOut) return events.onFailedToShow(hasRunOut.Error());
                                   // The reward comes before the close. A card closed early gives
                                   // only onClosed, and a refused one gives neither.
                                   if (*hasRunOut) events.onEarnedReward();
                                   events.onClosed();
                                 }});
    CountImpression();
  }
};

}  // namespace

std::unique_ptr<AdUnitSdk::View> HouseUnitSdk::LoadView(const std::string& adUnitId, Size size, Events events) {
  // Any size but the medium rectangle is served as a banner.
  const Format format = size == Size::MediumRectangle ? Format::rectangle : Format::banner;
  return std::make_unique<HouseView>(adUnitId, format, std::move(events));
}

std::unique_ptr<AdUnitSdk::FullScreenAd> HouseUnitSdk::LoadInterstitial(const std::string& adUnitId, Events events) {
  return std::make_unique<HouseFullScreenAd>(adUnitId, Format::interstitial, std::move(events));
}

std::unique_ptr<AdUnitSdk::FullScreenAd> HouseUnitSdk::LoadRewarded(const std::string& adUnitId, Events events) {
  return std::make_unique<HouseFullScreenAd>(adUnitId, Format::video, std::move(events));
}

void HousePlacementSdk::Initialize(const std::string& gameId, Callback<const Status&> onComplete) {
  // Only an empty id fails, and the answer comes within the call.
  isInitialized_ = !gameId.empty();
  onComplete(isInitialized_ ? Status(kOk) : Failure{"no game id"});
}

void HousePlacementSdk::Load(const std::string& placementId, Callback<const Status&> onAnswer) {
  HouseAds::Get().Load(placementId, {&relays_, [this, placementId, onAnswer](const Status& loaded) {
                                       // Recorded before the answer, so the listener can show the
                                       // placement straight away.
                                       if (loaded) loaded_.insert(placementId);
                                       onAnswer(loaded);
                                     }});
}

void HousePlacementSdk::Show(const std::string& placementId, Callback<const Result<Completion>&> onEnd) {
  // An id that has not loaded fails within the call.
  if (!loaded_.contains(placementId)) return onEnd(Failure{"the placement is not loaded"});
  const bool isVideo = placementId == rewardedPlacementId_;
  const auto relay = [this, placementId, isVideo, onEnd](const Result<bool>& hasRunOut) {
    if (!hasRunOut) return onEnd(Failure{hasRunOut.Error()});
    // The load is spent when the card ends, not when it appears, so a refused show leaves the
    // placement loaded.
    loaded_.erase(placementId);
    // An interstitial never runs out, so closing it counts as completed. Only a rewarded video
    // closed early is skipped.
    onEnd(*hasRunOut || !isVideo ? Completion::Completed : Completion::Skipped);
  };
  HouseAds::Get().ShowFullScreen(isVideo ? Format::video : Format::interstitial, {&relays_, relay});
}

void HousePlacementSdk::LoadBanner(const std::string& placementId, Callback<const Status&> onAnswer) {
  bannerPlacementId_ = placementId;
  Load(placementId, std::move(onAnswer));
}

void HousePlacementSdk::ShowBanner(const std::string& placementId) {
  // Showing a banner does not spend its load, so it can be hidden and shown again.
  if (loaded_.contains(placementId) && !banner_) banner_ = HouseAds::Get().AddCard(Format::banner);
}

void HousePlacementSdk::HideBanner() { TakeDown(banner_); }

}  // namespace orbitra
