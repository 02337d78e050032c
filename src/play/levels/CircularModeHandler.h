#pragma once

#include <vector>

#include "platform/scene/Template.h"
#include "play/levels/LevelController.h"
#include "play/levels/PlayBase.h"

namespace orbitra {

class CBaseRotation;

/// A base of the turning island. All of them are in play at once, so each keeps its own count.
class CBase final : public PlayBase {
 public:
  /// Shows or hides all that takes part in play, with its coin still to collect.
  void ResetCBase(bool shown);
  /// Takes the balls that pass under a bobbing tower, where the sub-level has one.
  void SetMiddleBox(int subLevel) const;
  /// The ground of the level's nature.
  void SetmaterialBase() const;

  /// The tiles removed so far.
  int tileCounter = 0;
  bool isCoinCollect = false;
};

/// The controller of a circular level: every base stands on an island that turns them past the cannon, again and again,
/// until each one's coin is collected, in whatever order.
class CircularModeHandler final : public LevelController {
 public:
  CircularModeHandler();

  void CheckNextLevel() override;
  void Skip() override;
  PlayBase* BaseAt(int index) const override;
  /// Play opens when the last base stands, however unlike their towers are.
  void OnRingsRisen() override;
  bool IsTurning() const override;
  int ContinuePriceIndex() const override { return GetCompletedLevelNo(); }

  /// From now on balls are fired at that base.
  void FaceBase(int index) const;
  /// Hands the central pool the colours that the base still needs.
  void SetCurrentSubLevel(int index) const;
  bool IsTileCollisionCompleted(int index) const;
  /// Widens a base's disc for the colours of its sub-level, as the path's bases are; other counts leave it as it is.
  void SetLevelScale(int index) const;
  int GetCompletedLevelNo() const { return collectCoinCounter; }

  /// By sub-level.
  std::vector<Ref<CBase>> cBaseList;
  Template<CBase> baseTemplate;
  /// On the island, which is the bases' parent.
  Ref<CBaseRotation> cBaseRotation;
  Ref<MeshRenderer> islandGround;

 private:
  void OnEnable() override;
  void OnDisable() override;

  void CreateCircularList();
  void AddBase(int index, float yaw);
  void CountTiles(int baseIndex, int removed);
  void OnCollectCoin();

  int collectCoinCounter = 0;
  int risenBases_ = 0;
};

}  // namespace orbitra
