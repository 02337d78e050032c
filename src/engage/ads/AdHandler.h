#pragma once

#include <string>

#include "engage/ads/AdTypes.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// The base of an ad network's adapter. A format that the adapter does not override is never available.
class AdHandler : public Component {
 public:
  virtual std::string GetHandlerName() const { return {}; }
  virtual void Init() {}
  virtual bool IsAdAvailable(AdType /*adType*/) const { return false; }

  virtual void LoadBanner() {}
  virtual void ShowBanner() {}
  virtual void HideBanner() {}
  virtual void DestoryBanner() {}

  virtual void LoadRectBanner() {}
  virtual void ShowRectBanner() {}
  virtual void HideRectBanner() {}
  virtual void DestoryRectBanner() {}

  virtual void LoadInterstitial(const InterstitialStatusEvent& /*callback*/, AdPlacement /*adPlacement*/) {}
  virtual void ShowInterstitial(const InterstitialStatusEvent& /*callback*/) {}
  virtual void DestoryInterstitial(AdPlacement /*adPlacement*/) {}

  virtual void LoadRewardedVideo(const VideoStatusEvent& /*callback*/) {}
  virtual void ShowRewardedVideo(const VideoStatusEvent& /*callback*/) {}
  virtual void UnRegisterCallBack(const VideoStatusEvent& /*videoCallback*/) {}

  virtual void LoadRewardedInterstitial(const RIStatusEvent& /*callback*/) {}
  virtual void ShowRewardedInterstitial(const RIStatusEvent& /*callback*/) {}
  virtual void UnRegisterCallBackRI(const RIStatusEvent& /*callback*/) {}
};

}  // namespace orbitra
