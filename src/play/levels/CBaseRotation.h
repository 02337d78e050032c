#pragma once

#include <optional>

#include "platform/scene/Component.h"

namespace orbitra {

class CircularModeHandler;

/// Turns the island: a pause at each base that still has its coin, then a turn to the next. With one coin left it stays
/// there. Wherever a turn begins, it ends with the next base exactly on the firing line.
class CBaseRotation final : public Component {
 public:
  /// From where the island stands to the base after the current one.
  void StartRotation();
  /// Halts turn and pause. When play goes on, the turn is finished or the pause begins anew.
  void ResetRotation() { isMoving_ = false; }

  /// Also while a turn is halted.
  bool IsTurning() const { return turn_.has_value(); }
  /// None unless a pause is running out.
  std::optional<float> SecondsToNextTurn() const { return turn_ ? std::nullopt : pauseLeft_; }

  Ref<CircularModeHandler> circularModeHandler;

 private:
  /// The angles are the island's yaw, which falls.
  struct Turn {
    int toBase;
    float startAngle;
    /// Halfway between the two bases, where the next becomes the current one.
    float midAngle;
    float endAngle;
    float progress = 0;
  };

  void OnEnable() override;
  void OnFixedStep(float stepSeconds) override;
  void OnDisable() override;

  void OnSubLevelStarted();
  void AdvanceTurn(float stepSeconds);
  void ArriveAt(int baseIndex);
  /// A whole pause, from now.
  void ResetWaitingTimer();
  /// The yaw, from 0 down, at which that base is on the firing line.
  float AngleOf(int baseIndex) const;

  /// At most one of the two is set.
  std::optional<Turn> turn_;
  std::optional<float> pauseLeft_;
  bool isMoving_ = false;
};

}  // namespace orbitra
