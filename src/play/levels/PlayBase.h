#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class Ball;
class BallController;
class BallPool;
class Collider;
class GameOverAnim;
class GiftBoxEffect;
class MeshRenderer;
class ParticleSystem;
class RingPartitionHandler;
class RingsHandler;
class Text;
class TowerHandler;

/// The station of one sub-level, on a path or on the turning island: its tower, rings, colour queue and effects. It
/// counts the hits on its coin.
class PlayBase : public Component {
 public:
  /// The coin of the base in play has taken enough hits.
  static inline Event<> OnCollectCoin;

  void SetIndex(int baseIndex);
  /// Shows or hides all that takes part in play. The pool is shown before the tower, so it hears every event first.
  void ResetScript(bool shown);
  /// Builds the rings, the colour queue and the tower, one colour for each tile.
  void BuildSubLevel(const std::vector<MaterialPtr>& colors);

  /// Shows how many tiles stand after `removedTiles` have gone; nothing once that is none.
  void SetTileCounterText(int removedTiles);
  int RemainingTiles() const { return remainingTiles; }
  /// The pool that fires at this base: its own on a path, the central one on the island.
  BallPool& FiringPool() const;
  /// Widens the disc with the rings above it, which grow with the count of colours: 2 to 5. Another count leaves the
  /// disc as it is.
  void WidenDisc(int colors) const;

  int index = 0;
  Ref<TowerHandler> towerHandler;
  Ref<BallController> ballController;
  Ref<RingsHandler> ringsHandler;
  Ref<RingPartitionHandler> ringPartitionHandler;
  Ref<GameOverAnim> gameOverAnim;
  Ref<GiftBoxEffect> giftBoxEffect;
  Ref<ParticleSystem> coinHitEffect;
  /// Behind the tower's face: takes the balls that pass under a bobbing tower.
  Ref<Collider> middlerBox;
  /// The ground disc.
  Ref<MeshRenderer> baseObject;
  Ref<Object> tileCounterLabel;
  Ref<Text> txtTileCounter;

 private:
  void OnEnable() override;
  void OnDisable() override { StopListening(); }
  void OnCollideCoin(Ball& ball, Object& coin);

  int m_BallToCoinCollideCounter = 0;
  int remainingTiles = 0;
};

/// A piece of a base. It answers only the events of that base, which it finds among its ancestors.
class BasePart : public Component {
 public:
  PlayBase& GetBase() const { return *GetObject().GetInParents<PlayBase>(); }
  int BaseIndex() const { return GetBase().index; }
};

}  // namespace orbitra
