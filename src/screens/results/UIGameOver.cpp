/*
 * Runs the page shown when a level is lost and offers ways to go on. Init fills in the price and
 * the coins and shows either the free continue or the paid offers. Coins, a watched video, the
 * free button and a rewarded interstitial all end in ContinueGame, which waits a moment behind a
 * loading sign, raises OnContinue and returns to the game state. Retry and Home instead set the
 * sublevel back to 0 and head for the main menu by way of the ad rules.
 */
#include "screens/results/UIGameOver.h"

#include <fmt/core.h>

#include <array>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "core/services/AudioManager.h"
#include "core/services/DeviceChecks.h"
#include "core/services/GameUIHandler.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdController.h"
#include "engage/ads/AdMasterSettings.h"
#include "engage/analytics/AppsFlyerManager.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/base/Text.h"
#include "platform/ui/Widgets.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelController.h"

namespace orbitra {
namespace {

constexpr float kReviveSeconds = 1;
constexpr int kSecondsToAd = 5;
// Children of the Revive panel that are shown and hidden as one group. Retry is among them, so a
// player with the free continue does not see it.
constexpr std::array kPaidOffers = {"CoinContent", "BtnContinueWithAd", "BtnRetry"};

AdController& Ads() { return *AppController::Instance().adController; }

void OnClickBtnMenu() {
  PlayClickSound();
  InGameHandler::Get().GoToMainMenu();
}

}  // namespace

// Has to run before Init, which uses these references without a check.
void UIGameOver::OnStart() {
  // The page's `Loadreferences`: the widgets that it shows its offers on, found once.
  revive_ = GetObject().At("NewPopup/Revive");
  btnContinueWithAd = revive_->At<Button>("BtnContinueWithAd");
  btnContinueWithCoins = revive_->At<Button>("CoinContent/BtnContinueWithCoins");
  m_coins = GetObject().At<Text>("TopBar/Coins/Text");
}

void UIGameOver::Init() {
  Log::Info("Init calledUI Game Over ");
  AddListeners();
  GetObject().At<Text>("NewPopup/Level/TxtLevelNo").SetNumber(GameConstants::currLevel);
  btnContinueWithCoins->GetObject().At<Text>("TxtReviveCoin").SetNumber(GetRequiredCoin());
  m_coins->SetNumber(UserData().GetTotalCoin());
  ResetAllBtns();
  // Played again by the music's dip when the page is up; a sound that starts again is heard once, from then.
  PlaySound(SoundType::LevelFailed);
  ShowReviveButtons();
  AdMasterSettings::instance->CheckAndShowBannerAd(EUIPageId::UIGameOver);
}

void UIGameOver::AddListeners() {
  const Object& page = GetObject();
  Listen(page.At<Button>("NewPopup/BtnHome").onClick, &UIGameOver::OnClickBtnHome);
  Listen(page.At<Button>("NormalPopup/Panel/BtnMenu").onClick, OnClickBtnMenu);
  Listen(btnContinueWithAd->onClick, &UIGameOver::OnClickBtnReviveNow);
  Listen(btnContinueWithCoins->onClick, &UIGameOver::OnClickBtnContinueWithCoins);
  Listen(revive_->At<Button>("BtnRetry").onClick, &UIGameOver::OnClickBtnRetryGame);
  Listen(revive_->At<Button>("BtnContinueWithFree").onClick, &UIGameOver::OnClickBtnContinueFreeRetry);
}

void UIGameOver::OnEnablePage() {
  StartRoutine(AudioManager::instance().PlaySoundAndAfterCompletePlayMusic(SoundType::LevelFailed));
}

// Reads the balance again on each update, so coins that arrive while the page is open show up
// without an event.
void UIGameOver::OnGameUpdate(float) { m_coins->SetNumber(UserData().GetTotalCoin()); }

void UIGameOver::DeInit() {
  AdMasterSettings::HideBanner(AdType::BANNER);
  ResetAllBtns();
}

void UIGameOver::OnDisablePage() { AudioManager::instance().StopSound(SoundType::LevelFailed); }

void UIGameOver::ShowReviveButtons() {
  // Everything is hidden first, because the page may still show the offers of an earlier defeat.
  ResetReviveBtns();
  Log::Info("*******Cur SubLevel********{}", GameConstants::currSubLevel);
  // Losing in the first sublevel of the newest level is free.
  const bool isAtNewLevelsStart = GameConstants::currLevel == ReachedLevel() && GameConstants::currSubLevel == 0;
  // This test looks at the highest level reached, not the one being played: with
  // m_RetryFreeLevelNo at 5, a player who has reached level 4 continues free everywhere, and one
  // at level 5 who replays level 2 does not.
  const bool isFree = isAtNewLevelsStart || ReachedLevel() < GameConstants::m_RetryFreeLevelNo;
  if (isFree) return revive_->At("BtnContinueWithFree").SetActive(true);
  for (const char* paid : kPaidOffers) revive_->At(paid).SetActive(true);
}

void UIGameOver::ResetReviveBtns() {
  for (const char* paid : kPaidOffers) revive_->At(paid).SetActive(false);
  revive_->At("BtnContinueWithFree").SetActive(false);
}

void UIGameOver::ResetAllBtns() {
  btnContinueWithAd->SetInteractable(true);
  btnContinueWithCoins->SetInteractable(true);
}

int UIGameOver::GetRequiredCoin() {
  // A list from the server replaces the page's own prices; an empty one leaves them as they are.
  if (!Rules().SubLevelRetryCoin.empty()) m_SubLevelRetryCoin = Rules().SubLevelRetryCoin;
  const int index = InGameHandler::Get().Controller().ContinuePriceIndex();
  // With prices for three sublevels, indices 0 to 2 pick one of them and index 3 gives 0.
  return index < std::ssize(m_SubLevelRetryCoin) ? m_SubLevelRetryCoin[index] : 0;
}

void UIGameOver::OnClickBtnContinueWithCoins() {
  ResetAllBtns();
  PlayClickSound();
  const int price = GetRequiredCoin();
  // A balance equal to the price is enough.
  if (UserData().GetTotalCoin() >= price) {
    // Disabled before the coins are taken, so that a second tap during the wait for the revival
    // cannot pay twice. Init enables it again the next time.
    btnContinueWithCoins->SetInteractable(false);
    LevelRecord().UpdateCurrency(price, CurrencyType::Coins, GameConstants::s_SubVCKey);
    UserData().SaveInGameData();
    firebaseManager().LogEventSpendCurrency(CurrencyType::Coins, price, CurrencySpentItem::coin_continue_sublevel);
    return ContinueGame();
  }

  // Reached only when the coins fall short. The balance counts as final once all data has loaded
  // or the game is played offline; otherwise the player is told that the data is not there yet,
  // and the login is checked again.
  if (!Utility::CheckInternet(true)) return;
  if (m_GameFSM().m_bAllDataLoaded || m_GameFSM().m_PlayGameOffline) return ShowToast("Not enough coins!");
  ShowToast(GameConstants::DataIsNotLoaded);
  CNetworkManager::m_Instance->CheckPlayfabLoginAndLastCall();
}

void UIGameOver::OnClickBtnReviveNow() {
  ResetAllBtns();
  // Handed to OfferVideo as the reward, so the event is logged and the game continues only when
  // this is called, not on the tap.
  const auto grant = [this] {
    firebaseManager().LogEvent(FirebaseEvents::LEVEL_AD_WATCH_EVENT, FirebaseEvents::LEVEL_AD_WATCH_PARAMETER,
                               FirebaseEvents::LEVEL_AD_WATCH_PREE_KEY + std::to_string(GameConstants::currLevel));
    ContinueGame();
  };
  OfferVideo({&RVData::rvl, FirebaseEvents::RV_CONTINUE_SUBLEVEL}, *btnContinueWithAd, {this, grant});
}

void UIGameOver::OnClickBtnContinueFreeRetry() { ContinueGame(); }

void UIGameOver::ContinueGame() {
  GameUIHandler::instance->ShowSimpleLoading(false, "");
  InGameHandler::AttempFirebaseEvent();
  // Revive carries the rest, so this method returns at once with the loading sign still up.
  StartRoutine(Revive());
}

Routine UIGameOver::Revive() {
  co_await Seconds{kReviveSeconds};
  GameUIHandler::instance->HideSimpleLoading();
  // Listeners get the sublevel to resume before the state changes, while currSubLevel still holds
  // the place of the defeat.
  OnContinue.Raise(GameConstants::currSubLevel);
  // The count is for the progression mail of a debug build, and is kept only there.
  if (m_GameFSM().m_DebugBuild) {
    ++InGameHandler::Get().progressionLevel.progressionSubLevelList.at(GameConstants::currSubLevel).retryCount;
  }
  m_GameFSM().ChangeToGameState();
}

void UIGameOver::OnClickBtnRetryGame() {
  GameConstants::currSubLevel = 0;
  // Set here but not by Home, which otherwise takes the same path with its own switch and level
  // number.
  GameConstants::isRetryGame = true;
  PlayClickSound();
  const InterstatialAd& rules = m_GameFSM().m_ServerConfigData.interstatialAd;
  AdMasterSettings::CheckNoAdsPopup(rules.TryAgain_RetryBtn_On_Off, rules.TryAgain_RetryBtn_LevelNo,
                                    rules.Interstitial_Timer, {this, [] {
                                                                 // The move to the menu sits in the callback, after
                                                                 // the ad check, so it must not be added after the
                                                                 // outer call as well.
                                                                 AdMasterSettings::instance->CheckTryAgainRetryBtn();
                                                                 InGameHandler::Get().GoToMainMenu();
                                                               }});
}

void UIGameOver::OnClickBtnHome() {
  GameConstants::currSubLevel = 0;
  PlayClickSound();
  const InterstatialAd& rules = m_GameFSM().m_ServerConfigData.interstatialAd;
  AdMasterSettings::CheckNoAdsPopup(rules.TryAgain_HomeBtn_On_Off, rules.TryAgain_HomeBtn_LevelNo,
                                    rules.Interstitial_Timer, {this, [] {
                                                                 AdMasterSettings::instance->CheckTryAgainHomeBtn();
                                                                 InGameHandler::Get().GoToMainMenu();
                                                               }});
}

void UIGameOver::StartTimer() {
  // A restart drops the countdown already running; two side by side would each ask for the ad.
  countdown_.Stop();
  countdown_ = StartRoutine(CountDownToAd());
}

void UIGameOver::StopTimer() {
  // Puts the label at 0 as well, so that no half-run count stays on the page.
  ShowSecondsToAd(0);
  countdown_.Stop();
}

Routine UIGameOver::CountDownToAd() {
  // The label changes after each second: it reads 4, 3, 2, 1, 0, and the ad is requested as soon
  // as 0 is shown, five seconds after the start.
  for (int timer = kSecondsToAd; timer > 0; --timer) {
    co_await Seconds{1};
    Log::Info("Timer : {}", timer);
    ShowSecondsToAd(timer - 1);
  }
  Ads().ShowRewardedInterstitial({this, &UIGameOver::AdCallbackHandler}, FirebaseEvents::RV_CONTINUE_SUBLEVEL);
}

void UIGameOver::ShowSecondsToAd(int seconds) {
  GetObject().At<Text>("AdsPopup/Panel/VideoStartsIn").SetText(fmt::format("VIDEO STARTING IN {} SEC..", seconds));
}

void UIGameOver::OnClickBtnBack() { PlayClickSound(); }

// Text that is not a whole number gives nullopt, so callers can tell it from a real 0.
std::optional<int> UIGameOver::SubmitValue(std::string_view input) {
  const std::optional<int> value = ParseInt(input);
  if (!value) {
    Log::Info("Not a whole number : {}", input);
    return std::nullopt;
  }
  Log::Info("{}", *value);
  return value;
}

void UIGameOver::OnClickBtnShowRI() {
  if (Ads().IsAdAvailable(AdType::REWARDED_INTERSTITIAL)) return;
  RequestAdAgain();
  ShowToast("Ad is not Loaded");
}

void UIGameOver::RequestAdAgain() {
  const RIStatusEvent listener{this, &UIGameOver::AdCallbackHandler};
  // The same listener is taken off before the new request passes it in again, so that repeated
  // requests do not pile it up.
  Ads().UnRegisterCallBackRI(listener);
  Ads().RequestRewardedInterstitial(listener);
}

void UIGameOver::AdCallbackHandler(AdStatus status) {
  Log::Info("Status  : {}", EnumName(status));
  // An ad that failed or was closed is replaced by a new request, even when the page is no longer
  // active.
  if (status == AdStatus::FAILED_TO_LOAD || status == AdStatus::CLOSED) RequestAdAgain();
  // Only REWARDED earns the continue, and only while the page is open; a late reward must not pull
  // the player out of another screen and back into the game.
  if (status != AdStatus::REWARDED || !Active) return;
  AppsFlyerManager::StaticEvent(AppFlyerEvents::ADS_REVENUE);
  AppsFlyerManager::AdsEvent(AdType::REWARDED_INTERSTITIAL);
  ContinueGame();
}

}  // namespace orbitra
