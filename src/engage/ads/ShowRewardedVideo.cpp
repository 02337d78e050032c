#include "engage/ads/ShowRewardedVideo.h"

#include "core/services/AppController.h"
#include "core/services/GameUIHandler.h"
#include "core/services/Utility.h"
#include "engage/ads/AdController.h"
#include "engage/ads/AdMasterSettings.h"
#include "engage/analytics/AppsFlyerManager.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

/// A network reports the reward and the close in either order; a reward counts if it comes this soon after the close.
constexpr float kOutcomeSeconds = 0.1f;

AdController& Ads() { return *AppController::Instance().adController; }

}  // namespace

void ShowRewardedVideo::ShowVideo(OnRewardedStatus del) {
  // An outcome of the request before goes with it: it would tell this listener of a video that it never asked for.
  coroutineVideo.Stop();
  onRewardedStatus = std::move(del);
  isRewardEarned = false;
  LookForVideo();
}

void ShowRewardedVideo::LookForVideo() {
  GameUIHandler::instance->ShowLoading(Ads().adLoadingTimeOut, {this, &ShowRewardedVideo::OnClickRewardedVideoRetry});
  Ads().ShowRewardedVideo(StatusListener());
}

void ShowRewardedVideo::OnClickRewardedVideoRetry() {
  if (Utility::CheckInternet(true)) LookForVideo();
}

void ShowRewardedVideo::AdCallbackHandler(AdStatus status) {
  Log::Info("Status : {}", EnumName(status));
  if (status == AdStatus::OPENED) {
    GameUIHandler::instance->HideLoading();
    Services::Get().audio->SetPaused(true);
  } else if (status == AdStatus::REWARDED || status == AdStatus::CLOSED) {
    CleanUp();
    if (status == AdStatus::REWARDED) AppsFlyerManager::RevenueEvents(AdType::VIDEO);
    Reward(status == AdStatus::REWARDED);
  }
}

void ShowRewardedVideo::Reward(bool isEarned) {
  isRewardEarned = isRewardEarned || isEarned;
  coroutineVideo.Stop();
  coroutineVideo = StartRoutine(OnRewardedCallback());
}

void ShowRewardedVideo::CleanUp() {
  GameUIHandler::instance->HideLoading();
  Ads().UnRegisterCallBack(StatusListener());
  Ads().RequestVideo(StatusListener());
  Services::Get().audio->SetPaused(false);
}

Routine ShowRewardedVideo::OnRewardedCallback() {
  co_await Seconds{kOutcomeSeconds};
  AdMasterSettings::instance->StartTimerForRVAds();
  std::exchange(onRewardedStatus, {})(isRewardEarned);
}

}  // namespace orbitra
