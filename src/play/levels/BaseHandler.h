#pragma once

#include <array>
#include <vector>

#include "play/levels/LevelController.h"
#include "play/levels/PlayBase.h"

namespace orbitra {

class Tile;

/// A base of a path level.
class Base final : public PlayBase {
 public:
  /// The cannon comes in over the first waypoint, fires from the second and leaves over the third.
  enum Waypoint { kEntry, kFiringSpot, kExit, kWaypointCount };

  /// Takes the balls that pass under a bobbing stack, where the sub-level has one.
  void SetMiddleBox(int subLevel) const;

  std::array<Ref<Object>, kWaypointCount> paths;
  Ref<Object> groundWater;
  Ref<Object> groundDesert;
};

/// The controller of a path level: one base after another, with the cannon walking between them.
class BaseHandler final : public LevelController {
 public:
  BaseHandler();

  /// Gives the base the next index.
  void AddBaseObject(Base& base);
  /// Joins the waypoints of the bases, base after base, for the cannon's walks.
  void AddPaths();
  /// The height at which the towers stand on a base.
  void SetGameConstant() const;
  /// Builds the sub-level `currSubLevel` on its base.
  void LevelStart();

  void CheckNextLevel() override;
  void Skip() override;
  void OnRingsRisen() override;
  PlayBase* BaseAt(int index) const override;

  std::vector<Ref<Base>> baseList;
  std::vector<Ref<Object>> cannonPaths;

 private:
  void OnEnable() override;
  void OnDisable() override;

  /// Shows a base for each sub-level, its disc as wide as its rings.
  void SetLevelScale();
  void ResetLevel() const;
  void DestroyBaseList();
  void ResetBaseList();
  void CheckTileCollisionCompleted(int baseIndex);
};

}  // namespace orbitra
