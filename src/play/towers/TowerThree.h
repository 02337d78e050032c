#pragma once

#include <array>
#include <deque>
#include <vector>

#include "platform/scene/Template.h"
#include "play/towers/Tower.h"

namespace orbitra {

/// A plainer tower of kind 3: two half columns that stand from the start and never rise or sink. The game's bases carry
/// `TowerTypeThreeNew`; a scene may give a selector this one instead.
class TowerThree final : public Tower {
 public:
  bool IsOfKind(TowerType kind) const override { return kind == TowerType::TOWER3; }
  void Build(const std::vector<MaterialPtr>& colors) override { CreateTower(colors); }
  /// The first half of the colours goes to the first column, the rest to the second, each from the bottom up.
  void CreateTower(const std::vector<MaterialPtr>& colors);
  void ReCreatingTilesAndBallMat() override;
  /// Only from the tile's own column.
  int RemoveTiles(Tile& tile, int count, bool isKaboom) override;
  /// Hides every tile that stands.
  void Reset() const;

  Template<Tile> tileTemplate;
  Ref<Object> coin;

 private:
  /// The tiles that stand, bottom first.
  using Column = std::deque<Ref<Tile>>;

  void OnHit(Ball& ball, Tile& tile, int removed) override;
  void OnContinue() override;
  void OnTilesCleared() override;

  int SideOf(const Tile& tile) const { return tile.index / half_; }
  void Stack(const Column& column) const;

  std::array<Column, 2> columns_;
  int half_ = 0;
};

}  // namespace orbitra
