#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace orbitra {

class BallPool;
class Cannon;

/// The player's rig: it carries the equipped cannon and the camera, and on a path walks them from base to base.
class CannonHandler final : public Component {
 public:
  Vec3 GetBallStartPosition() const;
  /// Walks to the base of `currSubLevel` and starts it. The first base needs no walk, and its play opens at once.
  void SetPath();
  /// Makes a cannon's model ahead of its first use, hidden in the holder, from where the rig takes it when equipped.
  void AddCannon(int id);

  Ref<Cannon> selectedCannon;
  /// By cannon id. A cannon that has no model of its own takes the first.
  std::vector<Template<Cannon>> cannonModels;
  Ref<Object> modelHolder;
  /// The central pool, shown on circular levels.
  Ref<BallPool> cBallHandler;
  /// Takes the balls that pass the tower on a path.
  Ref<Object> outsideBox;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetStartos();
  void SelecedCannon();
  void SetCannonPowerUpData() const;
  Routine MoveCannon(int subLevel);
  Routine WalkTo(Vec3 destination);

  RoutineHandle walk_;
  /// Made ahead, and not taken yet.
  std::vector<Ref<Cannon>> cannonList;
};

/// The game camera. On a path it flies in from afar, and play opens when it has arrived.
class PlayerCamera final : public Component {
 public:
  Ref<Object> cameraStartPos;
  Ref<Object> cameraEndPos;
  /// Where it stands on a circular level, and how wide it looks on either kind.
  Ref<Object> cameraIslandPos;
  float pathFieldOfView = 0;
  float islandFieldOfView = 0;
  Ref<CannonHandler> cannonHandler;

 private:
  void OnEnable() override;
  /// On a path a tower too tall for the view widens it, for the rest of its stage, until its top stands clear of the
  /// top bar.
  void OnLateFrame(float frameSeconds) override;
  void OnDisable() override {
    StopListening();
    StopTweens(GetObject());
  }

  float stageFieldOfView_ = 0;
};

}  // namespace orbitra
