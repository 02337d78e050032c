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
  Sdk().Initialize(gameId, {this, [](const Status& started) {
                              Log::Info("SecondNetwork : {}", started ? "ready" : started.Error());
                            }});
  Log::Info("SecondNetwork interstitial {}, video {}, banner {}", enableInterstitial, enableRewardedVideo,
            enableBanner);
}

bool SecondNetworkAdHandler::IsAdAvailable(AdType adType) const {
  switch (adType) {
    case AdType::VIDEO:
      return enableRewardedVideo && video.IsLoaded();
    case AdType::INTERSTITIAL:
      return enableInterstitial && interstitial.IsLoaded();
    case AdType::BANNER:
      return enableBanner && Sdk().IsBannerLoaded();
    default:
      return false;
  }
}

Callback<const Status&> SecondNetworkAdHandler::BeginLoad(Placement& placement, bool isEnabled) {
  if (!Sdk().IsInitialized() || !isEnabled) return {};
  if (placement.status == AdStatus::REQUESTED || placement.IsLoaded()) {
    Log::Info("SecondNetwork {} is already {}", placement.id, EnumName(placement.status));
    return {};
  }
  placement.status = AdStatus::REQUESTED;
  return {this, [&placement](const Status& loaded) {
            placement.status = loaded ? AdStatus::LOADED : AdStatus::FAILED_TO_LOAD;
            if (!loaded) Log::Info("SecondNetwork {} failed to load: {}", placement.id, loaded.Error());
          }};
}

void SecondNetworkAdHandler::LoadBanner() {
  if (banner.IsLoaded() && !Sdk().IsBannerLoaded()) banner.status = AdStatus::NONE;
  if (const auto onAnswer = BeginLoad(banner, enableBanner)) Sdk().LoadBanner(banner.id, onAnswer);
}

void SecondNetworkAdHandler::ShowBanner() {
  if (!Sdk().IsInitialized() || !Sdk().IsBannerLoaded()) return Log::Info("SecondNetwork has no banner");
  Sdk().ShowBanner(banner.id);
}

void SecondNetworkAdHandler::HideBanner() { Sdk().HideBanner(); }

void SecondNetworkAdHandler::LoadInterstitial(const InterstitialStatusEvent& /*callback*/,
                                              AdPlacement /*adPlacement*/) {
  if (const auto onAnswer = BeginLoad(interstitial, enableInterstitial)) Sdk().Load(interstitial.id, onAnswer);
}

void SecondNetworkAdHandler::ShowInterstitial(const InterstitialStatusEvent& callback) {
  interstitialStatusEvent = callback;
  Sdk().Show(interstitial.id, {this, &SecondNetworkAdHandler::OnInterstitialEnd});
}

void SecondNetworkAdHandler::OnInterstitialEnd(const ShowEnd& end) {
  if (end) interstitial.status = AdStatus::CLOSED;
  const bool wasSeen = end && *end != Completion::Unknown;
  StartRoutine(WaitAndFireInterstitialCallback(wasSeen ? AdStatus::CLOSED : AdStatus::FAILED_TO_LOAD));
}

Routine SecondNetworkAdHandler::WaitAndFireInterstitialCallback(AdStatus status) {
  // The outcome starts the cooldown and the next load, so it waits for a connection that a load can use: the device's
  // own. The game's switches for offline play and for no network keep no ad from loading; held for them, the cooldown
  // would never start and every result page would bring an interstitial.
  co_await Until([] { return Services::Get().network->IsReachable(); });
  co_await EndOfFrame{};
  std::exchange(interstitialStatusEvent, {})(status);
  if (status == AdStatus::CLOSED) GameUIHandler::instance->HideSimpleLoading();
}

void SecondNetworkAdHandler::LoadRewardedVideo(const VideoStatusEvent& /*callback*/) {
  if (const auto onAnswer = BeginLoad(video, enableRewardedVideo)) Sdk().Load(video.id, onAnswer);
}

void SecondNetworkAdHandler::ShowRewardedVideo(const VideoStatusEvent& callback) {
  if (!IsAdAvailable(AdType::VIDEO)) return;
  // A listener left over from a show that failed would otherwise hear this outcome twice.
  UnRegisterCallBack(callback);
  videoStatusEvent.push_back(callback);
  GameUIHandler::instance->HideSimpleLoading();
  Sdk().Show(video.id, {this, &SecondNetworkAdHandler::OnVideoEnd});
}

void SecondNetworkAdHandler::UnRegisterCallBack(const VideoStatusEvent& videoCallback) {
  std::erase(videoStatusEvent, videoCallback);
}

void SecondNetworkAdHandler::OnVideoEnd(const ShowEnd& end) {
  if (end) video.status = *end == Completion::Completed ? AdStatus::REWARDED : AdStatus::CLOSED;
  const bool wasSeen = end && *end != Completion::Unknown;
  StartRoutine(WaitAndFireVideoCallback(wasSeen ? video.status : AdStatus::FAILED_TO_LOAD));
}

Routine SecondNetworkAdHandler::WaitAndFireVideoCallback(AdStatus status) {
  co_await EndOfFrame{};
  co_await Seconds{kAfterVideoSeconds};
  const std::vector<VideoStatusEvent> listeners = videoStatusEvent;
  for (const VideoStatusEvent& listener : listeners) listener(status);
}

}  // namespace orbitra
