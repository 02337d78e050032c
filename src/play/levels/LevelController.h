#pragma once

#include <vector>

#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace orbitra {

class PlayBase;
struct SubLevels;

/// What the controllers of path levels and of circular levels share: the events, the tiles' colours, the way from a
/// failure to the game-over page, and the win. Showing a controller starts its level.
class LevelController : public Component {
 public:
  /// A sub-level of a path is done and another follows; `currSubLevel` is that one already.
  static inline Event<> OnSubLevelCompleted;
  /// Every tile of that base is gone.
  static inline Event<int> OnTileCollisionCompleted;
  static inline Event<> OnLevelCompleted;

  /// Completes the sub-level whose reward has just been taken, and goes on to the next or to the win.
  virtual void CheckNextLevel() = 0;
  /// For the debug button.
  virtual void Skip() = 0;
  /// None for an index that the level has no base for.
  virtual PlayBase* BaseAt(int index) const = 0;
  /// The rings of a newly built base stand.
  virtual void OnRingsRisen() = 0;
  /// The bases are on the move, so no tower stands still in front of the cannon.
  virtual bool IsTurning() const { return false; }
  /// Which of the prices of a continue applies now.
  virtual int ContinuePriceIndex() const;

 protected:
  enum class ColorOrder { InTurn, Random };

  explicit LevelController(float gameOverDelay) : gameOverDelay_(gameOverDelay) {}

  /// To be called on enabling.
  void ListenForFailure();
  /// One for each tile, from the bottom up: those that the sub-level lists, or else `CreateMat`'s.
  static std::vector<MaterialPtr> CreatingMaterialList(const SubLevels& subLevel, ColorOrder order, int plainTiles = 0);
  /// The first `plainTiles` take colour 0, and the others the sub-level's colours in turn or at random.
  static std::vector<MaterialPtr> CreateMat(const SubLevels& subLevel, ColorOrder order, int plainTiles);
  static void SetSubLevelConstants(const SubLevels& subLevel);
  static void LogSubLevelCompleted();
  /// Notes the current sub-level in the player's progress, unless the level is being replayed.
  static void RecordSubLevel();
  /// Scores the level, moves the player on and hands the level's gains over.
  static void WinLevel();

 private:
  void OnGameOver();
  Routine ShowGameOver();

  const float gameOverDelay_;
  RoutineHandle gameOverWait_;
};

}  // namespace orbitra
