#pragma once

#include <vector>

#include "screens/hud/LevelPage.h"
#include "screens/results/CountUp.h"

namespace orbitra {

class CoinAnimationParent;
class Text;

/// Celebrates a won level and leads home, on to the next level or into the same one again.
class UIWinGame final : public LevelPage {
 public:
  /// Once for each show: at once, or when the rating dialog closes over this page.
  void ShowAnim();
  /// Sets the fireworks off again: both go out, and a second later both burst anew.
  Routine ShowFireworks();

  Ref<CoinAnimationParent> coinAnimationParent;
  /// Shown when the score has been counted.
  std::vector<Ref<Object>> fireworksEffect;

 private:
  void Init() override;
  void OnEnablePage() override;
  void OnFixedStep(float stepSeconds) override;
  void OnDisablePage() override;

  /// The progression mail's button is for debug builds.
  void CheckDebugBuild() const;
  /// The rating dialog goes first when it is due; its closing starts the celebration.
  void CheckRateusPopupToShow();
  void ShowFireworks(bool shown);
  void OnClickBtnRetry();

  Ref<Text> txtCurrScore;
  /// The won level, counted from 0. By the time a button is pressed the current level is the next one.
  int levelNo = 0;
  CountUp countUp_;
};

}  // namespace orbitra
