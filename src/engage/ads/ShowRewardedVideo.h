#pragma once

#include "engage/ads/AdTypes.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// True when the reward was earned, false when the video was closed without it.
using OnRewardedStatus = Callback<bool>;

/// Plays one rewarded video for the page that holds it, behind the loading overlay. The page hears one outcome, or none
/// when no video could be had. Its object must stay shown meanwhile.
class ShowRewardedVideo final : public Component {
 public:
  /// Replaces a request that is under way.
  void ShowVideo(OnRewardedStatus del);

 private:
  void LookForVideo();
  void OnClickRewardedVideoRetry();
  VideoStatusEvent StatusListener() { return {this, &ShowRewardedVideo::AdCallbackHandler}; }
  void AdCallbackHandler(AdStatus status);
  void CleanUp();
  /// Tells the outcome a moment later, in place of one that has yet to be told: a reward counts however the network
  /// orders it against the close.
  void Reward(bool isEarned);
  Routine OnRewardedCallback();

  OnRewardedStatus onRewardedStatus;
  bool isRewardEarned = false;
  RoutineHandle coroutineVideo;
};

}  // namespace orbitra
