#pragma once

#include "core/records/AllScoreData.h"
#include "platform/scene/Component.h"

namespace orbitra {

/// Keeps the running score of the level, through continues too, and turns it into the level's result. It lasts for the
/// whole run, and keeps the score history in the preferences.
class ScoreHandler final : public Component {
 public:
  static inline Event<float> OnUpdateCurrentScore;

  void ResetScore();
  /// Adds the time bonus and stores the result. A win is also offered as a best score, and enters the win state.
  void CalculateTotalScore(bool isWin);

  float currentScore = 0;
  /// The level's whole seconds, as the HUD's timer has counted them.
  float totalTime = 0;
  AllScoreData m_AllScoreData;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  void AddPoints(int points);
  void KeepBestScore(int total) const;
};

}  // namespace orbitra
