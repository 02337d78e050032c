#pragma once

#include <string>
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
  /// Walks over the waypoints from `currentIndex` up to `targetIndex`, as `MoveCannon` does.
  void MoveObject();
  /// Makes a cannon's model ahead of its first use, hidden in the holder, from where the rig takes it when equipped.
  void AddCannon(int id);
  /// The names of a built-in cannon's pictures; empty for an unknown cannon.
  static std::string GetThumbnailSprite(int id);
  static std::string GetPropNameSprite(int id);

  Ref<Cannon> selectedCannon;
  /// By cannon id. A cannon that has no model of its own takes the first.
  std::vector<Template<Cannon>> cannonModels;
  Ref<Object> modelHolder;
  /// The central pool, shown on circular levels.
  Ref<BallPool> cBallHandler;
  /// Takes the balls that pass the tower on a path.
  Ref<Object> outsideBox;
  /// In the path's waypoints, base after base.
  int currentIndex = 0;
  int targetIndex = 0;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void SetStartos();
  void SelecedCannon();
  void SetCannonPowerUpData() const;
  /// Shows or hides the model in play; those made ahead wait hidden until they are taken.
  void ResetCannons(bool shown) const;
  /// Walks over the waypoints from `first` up to `end`, and starts the sub-level at the end. For the first sub-level it
  /// stays, and play opens at once.
  void MoveCannon(int first, int end);
  Routine Walk(int first, int end);
  Routine WalkTo(Vec3 destination);

  RoutineHandle walk_;
  /// The sub-level that the walk leads to.
  int tempcurrlevel = 0;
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
  /// The flight in from afar, on a path.
  void SetCameraMove();
  void CameraMove();
  void ReachToPosition();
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
