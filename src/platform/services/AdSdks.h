#pragma once

#include <memory>
#include <string>

#include "platform/base/Result.h"
#include "platform/scene/Callback.h"
#include "platform/services/Analytics.h"

namespace orbitra {

/// An ad network whose ads are objects, each made for one ad unit and loaded once. No event is raised from within the
/// call that causes it, and a handler may drop the object that it hears from.
class AdUnitSdk {
 public:
  enum class ContentRating { G, T, MA };
  /// The banners lie along the bottom of the screen, the medium rectangle in its middle.
  enum class Size { AdaptiveBanner, Banner, MediumRectangle };

  struct Events {
    Callback<> onLoaded;
    Callback<const std::string&> onFailedToLoad;
    Callback<const std::string&> onFailedToShow;
    /// Just before `onClosed`, for a video that was watched to its end.
    Callback<> onEarnedReward;
    Callback<> onClosed;
    /// With the name of the mediation adapter that served the impression.
    Callback<const AdValue&, const std::string&> onPaid;
  };

  /// Hidden until it is shown.
  class View {
   public:
    virtual ~View() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    /// Takes it off the screen for good.
    virtual void Destroy() = 0;
  };

  class FullScreenAd {
   public:
    virtual ~FullScreenAd() = default;
    /// From its loaded event until it is shown.
    virtual bool IsLoaded() const = 0;
    /// The events of the showing arrive even if this object is dropped meanwhile.
    virtual void Show() = 0;
  };

  virtual ~AdUnitSdk() = default;

  /// Holds for every later request.
  virtual void SetMaxContentRating(ContentRating rating) = 0;
  virtual void Initialize(const std::string& appId, Callback<const Status&> onComplete) = 0;

  virtual std::unique_ptr<View> LoadView(const std::string& adUnitId, Size size, Events events) = 0;
  virtual std::unique_ptr<FullScreenAd> LoadInterstitial(const std::string& adUnitId, Events events) = 0;
  virtual std::unique_ptr<FullScreenAd> LoadRewarded(const std::string& adUnitId, Events events) = 0;
};

/// An ad network that keeps its ads to itself: placements are loaded and shown by id. It has one banner, along the
/// bottom of the screen.
class AdPlacementSdk {
 public:
  enum class Completion { Skipped, Completed, Unknown };

  virtual ~AdPlacementSdk() = default;

  virtual bool IsSupported() const = 0;
  virtual bool IsInitialized() const = 0;
  virtual void Initialize(const std::string& gameId, Callback<const Status&> onComplete) = 0;

  virtual void Load(const std::string& placementId, Callback<const Status&> onAnswer) = 0;
  /// Answers when the ad has gone, or with the reason why it could not be shown.
  virtual void Show(const std::string& placementId, Callback<const Result<Completion>&> onEnd) = 0;

  virtual void LoadBanner(const std::string& placementId, Callback<const Status&> onAnswer) = 0;
  virtual bool IsBannerLoaded() const = 0;
  virtual void ShowBanner(const std::string& placementId) = 0;
  virtual void HideBanner() = 0;
};

}  // namespace orbitra
