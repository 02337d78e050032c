#pragma once

namespace orbitra {

struct ProgressionLevel;

/// What the game scene's pages ask of the play field, whichever kind of level is being played.
namespace PlayField {

/// The level's whole seconds, which the score keeper holds while the HUD is hidden.
float& LevelSeconds();
/// The index into the prices of a continue: the sub-level on a path, the coins collected on an island.
int StagesBehind();
bool IsIslandTurning();
/// None unless this is a debug build.
ProgressionLevel* RunStatistics();

void LogAttempt();
/// Records the sub-level as done, then starts the next one or wins the level.
void CheckNextLevel();
/// The debug shortcut: past the sub-level on a path, past the whole level on an island.
void Skip();
/// Builds the level at `index` afresh in the loaded scene.
void Restart(int index);
void GoToMainMenu();

}  // namespace PlayField
}  // namespace orbitra
