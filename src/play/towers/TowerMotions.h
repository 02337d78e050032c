#pragma once

#include "core/records/GameTypes.h"
#include "platform/scene/Curve.h"
#include "play/levels/PlayBase.h"

namespace orbitra {

/// Moves an object to a local height, each frame by the step that `steps` gives for the seconds since it began.
Routine MoveToHeight(Ref<Object> object, float height, Curve steps);

/// Spins its object about the vertical while play is on.
class RotateTile final : public Component {
 public:
  /// Degrees a second.
  float rotationSpeed = 15;

 private:
  void OnFixedStep(float stepSeconds) override;
};

/// Sets a tower's spin. One that may turn both ways tosses a coin for its sense every so often. It asks its base's
/// sub-level for the spin's type whenever it needs it, so nothing gives it one (`SetTowerRotationTypeAndIndex`).
class TowerRotateHandler final : public BasePart {
 public:
  void SetRotationSpeed(TowerRotationType type, float speed) const;
  /// False reverses the spin.
  void SetDirection(bool keepsSense) const;
  float SecondsToNextChange() const { return time; }

  Ref<RotateTile> m_RotateTile;

 private:
  void OnFirstFrame() override { DrawTime(); }
  void OnFrame(float frameSeconds) override;
  void DrawTime();

  float time = 0;
};

/// Bobs its object between two heights at the sub-level's speed, until the tower is cleared. A stack comes to rest for
/// an armed kaboom and starts again after the next hit.
class TowerUpDown final : public BasePart {
 public:
  enum class Direction { UP, Down };

  /// Jumps to that end and runs from there, if the sub-level bobs and tiles are left.
  void CheckDirection(Direction from);
  /// The sub-level's speed, where it is above 0; any other leaves the speed as it was, which for a new part is none.
  void SetTowerUpDownSpeed();
  /// Back to rest, at the origin.
  void StopUpdownCoroutine();
  /// Its local height that many seconds from now, if nothing interferes.
  float HeightAfter(float seconds) const;

  float downPosition = -0.7f;
  float upPosition = 0.7f;
  TowerType m_Towertype = TowerType::TOWER1;

 private:
  void OnEnable() override;
  void OnFixedStep(float stepSeconds) override;
  void OnDisable() override;

  /// From the upper end down, and from the lower end up.
  void CylinderDownEffect();
  void CylinderUpEffect();
  /// Advances `height` by one step, and turns `target` round when it is reached.
  void Step(float& height, float& target, float seconds) const;
  void ResumeAfterKaboom();

  bool m_EnableTowerUpdown = false;
  float m_Target = 0;
  /// Units a second.
  float m_Speed = 0;
  bool isPowerupEnable = false;
  bool isCompleted = false;
};

}  // namespace orbitra
