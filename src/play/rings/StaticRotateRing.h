#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "play/levels/PlayBase.h"

namespace orbitra {

class StaticRotateRing;

/// One coloured segment of a ring.
class RingCurve final : public Component {
 public:
  const MaterialPtr& GetColor() const;

  Ref<MeshRenderer> mRCurve;
  Ref<Collider> meshCollider;
  Ref<StaticRotateRing> staticRotateRing;
  /// The post at its end, which stands where the next segment has another colour. A plain object whose collider goes
  /// with it, so there is no `RingEdge` to switch.
  Ref<Object> edge;
};

/// One ring. It turns while play is on, at the speeds of its sub-level, and more slowly during slow time. In the
/// tutorial it makes one slow turn after another, and shows the hint while the right colour faces the cannon.
class StaticRotateRing final : public BasePart {
 public:
  /// Colours the segments for the base's sub-level.
  void SetColor();
  void ResetMeshColliders(bool enabled) const;
  void StartTutorial(const MaterialPtr& firstTile);

  /// The slowest speed for step 0 and from step 3 on, the middle one for 1, the fastest for 2. It also sets the
  /// positive sense.
  void SetSpeed(int step);
  void ResetDirectionAndSpeed(bool direction, bool takesSpeedStep);
  /// By how much its yaw grows in a second of play.
  float DegreesPerSecond() const;

  bool isInnerRing = false;
  /// In order around the ring, as the scene makes them; there is nothing to collect (`LoadRingCurve`).
  std::vector<Ref<RingCurve>> ringCurves;

 private:
  void OnEnable() override;
  void OnFrame(float frameSeconds) override;
  void OnDisable() override { StopListening(); }

  std::vector<MaterialPtr> GetRingMaterial() const;
  void SetEdgeColliders() const;
  /// A failed shot ends slow time for this ring.
  void BallCollideRing();
  float GetSlowSpeed(float speed) const;
  Routine Rotate();

  float baseSpeed_ = 0;
  /// Signed, and slowed during slow time.
  float rotationSpeed = 0;
  bool dir = false;
  bool isSlowTimeOn = false;
  int m_RindSpeedIndex = 0;
  bool isTutorialOn = false;
  RoutineHandle tutorialTurn_;
};

}  // namespace orbitra
