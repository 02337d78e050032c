/*
 * Connects the game's ad calls to the AdMob SDK and to one script per ad format. Init sets the
 * content rating, starts the SDK and then looks up the scripts on named child objects, without
 * waiting for the SDK to report back. From then on the references decide what works: an empty one
 * turns its format's calls into no-ops, so callers need not know which formats are on. The
 * references are filled in by Init, so it has to come first.
 */
#include "engage/ads/AdmobHandler.h"

#include "core/data/GameConstants.h"
#include "engage/ads/AdmobFormats.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

// The lower bound of each band is inclusive: 12 gives G, 13 and 17 give T, 18 gives MA. An age of
// 0, or a negative one, falls into G, the strictest band.
AdUnitSdk::ContentRating RatingFor(int age) {
  constexpr int kTeenAge = 13;
  constexpr int kAdultAge = 18;
  using enum AdUnitSdk::ContentRating;
  if (age < kTeenAge) return G;
  return age < kAdultAge ? T : MA;
}

// Gives null when the format is off or has no child of that name, and otherwise whatever the
// child's own lookup returns. A format that is off is not looked up at all.
template <class Script>
Script* FindScript(const Object& adapter, bool isEnabled, std::string_view childName) {
  const Object* child = isEnabled ? adapter.Find(childName) : nullptr;
  return child != nullptr ? child->Get<Script>() : nullptr;
}

}  // namespace

void AdmobHandler::Init() {
  InitializeGoogleMobileAdsSDK();
  LoadReferences();
}

void AdmobHandler::InitializeGoogleMobileAdsSDK() {
  // The rating goes in before Initialize, so the limit is already set when the SDK starts up.
  SetRequestConfig(GameConstants::PlayerAge.Get());
  Services::Get().adUnits->Initialize(appId, {this, [this](const Status& started) {
                                                Log::Info("Admob {} : {}", appId, started ? "ready" : started.Error());
                                              }});
}

void AdmobHandler::SetRequestConfig(int age) {
  Log::Info("Age Rating : {}", EnumName(RatingFor(age)));
  Log::Info("Age : {}", age);
  Services::Get().adUnits->SetMaxContentRating(RatingFor(age));
}

// The enable flags are read here and not by the later calls, so switching one after Init has no
// effect until the references are looked up again.
void AdmobHandler::LoadReferences() {
  bannerScript = FindScript<AdmobBannerHander>(GetObject(), enableBanner, "BannerHandler");
  interstitialScript = FindScript<AdmobInterstitialHandler>(GetObject(), enableInterstitial, "InterstitialHandler");
  videoScript = FindScript<AdmobNewRVHandler>(GetObject(), enableRewardedVideo, "RewardedVideoHandler");
  rewardedInterstitialScript = FindScript<AdmobRIHandler>(GetObject(), enableRI, "AdmobRIHandler");
  rectBannerHandler = FindScript<AdmobRectBannerHandler>(GetObject(), enableRectangle, "RectBannerHandler");
  Log::Info("Admob banner {}, interstitial {}, video {}, rewarded interstitial {}, rectangle {}", enableBanner,
            enableInterstitial, enableRewardedVideo, enableRI, enableRectangle);
}

bool AdmobHandler::IsAdAvailable(AdType adType) const {
  switch (adType) {
    case AdType::BANNER:
      return bannerScript && bannerScript->IsLoaded();
    case AdType::RECTANGLE:
      return rectBannerHandler && rectBannerHandler->IsLoaded();
    case AdType::INTERSTITIAL:
      // Only the script itself is tested, so a script that is found must already have its
      // placementRTB.
      return interstitialScript && interstitialScript->placementRTB->IsLoaded();
    case AdType::VIDEO:
      return videoScript && videoScript->IsLoaded();
    default:
      return false;
  }
}

void AdmobHandler::LoadBanner() {
  if (bannerScript) bannerScript->RequestBanner();
}

void AdmobHandler::ShowBanner() {
  if (bannerScript) bannerScript->ShowBanner();
}

void AdmobHandler::HideBanner() {
  if (bannerScript) bannerScript->HideBanner();
}

void AdmobHandler::DestoryBanner() {
  if (bannerScript) bannerScript->DestroyBanner();
}

void AdmobHandler::LoadRectBanner() {
  if (rectBannerHandler) rectBannerHandler->RequestRectBanner();
}

void AdmobHandler::ShowRectBanner() {
  if (rectBannerHandler) rectBannerHandler->ShowRectBanner();
}

void AdmobHandler::HideRectBanner() {
  if (rectBannerHandler) rectBannerHandler->HideRectBanner();
}

void AdmobHandler::DestoryRectBanner() {
  if (rectBannerHandler) rectBannerHandler->DestroyRectBanner();
}

void AdmobHandler::LoadInterstitial(const InterstitialStatusEvent& callback, AdPlacement adPlacement) {
  // A request for another placement is dropped, and its callback is not called.
  if (interstitialScript && adPlacement == AdPlacement::RTB)
    interstitialScript->placementRTB->RequestInterstitial(callback);
}

void AdmobHandler::ShowInterstitial(const InterstitialStatusEvent& callback) {
  if (interstitialScript) interstitialScript->placementRTB->Show(callback);
}

void AdmobHandler::DestoryInterstitial(AdPlacement adPlacement) {
  if (interstitialScript && adPlacement == AdPlacement::RTB) interstitialScript->placementRTB->DestroyInterstitial();
}

void AdmobHandler::LoadRewardedVideo(const VideoStatusEvent& callback) {
  if (videoScript) videoScript->RequestVideoAd(callback);
}

void AdmobHandler::ShowRewardedVideo(const VideoStatusEvent& callback) {
  if (videoScript) videoScript->ShowAd(callback);
}

void AdmobHandler::UnRegisterCallBack(const VideoStatusEvent& videoCallback) {
  if (videoScript) videoScript->UnRegisterCallBack(videoCallback);
}

void AdmobHandler::LoadRewardedInterstitial(const RIStatusEvent& /*callback*/) {
  if (rewardedInterstitialScript) rewardedInterstitialScript->RequestRewardedInterstitialAd();
}

}  // namespace orbitra
