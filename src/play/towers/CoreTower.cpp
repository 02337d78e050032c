/*
 * Holds a tower's tiles in the order they were dealt, takes them away as balls hit, and keeps the
 * ball queue in step with what stands. `Deal` gives each tile its place in `boxList`. A plain hit
 * removes one tile, while a kaboom goes through `DeactivateBox` to `Blast`, which also takes the
 * tiles' colours out of the queue. Removed tiles are switched off and stay in the list, so
 * "standing" means active and the indices remain valid.
 */
#include "play/towers/CoreTower.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "play/balls/BallController.h"
#include "play/effects/TileEffectHandler.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"

namespace orbitra {
namespace {

constexpr int kCorrectedBalls = 5;
/// A rebuilt queue is this long. A longer one is corrected in place, and any other grows.
constexpr int kQueueLength = 10;

}  // namespace

void CoreTower::Deal(Tile& tile, MaterialPtr color, TileHolder& holder) {
  tile.holder = holder;
  // Read before the tile is added, so the size is the tile's own position in `boxList`.
  tile.index = static_cast<int>(boxList.size());
  tile.baseIndex = BaseIndex();
  tile.SetColorAndMesh(std::move(color));
  boxList.emplace_back(tile);
}

const Tile* CoreTower::FirstStanding(const std::vector<Ref<Tile>>& tiles) {
  const auto first = std::ranges::find_if(tiles, [](const Ref<Tile>& tile) { return tile->GetObject().IsActive(); });
  return first != tiles.end() ? first->Get() : nullptr;
}

int CoreTower::RemoveTiles(Tile& tile, int count, bool isKaboom) {
  if (isKaboom) return DeactivateBox(tile.index, count);
  Remove(tile);
  return 1;
}

// No tile was struck, so the blast starts from the first one dealt.
int CoreTower::KaboomOnCylinder() { return DeactivateBox(0, Tuning().powerUpsExtraPoint); }

int CoreTower::DeactivateBox(int tileIndex, int count) {
  // A copy is rotated, because `boxList` must keep matching the tiles' indices. For five tiles and
  // a `tileIndex` of 3 the order becomes 3, 4, 0, 1, 2.
  std::vector<Ref<Tile>> order = boxList;
  // Iterators, not std::ranges::rotate, which clang's tooling cannot read in libstdc++ 12.
  std::rotate(order.begin(), order.begin() + tileIndex, order.end());
  return Blast(order, count);
}

void CoreTower::Remove(Tile& tile) {
  // The effects take turns: with three of them, the fourth burst uses the first again.
  tileEffect.at(bursts_++ % tileEffect.size())->PlayAt(tile, tile.GetObject().Position());
  tile.SetActive(false);
}

int CoreTower::Blast(const std::vector<Ref<Tile>>& order, int count) {
  int removed = 0;
  for (const Ref<Tile>& tile : order) {
    if (removed >= count) break;
    // A tile already gone does not use up the count, so a count of 3 takes three standing tiles,
    // or fewer if the list runs out.
    if (!tile->GetObject().IsActive()) continue;
    // Each tile's colour leaves the queue with it, or balls would come up for tiles that are gone.
    GetBase().ballController->RemoveMaterial(tile->GetColor());
    LogBlasted(*tile);
    Remove(*tile);
    ++removed;
  }
  return removed;
}

void CoreTower::CheckBallMaterial() const {
  const Tile* first = FirstStanding(boxList);
  if (first == nullptr) return;
  LogStanding(*first);
  CorrectQueue(first->GetColor());
}

void CoreTower::LogStanding(const Tile& tile) const {
  Log::Info("i : {} Box material : {}", tile.index, tile.GetColor()->name);
}

void CoreTower::CorrectQueue(const MaterialPtr& color) const {
  BallPool& pool = GetBase().FiringPool();
  std::vector<MaterialPtr>& queue = pool.tempBallsMaterialList;
  // A queue of 12 stays at 12 with its first five entries overwritten, while one of 10 grows to
  // 15. In both cases the next five entries match the first standing tile.
  if (std::ssize(queue) > kQueueLength) {
    std::fill_n(queue.begin(), kCorrectedBalls, color);
  } else {
    queue.insert(queue.begin(), kCorrectedBalls, color);
  }
  pool.SetBallColor();
}

void CoreTower::ReCreatingTilesAndBallMat() {
  const Tile* first = FirstStanding(boxList);
  // With no tile standing there is no colour to refill the queue with.
  if (first == nullptr) return;
  LogStanding(*first);
  for (int ball = 0; ball < kQueueLength; ++ball) GetBase().ballController->AddMaterial(first->GetColor());
}

void CoreTower::OnContinue() {
  // The queue is refilled first, because `MoveUp(true)` raises `OnSubLevelStarted` at once.
  ReCreatingTilesAndBallMat();
  GetBase().ringsHandler->MoveUp(true);
}

}  // namespace orbitra
