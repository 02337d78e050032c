#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "screens/hud/LevelPage.h"

namespace orbitra {

class Text;
enum class AdStatus;

/// Offers to continue a failed sub-level (free for a beginner, else for coins or a video), to retry the level or to go
/// home.
class UIGameOver final : public LevelPage {
 public:
  /// With the sub-level, once for each continue, just before the game state is entered again.
  static inline Event<int> OnContinue;

  /// The price of a continue; 0 beyond the end of the price table.
  int GetRequiredCoin();

  // ---- The offer of a rewarded interstitial, for a network that has them

  /// Counts down to the ad.
  void StartTimer();
  void StopTimer();
  /// Asks for the ad if none is ready.
  void OnClickBtnShowRI();

  // ---- Handlers that a layout may bind

  static void OnClickBtnBack();
  /// Reads a whole number from a text field, and logs it.
  static std::optional<int> SubmitValue(std::string_view input);

 private:
  void OnStart() override;
  void Init() override;
  void OnEnablePage() override;
  void OnGameUpdate(float a_fDeltaTime) override;
  void DeInit() override;
  void OnDisablePage() override;

  void AddListeners();
  void ShowReviveButtons();
  /// Hides every offer of a continue.
  void ResetReviveBtns();
  void ResetAllBtns();
  void OnClickBtnContinueWithCoins();
  void OnClickBtnReviveNow();
  void OnClickBtnRetryGame();
  void OnClickBtnHome();
  void OnClickBtnContinueFreeRetry();
  void ContinueGame();
  Routine Revive();

  Routine CountDownToAd();
  void ShowSecondsToAd(int seconds);
  void RequestAdAgain();
  void AdCallbackHandler(AdStatus status);

  Ref<Object> revive_;
  Ref<Button> btnContinueWithAd;
  Ref<Button> btnContinueWithCoins;
  Ref<Text> m_coins;
  /// The last price table that was not empty.
  std::vector<int> m_SubLevelRetryCoin;
  RoutineHandle countdown_;
};

}  // namespace orbitra
