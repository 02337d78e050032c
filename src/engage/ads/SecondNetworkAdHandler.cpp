/*
 * Runs interstitials, videos and a banner through one placement SDK and keeps a status for each of
 * the three. A load goes through BeginLoad, which marks the placement REQUESTED, and the SDK's
 * answer moves it to LOADED or FAILED_TO_LOAD. When a show ends, a routine tells the outcome
 * later, not inside the SDK's callback. Interstitials have one listener, replaced by each show,
 * while videos keep a list that a listener leaves through UnRegisterCallBack.
 */
#include "engage/ads/SecondNetworkAdHandler.h"

#include <algorithm>

#include "core/services/GameUIHandler.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

using Completion = AdPlacementSdk::Completion;

constexpr float kAfterVideoSeconds = 0.5f;

AdPlacementSdk& Sdk() { return *Services::Get().adPlacements; }

}  // namespace

void SecondNetworkAdHandler::Init() {
  if (!Sdk().IsSupported() || Sdk().IsInitialized()) return;
  Sdk().Initialize(gameId, {this, [this](const Status& started) {
                              started ? OnInitializationComplete() : OnInitializationFailed(started.Error());
                            }});
  Log::Info("SecondNetwork interstitial {}, video {}, banner {}", enableInterstitial, enableRewardedVideo,
            enableBanner);
}

void SecondNetworkAdHandler::OnInitializationComplete() const { Log::Info("SecondNetwork : ready"); }

void SecondNetworkAdHandler::OnInitializationFailed(const std::string& message) const {
  Log::Info("SecondNetwork : {}", message);
}

bool SecondNetworkAdHandler::IsAdAvailable(AdType adType) const {
  switch (adType) {
    case AdType::VIDEO:
      return enableRewardedVideo && video.IsLoaded();
    case AdType::INTERSTITIAL:
      return enableInterstitial && interstitial.IsLoaded();
    case AdType::BANNER:
      // The SDK is asked here, since banner.status can still say LOADED after the SDK has let its
      // banner go.
      return enableBanner && Sdk().IsBannerLoaded();
    default:
      return false;
  }
}

// A placement at NONE, FAILED_TO_LOAD, CLOSED or REWARDED may load; one at REQUESTED or LOADED may
// not. Two loads in a row thus send one request: the first turns NONE into REQUESTED and returns
// true, the second finds REQUESTED and returns false.
bool SecondNetworkAdHandler::BeginLoad(Placement& placement, bool isEnabled) {
  if (!Sdk().IsInitialized() || !isEnabled) return false;
  if (placement.status == AdStatus::REQUESTED || placement.IsLoaded()) {
    Log::Info("SecondNetwork {} is already {}", placement.id, EnumName(placement.status));
    return false;
  }
  placement.status = AdStatus::REQUESTED;
  return true;
}

Callback<const Status&> SecondNetworkAdHandler::LoadListener(Placement& placement) {
  // The placement is captured by reference, so it must be a member of this handler, or at least
  // outlive the request.
  return {this, [&placement](const Status& loaded) {
            placement.status = loaded ? AdStatus::LOADED : AdStatus::FAILED_TO_LOAD;
            if (!loaded) Log::Info("SecondNetwork {} failed to load: {}", placement.id, loaded.Error());
          }};
}

void SecondNetworkAdHandler::LoadBanner() {
  // Without this reset BeginLoad would see LOADED and refuse to replace a banner that the SDK no
  // longer has.
  if (banner.IsLoaded() && !Sdk().IsBannerLoaded()) banner.status = AdStatus::NONE;
  if (!BeginLoad(banner, enableBanner)) return;
  Sdk().LoadBanner(banner.id,
                   {this, [this](const Status& loaded) { loaded ? OnBannerLoaded() : OnBannerError(loaded.Error()); }});
}

void SecondNetworkAdHandler::OnBannerLoaded() { banner.status = AdStatus::LOADED; }

void SecondNetworkAdHandler::OnBannerError(const std::string& message) {
  Log::Info("SecondNetwork banner failed to load: {}", message);
  banner.status = AdStatus::FAILED_TO_LOAD;
}

void SecondNetworkAdHandler::ShowBanner() {
  if (!Sdk().IsInitialized() || !Sdk().IsBannerLoaded()) return Log::Info("SecondNetwork has no banner");
  Sdk().ShowBanner(banner.id);
  Log::Info("SecondNetwork shows its banner {}", banner.id);
}

void SecondNetworkAdHandler::HideBanner() { Sdk().HideBanner(); }

void SecondNetworkAdHandler::LoadInterstitial(const InterstitialStatusEvent& /*callback*/,
                                              AdPlacement /*adPlacement*/) {
  if (BeginLoad(interstitial, enableInterstitial)) Sdk().Load(interstitial.id, LoadListener(interstitial));
}

void SecondNetworkAdHandler::ShowInterstitial(const InterstitialStatusEvent& callback) {
  interstitialStatusEvent = callback;
  Log::Info("SecondNetwork shows the interstitial {}", interstitial.id);
  Sdk().Show(interstitial.id, {this, &SecondNetworkAdHandler::OnInterstitialEnd});
}

void SecondNetworkAdHandler::OnInterstitialEnd(const ShowEnd& end) {
  if (end) interstitial.status = AdStatus::CLOSED;
  // Unknown uses up the ad but does not count as seen: the status becomes CLOSED, so the next load
  // can go ahead, while the listener hears FAILED_TO_LOAD.
  const bool wasSeen = end && *end != Completion::Unknown;
  InterstitialCallbackHandler(wasSeen ? AdStatus::CLOSED : AdStatus::FAILED_TO_LOAD);
}

Routine SecondNetworkAdHandler::WaitAndFireInterstitialCallback(AdStatus status) {
  Log::Info("SecondNetwork interstitial ends: {}", EnumName(status));
  // The outcome starts the cooldown and the next load, so it waits for a connection that a load can use: the device's
  // own. The game's switches for offline play and for no network keep no ad from loading; held for them, the cooldown
  // would never start and every result page would bring an interstitial.
  co_await Until([] { return Services::Get().network->IsReachable(); });
  co_await EndOfFrame{};
  FireInterstitialCallback(status);
  if (status == AdStatus::CLOSED) GameUIHandler::instance->HideSimpleLoading();
}

void SecondNetworkAdHandler::FireInterstitialCallback(AdStatus status) {
  // The listener is taken out before it is called, so it hears one outcome, and a show that it
  // starts from inside the call can store a new listener without losing it.
  std::exchange(interstitialStatusEvent, {})(status);
}

void SecondNetworkAdHandler::LoadRewardedVideo(const VideoStatusEvent& /*callback*/) {
  if (BeginLoad(video, enableRewardedVideo)) Sdk().Load(video.id, LoadListener(video));
}

void SecondNetworkAdHandler::ShowRewardedVideo(const VideoStatusEvent& callback) {
  // With no video ready the callback is neither stored nor called.
  if (!IsAdAvailable(AdType::VIDEO)) return;
  // A listener left over from a show that failed would otherwise hear this outcome twice.
  UnRegisterCallBack(callback);
  videoStatusEvent.push_back(callback);
  Log::Info("SecondNetwork shows the video {}", video.id);
  GameUIHandler::instance->HideSimpleLoading();
  Sdk().Show(video.id, {this, &SecondNetworkAdHandler::OnVideoEnd});
}

void SecondNetworkAdHandler::UnRegisterCallBack(const VideoStatusEvent& videoCallback) {
  std::erase(videoStatusEvent, videoCallback);
}

void SecondNetworkAdHandler::OnVideoEnd(const ShowEnd& end) {
  // Completed gives REWARDED and any other completion CLOSED, which is what the listeners hear
  // unless the completion is Unknown.
  if (end) video.status = *end == Completion::Completed ? AdStatus::REWARDED : AdStatus::CLOSED;
  const bool wasSeen = end && *end != Completion::Unknown;
  RewardedVideoCallbackHandler(wasSeen ? video.status : AdStatus::FAILED_TO_LOAD);
}

Routine SecondNetworkAdHandler::WaitAndFireVideoCallback(AdStatus status) {
  Log::Info("SecondNetwork video ends: {}", EnumName(status));
  co_await EndOfFrame{};
  FireVideoAdCallback(status);
}

void SecondNetworkAdHandler::FireVideoAdCallback(AdStatus status) {
  if (videoStatusEvent.empty()) return;
  Log::Info("SecondNetwork tells the video's outcome: {}", EnumName(status));
  StartRoutine(WaitAfterVideoRewardCallback(status));
}

Routine SecondNetworkAdHandler::WaitAfterVideoRewardCallback(AdStatus status) {
  co_await Seconds{kAfterVideoSeconds};
  // The copy is made after the wait, so whoever unregistered in the meantime is left out. It is
  // needed because a listener may call UnRegisterCallBack while it is being told, as
  // ShowRewardedVideo does on REWARDED and CLOSED, and erasing from the vector being looped over
  // would break the loop.
  const std::vector<VideoStatusEvent> listeners = videoStatusEvent;
  for (const VideoStatusEvent& listener : listeners) listener(status);
}

}  // namespace orbitra
