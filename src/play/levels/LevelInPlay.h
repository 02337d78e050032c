#pragma once

#include "core/records/AllLevelData.h"
#include "core/records/CGameData.h"

namespace orbitra {

// What every piece of the play field asks about the level being played.

const Level& LevelInPlay();
const SubLevels& SubLevelAt(int baseIndex);
/// Read where it is needed. The pieces have no `SetGameData` that copies the tuning when they are switched on, so
/// none keeps a value that could go stale.
const CGameData& Tuning();
bool IsCircularLevel();
/// A whole number from `least` up to but not including `limit`, from the draws of play.
int GetRandomNumber(int least, int limit);

/// The sub-level in play is the tutorial's, whether or not its lessons are done.
bool IsTutorialSubLevel();
/// Its first lesson is on: the ring turns slowly and a wrong colour costs nothing.
bool IsAimLesson();
/// Its second lesson is on: only a kaboom ball may be fired, for as long as there is a tile to fire it at.
bool IsKaboomLesson();

}  // namespace orbitra
