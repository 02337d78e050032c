/*
 * Answers the pages' questions about the play field: the seconds are one shared value per run that
 * starts at 0, the price index is the current sub-level, and `RunStatistics` gives null, which
 * callers must expect.
 */
#include "screens/hud/PlayField.h"

#include "core/data/GameConstants.h"
#include "platform/base/PerRun.h"
#include "screens/hud/UIGame.h"

namespace orbitra {

float& PlayField::LevelSeconds() {
  static float& seconds = PerRun(0.0f);
  return seconds;
}
int PlayField::StagesBehind() { return GameConstants::currSubLevel; }
bool PlayField::IsIslandTurning() { return false; }
ProgressionLevel* PlayField::RunStatistics() { return nullptr; }
void PlayField::LogAttempt() {}
void PlayField::CheckNextLevel() {}
void PlayField::Skip() {}
void PlayField::Restart(int) {}
void PlayField::GoToMainMenu() {}

void UIGame::ListenToPlayField() {}

}  // namespace orbitra
