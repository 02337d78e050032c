#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "play/levels/PlayBase.h"

namespace orbitra {

class Tile;

/// The part of a tower that a tile belongs to: a stack, an arm, or the tower itself.
class TileHolder : public BasePart {
 public:
  /// Does the holder's share of taking up to `count` tiles away, beginning at `tile`, and returns how many go. A kaboom
  /// also takes their colours off the queue.
  virtual int RemoveTiles(Tile& tile, int count, bool isKaboom) = 0;
};

/// One coloured block of a tower. It judges each ball that touches it: its own colour is a hit, another is a failure,
/// and a kaboom ball takes several tiles whatever their colour. It never takes itself away.
class Tile final : public Component {
 public:
  /// A hit or a kaboom, and how many tiles go.
  static inline Event<Ball&, Tile&, int> OnCollideBall;
  static inline Event<Ball&, Tile&> OnGameOver;

  /// Without a shape it keeps the one it has.
  void SetColorAndMesh(MaterialPtr color, MeshPtr shape = {});
  const MaterialPtr& GetColor() const;

  Ref<MeshRenderer> meshRenderer;
  Ref<TileHolder> holder;
  /// Its place in its tower.
  int index = 0;
  int baseIndex = 0;

 private:
  void OnCollisionEnter(Collider& other) override;
  /// A kaboom ball's share of the contact: how many tiles go with this one; none for a plain ball.
  int CheckPowerUps(const Ball& ball);
  Routine AfterCollideCheckGameOver(Ref<Ball> ball);
};

/// The core of a tower. It stops balls without failing them, and reports each ball once.
class Cylinder final : public BasePart {
 public:
  /// The number is that of the tiles that a kaboom ball has taken.
  static inline Event<Ball&, int> OnCollideBall;

 private:
  void OnCollisionEnter(Collider& other) override;
  /// A kaboom ball's share of the contact: how many tiles the tower gives up.
  int CheckPowerUps(const Ball& ball) const;
};

}  // namespace orbitra
