/*
 * Decides when ads are requested and shown, and leaves the serving to `AdController`. If the age
 * screen is already behind the player at the first frame, `AdInit` has the adapters loaded and
 * asks for the first ads. From then on the button checks weigh a server rule and two clocks before
 * they ask for an interstitial, and its closing leads through `InterstitialCallbackHandler` to a
 * restarted clock and the next request. Banners take another path: a page's wish waits until one
 * is loaded, and the page's rule is weighed only at the moment of showing.
 */
#include "engage/ads/AdMasterSettings.h"

#include <cmath>

#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/TimeManagement.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdController.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

constexpr float kAfterInterstitialSeconds = 0.1f;
constexpr float kBeforeBannerSeconds = 1;
constexpr float kBannerRetrySeconds = 15;

AdController& Ads() { return *AppController::Instance().adController; }

// Refers to the game state's own copy, so a rule that changes there counts from the next check on.
const InterstatialAd& InterstitialRules() { return CGameFSM::Instance().m_ServerConfigData.interstatialAd; }

bool BannerRuleAllows(EUIPageId page) {
  const BannerAd& rules = CGameFSM::Instance().m_ServerConfigData.bannerAd;
  switch (page) {
    case EUIPageId::UIMenu:
      return AdMasterSettings::CheckBannerConditions(rules.Menu_On_Off, rules.LevelNo_Menu);
    case EUIPageId::UIGame:
      return AdMasterSettings::CheckBannerConditions(rules.InGame_On_Off, rules.LevelNo_InGame);
    case EUIPageId::UIExit:
      return AdMasterSettings::CheckBannerConditions(rules.Exit_On_Off, rules.LevelNo_Exit);
    // A page without a case here gets no banner, whatever the server's rules say.
    default:
      return false;
  }
}

/// Whole seconds since then; negative if the device's clock has been set back behind it.
double GetTimerDiff(UnixTime since) { return std::trunc(TimeManagement::GetDeviceTime() - since); }

}  // namespace

// Both clocks begin at the present time, so a run starts inside both cooldowns: with an
// `Interstitial_Timer` of 30, no button brings up an interstitial in the first 30 seconds unless
// `InitInterstitialTimer` is called.
void AdMasterSettings::OnCreate() {
  instance = this;
  lastInterstitialTimer = lastRVTimer = TimeManagement::GetDeviceTime();
}

void AdMasterSettings::OnFirstFrame() {
  if (GameConstants::IsShownAgeScreen.Get()) AdInit();
}

void AdMasterSettings::AdInit() {
  Ads().LoadReferences();
  RequestAllAds();
}

void AdMasterSettings::RequestAllAds() {
  RequestInterstitial();
  RequestBanner();
  RequestRectBannerAd();
  // Nobody waits for this video: a page that wants one asks for it itself.
  Ads().LoadAd(AdType::VIDEO);
}

void AdMasterSettings::RequestBanner() { Ads().RequestBanner(AdType::BANNER); }

void AdMasterSettings::RequestRectBannerAd() { Ads().RequestBanner(AdType::RECTANGLE); }

void AdMasterSettings::RequestInterstitial() {
  Ads().LoadAd(AdType::INTERSTITIAL, {this, &AdMasterSettings::InterstitialCallbackHandler});
}

void AdMasterSettings::CheckTryAgainHomeBtn() {
  const InterstatialAd& rules = InterstitialRules();
  ShowInterstitialIfAllowed(rules.TryAgain_HomeBtn_On_Off, rules.TryAgain_HomeBtn_LevelNo, "try_again_home_btn");
}

void AdMasterSettings::CheckTryAgainRetryBtn() {
  const InterstatialAd& rules = InterstitialRules();
  ShowInterstitialIfAllowed(rules.TryAgain_RetryBtn_On_Off, rules.TryAgain_RetryBtn_LevelNo, "try_again_retry_btn");
}

void AdMasterSettings::CheckLevelCompleteNextBtn() {
  const InterstatialAd& rules = InterstitialRules();
  ShowInterstitialIfAllowed(rules.LevelComplete_NextBtn_On_Off, rules.LevelComplete_NextBtn_LevelNo,
                            "level_complete_next_btn");
}

void AdMasterSettings::CheckLevelCompleteHomeBtn() {
  const InterstatialAd& rules = InterstitialRules();
  ShowInterstitialIfAllowed(rules.LevelComplete_HomeBtn_On_Off, rules.LevelComplete_HomeBtn_LevelNo,
                            "level_complete_home_btn");
}

// The switch, the level and both cooldowns must all agree. With an `Interstitial_Timer` of 30 and
// an `RV_Timer` of 60, an interstitial that closed 40 seconds ago is no obstacle, but a video
// clock started 50 seconds ago still refuses.
bool AdMasterSettings::CheckInterstitialConditions(int onOff, int levelNo) const {
  return CheckBannerConditions(onOff, levelNo) &&
         GetTimerDiff(lastInterstitialTimer) >= InterstitialRules().Interstitial_Timer && CheckRVTimer();
}

bool AdMasterSettings::CheckRVTimer() const { return GetTimerDiff(lastRVTimer) >= InterstitialRules().RV_Timer; }

void AdMasterSettings::ShowInterstitialIfAllowed(int onOff, int levelNo, const std::string& eventName) {
  if (CheckInterstitialConditions(onOff, levelNo)) ShowInterstitial(eventName);
}

void AdMasterSettings::ShowInterstitial(const std::string& eventName) {
  // The handler is named again although the request named it too: an `AdmobInterstitialPlacement`
  // lets go of its listener after one status, so without this `CLOSED` would reach nobody and no
  // next ad would be requested.
  Ads().ShowInterstitial({this, &AdMasterSettings::InterstitialCallbackHandler}, eventName);
}

void AdMasterSettings::InterstitialCallbackHandler(AdStatus status) {
  if (status == AdStatus::CLOSED) {
    // Only the clock and the next request wait for this moment; the sound below comes back at
    // once.
    CallAfter(kAfterInterstitialSeconds, [this] {
      StartTimerForInterstitialAds();
      RequestInterstitial();
    });
  } else if (status == AdStatus::REQUESTED) {
    Log::Info("Interstitial Ad Requested");
  } else if (status != AdStatus::OPENED) {
    return;
  }
  // `OPENED` silences the game, while `CLOSED` and `REQUESTED` let it sound again. Other statuses
  // have returned above and leave the audio as it was.
  Services::Get().audio->SetPaused(status == AdStatus::OPENED);
}

void AdMasterSettings::StartTimerForInterstitialAds() { lastInterstitialTimer = TimeManagement::GetDeviceTime(); }

void AdMasterSettings::StartTimerForRVAds() { lastRVTimer = TimeManagement::GetDeviceTime(); }

// With a timer of 30 at time 1000 the clock becomes 970, and the difference of 30 meets the `>=`
// of the check. The timer's value at this call is what counts; if it grows later, the rest has to
// be waited out.
void AdMasterSettings::InitInterstitialTimer() {
  lastInterstitialTimer = TimeManagement::GetDeviceTime() - InterstitialRules().Interstitial_Timer;
}

void AdMasterSettings::InitRVTimer() { lastRVTimer = TimeManagement::GetDeviceTime() - InterstitialRules().RV_Timer; }

void AdMasterSettings::CheckAndShowBannerAd(EUIPageId page) {
  if (IsBannerAvailableToShow()) {
    CallAfter(kBeforeBannerSeconds, [page] { ShowBannerAd(page); });
  } else {
    // One search runs at a time, and it belongs to the page that started it last.
    bannerCoroutine.Stop();
    bannerCoroutine = StartRoutine(ShowBannerOnceLoaded(page));
  }
}

// Asks again every 15 seconds without a limit on tries. Loading is noticed only at these checks,
// so a banner that arrives 2 seconds after its request is shown about 13 seconds later.
Routine AdMasterSettings::ShowBannerOnceLoaded(EUIPageId page) {
  while (!IsBannerAvailableToShow()) {
    RequestBanner();
    co_await Seconds{kBannerRetrySeconds};
  }
  ShowBannerAd(page);
}

void AdMasterSettings::ShowBannerAd(EUIPageId pageId) {
  Log::Info("Show banner with Page : {}", EnumName(pageId));
  CUIPage* page = CUIManager::Instance().GetPageByID(pageId);
  // Checked here and not at the request, because the page may have closed during the wait. It
  // comes before `MakeRoomForAd`, so a refused page keeps its layout.
  if (page == nullptr || !page->Active || !BannerRuleAllows(pageId)) return;
  page->MakeRoomForAd();
  Ads().ShowBanner(pageId == EUIPageId::UIExit ? AdType::RECTANGLE : AdType::BANNER);
}

void AdMasterSettings::HideBanner(AdType adType) { Ads().HideBanner(adType); }

bool AdMasterSettings::CheckBannerConditions(int onOff, int levelNo) {
  // The level must be passed, not just reached: with a `levelNo` of 5 the first ad can come at
  // level 6.
  return onOff != 0 && CGameFSM::Instance().m_playerData.m_LevelData.m_Level > levelNo;
}

bool AdMasterSettings::IsBannerAvailableToShow() { return Ads().IsAdAvailable(AdType::BANNER); }

}  // namespace orbitra
