#pragma once

#include <string>

#include "core/pages/EUIPageId.h"
#include "engage/ads/AdTypes.h"
#include "platform/base/Clock.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// The ad policy: when ads are requested, when an interstitial may follow a button, and which page has a banner, all by
/// the server's rules. No network is started before the age gate has been passed.
class AdMasterSettings final : public Component {
 public:
  static AdMasterSettings& Instance() { return *instance; }
  static inline Ref<AdMasterSettings> instance;

  /// Starts the networks and requests one ad of each kind.
  void AdInit();
  /// An interstitial, a banner, a medium rectangle and a video, in this order.
  void RequestAllAds();
  static void RequestBanner();
  static void RequestRectBannerAd();

  // ---- Interstitials. Nothing waits for one: the button's own work goes on underneath it.

  /// Runs `callback` at once; the numbers decide nothing.
  static void CheckNoAdsPopup(int /*onOff*/, int /*levelNo*/, int /*timer*/, const Callback<>& callback) { callback(); }
  /// Each shows an interstitial if its button's rule and both cooldowns allow one.
  void CheckTryAgainHomeBtn();
  void CheckTryAgainRetryBtn();
  void CheckLevelCompleteNextBtn();
  void CheckLevelCompleteHomeBtn();

  void StartTimerForRVAds();
  /// These two set a clock back so far that its cooldown has just passed.
  void InitInterstitialTimer();
  void InitRVTimer();

  // ---- Banners

  /// Shows the page's ad as soon as a banner is loaded, if the page has a rule that allows it and is still open then.
  void CheckAndShowBannerAd(EUIPageId page);
  static void HideBanner(AdType adType);
  static bool IsBannerAvailableToShow();
  /// A rule of the server: switched on, and the player past its level. A button's interstitial is ruled alike.
  static bool CheckBannerConditions(int onOff, int levelNo);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  void RequestInterstitial();
  bool CheckInterstitialConditions(int onOff, int levelNo) const;
  /// Whether a video's outcome is long enough ago for an interstitial.
  bool CheckRVTimer() const;
  void ShowInterstitialIfAllowed(int onOff, int levelNo, const std::string& eventName);
  void ShowInterstitial(const std::string& eventName);
  void InterstitialCallbackHandler(AdStatus status);
  void StartTimerForInterstitialAds();

  Routine ShowBannerOnceLoaded(EUIPageId page);
  static void ShowBannerAd(EUIPageId pageId);

  UnixTime lastInterstitialTimer = 0;
  UnixTime lastRVTimer = 0;
  RoutineHandle bannerCoroutine;
};

}  // namespace orbitra
