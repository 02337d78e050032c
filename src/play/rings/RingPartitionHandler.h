#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "play/levels/PlayBase.h"

namespace orbitra {

class StaticRotateRing;

/// One layout of segments: an outer ring and an inner one, which change direction together every few seconds.
class RingParition final : public BasePart {
 public:
  /// Shows, colours and sizes the rings that the base's sub-level asks for.
  void SelectRing(const MaterialPtr& firstTile);
  void ResetMeshColliders(bool enabled) const;
  void SetDirection(bool clockwise) const;
  float SecondsToNextChange() const { return time; }

  /// The outer ring, which is also the single one, then the inner ring. The scene gives them as it makes them, so
  /// there is nothing to collect (`LoadRandomRings`).
  std::vector<Ref<StaticRotateRing>> staticRotateRings;

 private:
  void OnFirstFrame() override { DrawTime(); }
  void OnFrame(float frameSeconds) override;

  void ResetStaticRing() const;
  void SetScale() const;
  static void SetRingSize(StaticRotateRing& ring, Vec3 scale);
  void DrawTime();

  float time = 0;
};

/// Chooses among a base's ring layouts.
class RingPartitionHandler final : public BasePart {
 public:
  /// The tutorial turns the ring so that the first tile's colour faces the cannon.
  void SelectRing(const MaterialPtr& firstTile);
  void ResetColliders(bool enabled) const;

  /// For the layout numbers from 2 up.
  std::vector<Ref<RingParition>> ringParitions;

 private:
  void OnDisable() override { ResetRingPartition(); }
  /// Shows the layout of that number, alone, and builds its rings.
  void CreateNoPartition(int layoutNumber, const MaterialPtr& firstTile);
  void ResetRingPartition();

  /// None in a sub-level without rings.
  Ref<RingParition> current_;
};

}  // namespace orbitra
