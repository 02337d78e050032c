#pragma once

#include <vector>

#include "play/towers/Tower.h"

namespace orbitra {

class TileEffectHandler;

/// A tower whose tiles stand around one or more cores, so that many can be reached at once and a ball may miss them
/// all: the arms, the cylinders and the curved tiles. After every contact the next few balls take the colour of the
/// first tile that stands.
class CoreTower : public Tower {
 public:
  /// A kaboom goes on from the tile it hit, and round to the first.
  int RemoveTiles(Tile& tile, int count, bool isKaboom) override;
  int KaboomOnCylinder() override;
  /// Adds nothing once the tower is cleared.
  void ReCreatingTilesAndBallMat() override;

  /// A kaboom: takes up to `count` of the tiles that stand, from `tileIndex` on and round to the first, and returns how
  /// many went. The cylinder tower's kaboom, its `DeactivateObject`, is this one too.
  int DeactivateBox(int tileIndex, int count);
  /// Bursts the tile and hides it.
  void Remove(Tile& tile);
  /// Removes up to `count` of the tiles that stand, in the order given, with their colours, and returns how many.
  int Blast(const std::vector<Ref<Tile>>& order, int count);

  /// They take turns.
  std::vector<Ref<TileEffectHandler>> tileEffect;

 protected:
  /// Makes `tile` the next of `boxList`.
  void Deal(Tile& tile, MaterialPtr color, TileHolder& holder);
  /// None when all are gone.
  static const Tile* FirstStanding(const std::vector<Ref<Tile>>& tiles);
  void CheckBallMaterial() const;
  void CorrectQueue(const MaterialPtr& color) const;
  /// The developer log's line for the tile that the queue follows.
  virtual void LogStanding(const Tile& tile) const;
  /// The developer log's line for a tile that a kaboom takes.
  virtual void LogBlasted(const Tile&) const {}
  /// Refills the queue and lets play go on at once.
  void OnContinue() override;

  /// Every tile, in the order of the colours.
  std::vector<Ref<Tile>> boxList;

 private:
  void OnHit(Ball&, Tile&, int) override { CheckBallMaterial(); }
  void CylinderCollideBall(Ball&, int) override { CheckBallMaterial(); }

  int bursts_ = 0;
};

}  // namespace orbitra
