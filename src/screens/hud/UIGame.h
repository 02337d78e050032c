#pragma once

#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "screens/hud/LevelPage.h"

namespace orbitra {

class CoinAnimationParent;
class Image;
class SubLevel;
class Text;
class Widget;

/// The HUD. It turns touches into the play field's input events, keeps the level's time, spends and grants power-ups
/// and leads the tutorial. Play goes on while it is hidden, so it follows the play field for as long as its scene
/// lasts. Each section below names the file that defines it.
class UIGame final : public LevelPage {
 public:
  /// None outside the game scene.
  static UIGame* Find();

  /// Every press is followed by a release, at the latest when the HUD hides.
  static inline Event<> OnClickDown;
  static inline Event<> OnClickUp;
  /// A kaboom is armed. There is no second one until it has been spent or a sub-level starts again.
  static inline Event<> OnPowerupEnable;
  /// With the sub-level.
  static inline Event<int> OnSlowTimerStart;
  /// Raised also when no slow time was running.
  static inline Event<> OnSlowTimerStop;

  // ---- Score, time and markers: UIGame.cpp

  /// Counts up to it, a point each fixed step.
  void DisplayScore(float score);
  void DisplayScore() { DisplayScore(currentScore); }
  /// Hands the running timer's whole seconds to the score keeper.
  void SetTotalTime();
  /// Does nothing on an island.
  void SetSubLevel(int count);
  /// Status 0 shows every marker as running; status 1 completes the current one.
  void SetSubLevelForCircularLevel(int count, int status);
  void ShowCoinAnimation();
  void CheckBannerAd(bool _isAdAvailable);
  void MakeRoomForAd() override { CheckBannerAd(true); }

  Ref<CoinAnimationParent> coinAnimationParent;

  // ---- Power-ups: PowerUps.cpp

  void DisplayKaboom();
  void DisplaySlowTimer();
  void StopSlowTimer();
  /// Shows the kaboom button's video offer in place of its count (true), or its count in place of the offer.
  void CheckKaboomEmpty(bool b) const;

  // ---- The tutorial: Tutorial.cpp

  /// The shade behind a hint.
  void SetAlfaBGImage(bool b);

 private:
  /// A power-up's button and what is left of its video grants in this scene.
  struct PowerUpButton {
    void Find(Object& object, std::string_view countBoxPath);
    void Display(int total) const;
    void SetDimmed(bool dimmed) const;

    Ref<Button> button;
    Ref<Widget> art;
    Ref<Object> videoIcon;
    /// The box of the count.
    Ref<Object> countBox;
    Ref<Text> txtCount;
    int videosLeft = 0;
  };

  void OnStart() override;
  void Init() override;
  void OnEnablePage() override;
  void OnGameUpdate(float a_fDeltaTime) override;
  void OnFixedStep(float stepSeconds) override;
  void OnAppPause(bool paused) override;
  void DeInit() override;
  void OnDisablePage() override;

  void LoadSubLevel();
  void AddListeners();
  void ListenToPlayField();
  void OnSubLevelStarted();
  void OnFailure();
  void OnNearMiss();
  void OnTileCollisionCompleted(int baseIndex);
  void OnCollectCoin() { isGiftOpening_ = true; }
  void OnSubLevelCompleted();
  void OnLevelCompleted();

  void OnClickBtnDown();
  void OnClickBtnUp();
  void OnClickBtnSkip();
  void OnClickBtnPause();
  /// The level's time as the score keeper holds it, and the timer running again if it may.
  void SetTimer();
  void StartTimer();
  void StopTimer();
  void DisplayTime();
  void SetLevelText();
  /// Every marker pending and hidden.
  void ResetSubLevel();
  void ShowMarkers(int count);
  /// Raises the marker column as far as `count` markers need.
  void SetGridPos(int count);
  void ShowNearMissText(std::string text);
  Routine FloatText();

  void FindPowerUps();
  void OnClickBtnKaboom();
  /// Spends the armed kaboom, the cannon's own first. Once, wherever the kaboom ball's flight ends: on a tile, on a
  /// cylinder's core or out of play.
  void ResetKaboomPowerup();
  void DisarmKaboom();
  /// Whether the kaboom button may be pressed; slow time's is left alone.
  void ResetPowerUps(bool enabled) const;
  void PlayKaboomSound(bool plays);
  void OnClickBtnSlowRingTime();
  void StartRingSlowTime();
  /// The slow-time button's picture, which the countdown replaces while slow time runs.
  void ShowSlowTimeArt(bool shown) const;
  void CountDownSlowTime(float stepSeconds);
  void OfferPowerUp(PowerUpButton& powerUp, VideoKind kind, int InGameData::*count, std::string_view offlineMessage);
  int KaboomsOnOffer() const;

  void CheckBallHitFTUE();
  void OnBallHitFTUECompleted(bool ok);
  void OnTileCollideBall(bool isKaboom);
  void CompleteTutorial();
  void HideHint();

  Ref<Text> txtTotalCoins;
  Ref<Text> txtScore;
  Ref<Text> txtTime;
  Ref<Text> txtAnimation;
  Ref<Widget> levelGridParent;
  Ref<Widget> rtPowerup;
  Ref<Image> imgSlowTimeFill;
  std::vector<Ref<Object>> powerupSlowTimesImages;
  Ref<Object> btnSkipp;
  /// By sub-level.
  std::vector<Ref<SubLevel>> subLevels;
  RoutineHandle floatingText_;

  float currentScore = 0;
  int m_AddScore = 0;
  bool m_bEnableScoreAnim = false;

  float currentTime = 0;
  bool m_bEnableTimer = false;
  /// Between a sub-level's start and its failure or end, whether or not the HUD is shown.
  bool isSubLevelLive_ = false;
  UnixTime pauseTime = 0;
  bool isGiftOpening_ = false;

  PowerUpButton kaboom_;
  PowerUpButton slowTime_;
  /// On a path, the tiles are gone and a power-up would be wasted.
  bool isTileCollieionCompleted = false;
  bool isKaboomArmed_ = false;
  bool m_bEnableSlowRingTimer = false;
  /// Seconds of slow time left.
  float timer = 0;
};

}  // namespace orbitra
