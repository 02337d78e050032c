#pragma once

#include "platform/scene/Component.h"

namespace orbitra {

class Text;

/// The menu's countdown to the next daily bonus. It shows only online, by the server's time, and once today's has been
/// claimed; when it runs out, the streak moves on a day.
class DailyBonusTimer final : public Component {
 public:
  /// `label` is shown and hidden, so this must not lie under it.
  DailyBonusTimer(Object& label, Text& text);

  void CheckDailyReward();

 private:
  void OnEnable() override;
  void OnDisable() override { StopListening(); }
  Routine Check();
  Routine CountDown(double secondsLeft);

  Ref<Object> label_;
  Ref<Text> txtTimer;
  RoutineHandle check_;
  RoutineHandle countdown_;
};

}  // namespace orbitra
