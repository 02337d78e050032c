#pragma once

#include "screens/hud/LevelPage.h"
#include "screens/results/CountUp.h"

namespace orbitra {

class Text;

/// Pays a sub-level's coins, plain or multiplied for a video, and leads back to play. It is a popup over the game
/// state, and pays once for each show.
class UISubLevelCompleted final : public LevelPage {
  void OnStart() override;
  void Init() override;
  void OnEnablePage() override;
  void OnGameUpdate(float a_fDeltaTime) override;
  void OnFixedStep(float stepSeconds) override;
  void DeInit() override;
  void OnDisablePage() override;

  void SetCoinReward();
  /// Counts the reward up from 0.
  void DisplayCoinAnim();
  Routine HoldBackNoThanks();
  void OnClickBtnNoThanks();
  void OnClickBtnRVCoinDouble();
  void BackToGame(int coins);

  Ref<Button> m_BtnRVCoinDouble;
  Ref<Button> m_BtnNoThanks;
  Ref<Text> m_TxtCoinReward;
  Ref<Text> m_TxtTotalCoin;
  int coinReward = 0;
  CountUp countUp_;
};

}  // namespace orbitra
