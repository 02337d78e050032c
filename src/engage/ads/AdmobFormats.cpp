/*
 * Drives Admob's ad units through the ad SDK, in two patterns. Views (banner and rectangle) try
 * their sizes in turn until one loads. Full-screen ads live in placements, where SDK events pass
 * through `SetStatus`, which records the state that guards later requests and then lets the
 * format's `Report` decide what the listener hears. A placement has room for one listener, so the
 * one given to `Show` takes over from the one given at loading.
 */
#include "engage/ads/AdmobFormats.h"

#include <fmt/core.h>

#include "core/services/AppController.h"
#include "core/services/Utility.h"
#include "engage/ads/AdController.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/EnumName.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

AdUnitSdk& Sdk() { return *Services::Get().adUnits; }

/// `adUnitId` is the owner's own: the owner never moves and the callback runs only while the owner lives, so the
/// listener points at the id rather than copying it, and stays small enough to need no allocation of its own.
Callback<const AdValue&, const std::string&> PaidListener(Trackable& owner, const std::string& adUnitId) {
  return {&owner, [id = &adUnitId](const AdValue& value, const std::string& network) {
            FirebaseManager::instance->LogPaidAdImpression(value, *id, network);
          }};
}

}  // namespace

void AdmobViewHandler::RequestBanner() {
  if (isLoaded) return AdController::SetLogText(fmt::format("Admob {} Already loaded, new request not sent", title_));
  // Gives up the previous view, whether its load failed or is still under way, before another
  // takes its place.
  DestroyBanner();
  // The list is const, so this id keeps its address when the index moves on, as `PaidListener`
  // needs.
  const Choice& choice = bannerSizeFallBack[currBannerSizeFallBackIndex];
  bannerView = Sdk().LoadView(choice.adUnitId, choice.size,
                              {.onLoaded = {this, &AdmobViewHandler::HandleOnAdLoaded},
                               .onFailedToLoad = {this, &AdmobViewHandler::HandleOnAdFailedToLoad},
                               .onPaid = PaidListener(*this, choice.adUnitId)});
}

void AdmobViewHandler::HandleOnAdLoaded() {
  isLoaded = true;
  currBannerSizeFallBackIndex = 0;
}

void AdmobViewHandler::HandleOnAdFailedToLoad(const std::string& reason) {
  AdController::SetLogText(fmt::format("Admob {} failed to load: {}", title_, reason));
  ApplyFallback();
}

// With the banner's two sizes, a failure at index 0 requests index 1, and a failure there ends the
// chain. The index then stays at 1, so a later request tries that size again. The list must hold
// at least one choice.
void AdmobViewHandler::ApplyFallback() {
  if (currBannerSizeFallBackIndex + 1 == bannerSizeFallBack.size()) return;
  ++currBannerSizeFallBackIndex;
  RequestBanner();
}

void AdmobViewHandler::ShowBanner() {
  if (IsLoaded()) bannerView->Show();
}

void AdmobViewHandler::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void AdmobViewHandler::DestroyBanner() {
  if (bannerView) bannerView->Destroy();
}

// Starts a load only if no ad is ready, there is a connection and no earlier request is open.
// `DestroyInterstitial` drops the ad but leaves the status at `LOADED`, which is why that status
// blocks only while `ad` is held.
void AdmobPlacement::CreateAndLoadAd(const AdListener& callback) {
  if (IsLoaded()) return;
  if (!Utility::IsInternetAvailable(true)) {
    AdController::SetLogText("Admob request not sent: there is no internet");
    // Closes a request that was still open when the connection went, so that the next one is let
    // through once it is back.
    if (adStatus == AdStatus::REQUESTED) SetStatus(AdStatus::FAILED_TO_LOAD);
    return;
  }
  // An ad that is on screen still counts as `LOADED`.
  if (adStatus == AdStatus::REQUESTED || (adStatus == AdStatus::LOADED && ad)) {
    return AdController::SetLogText(fmt::format("Admob {} status of previous request: {}", kind_, EnumName(adStatus)));
  }

  const auto becomes = [this](AdStatus status) { return [this, status] { SetStatus(status); }; };
  listener = callback;
  // The assignment also frees the previous ad; a rewarded one is kept after closing until this
  // point.
  ad = Load({.onLoaded = {this, becomes(AdStatus::LOADED)},
             .onFailedToLoad = {this, becomes(AdStatus::FAILED_TO_LOAD)},
             .onFailedToShow = {this, becomes(AdStatus::FAILED_TO_SHOW)},
             .onEarnedReward = {this, becomes(AdStatus::REWARDED)},
             .onClosed = {this, becomes(AdStatus::CLOSED)},
             .onPaid = PaidListener(*this, adUnitId)});
  SetStatus(AdStatus::REQUESTED);
}

void AdmobPlacement::Show(const AdListener& callback) {
  if (!IsLoaded()) return;
  listener = callback;
  OnShow();
  ad->Show();
}

void AdmobPlacement::UnRegisterCallBack(const AdListener& callback) {
  // The comparison protects a listener that has since taken this one's place.
  if (listener == callback) listener = {};
}

// The status is stored before the report, so a listener that asks for a new ad from inside its
// call is judged by the new state.
void AdmobPlacement::SetStatus(AdStatus status) {
  // Kept whether or not anybody listens: a failed load that went unnoticed would block every later request.
  adStatus = status;
  AdController::SetLogText(fmt::format("Admob {} : {}", adUnitId, EnumName(status)));
  Report(status);
}

void AdmobInterstitialPlacement::RequestInterstitial(const AdListener& callback) {
  if (IsLoaded()) return;
  AdController::SetLogText("Admob Request Interstitial: " + adUnitId);
  CreateAndLoadAd(callback);
}

std::unique_ptr<AdUnitSdk::FullScreenAd> AdmobInterstitialPlacement::Load(AdUnitSdk::Events events) {
  return Sdk().LoadInterstitial(adUnitId, std::move(events));
}

void AdmobInterstitialPlacement::Report(AdStatus status) {
  // Dropped before the listener is told, which therefore finds the placement empty and free for a
  // new load.
  if (status == AdStatus::CLOSED) DestroyInterstitial();
  // The listener is cleared before it is called, so one registered during the call survives.
  // `REQUESTED` uses up the request's listener, so a later `LOADED` reaches nobody;
  // `FAILED_TO_SHOW` is not passed on and uses up none.
  if (status != AdStatus::FAILED_TO_SHOW) std::exchange(listener, {})(status);
}

std::unique_ptr<AdUnitSdk::FullScreenAd> AdmobRVPlacement::Load(AdUnitSdk::Events events) {
  return Sdk().LoadRewarded(adUnitId, std::move(events));
}

// The listener stays in place, since the reward and the closing arrive as separate statuses.
void AdmobRVPlacement::Report(AdStatus status) { listener(status); }

void AdmobRVPlacement::OnShow() const {
  AdController::SetLogText(fmt::format("Showing Admob Rewarded Video with ID: {}", adUnitId));
}

// Both units share the listener, so it can hear the same status twice, once from each.
void AdmobNewRVHandler::RequestVideoAd(const VideoStatusEvent& callback) {
  placementRTB->CreateAndLoadAd(callback);
  placementWF->CreateAndLoadAd(callback);
}

// Takes one unit's ad and leaves the other's for a later show. With neither loaded it returns
// without a status, and a running search goes on.
void AdmobNewRVHandler::ShowAd(const VideoStatusEvent& callback) {
  AdmobRVPlacement* placement = placementRTB->IsLoaded()  ? placementRTB.get()
                                : placementWF->IsLoaded() ? placementWF.get()
                                                          : nullptr;
  if (placement == nullptr) return;
  placement->Show(callback);
  // The search for a video is over once one shows, however the show was asked for.
  if (AdController* controller = AppController::Instance().adController.Get()) controller->StopCheckAndShowAd();
}

// Either unit may hold the listener, because a request hands it to both.
void AdmobNewRVHandler::UnRegisterCallBack(const VideoStatusEvent& callback) {
  placementRTB->UnRegisterCallBack(callback);
  placementWF->UnRegisterCallBack(callback);
}

void AdmobRIHandler::RequestRewardedInterstitialAd() const {
  AdController::SetLogText("Admob Request RI RTB");
  AdController::SetLogText("Admob RI is not served: " + adUnitId1);
}

}  // namespace orbitra
