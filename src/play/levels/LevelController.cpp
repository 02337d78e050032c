/*
 * Holds what path and circular levels share: colouring tiles, setting the sub-level constants,
 * recording progress, and ending a level by a win or a failure. The derived controllers decide
 * when each step happens. Most steps act on GameConstants::currSubLevel and currLevel, so those
 * must still name the finished sub-level when a step is called.
 */
#include "play/levels/LevelController.h"

#include "core/data/GameConstants.h"
#include "core/services/VibrateMobile.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/Log.h"
#include "play/effects/GameOverAnim.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/LevelInPlay.h"

namespace orbitra {

// By default the price follows the sub-level reached. The circular controller overrides this with
// its coin count, as its bases can be finished in any order.
int LevelController::ContinuePriceIndex() const { return GameConstants::currSubLevel; }

void LevelController::ListenForFailure() { Listen(GameOverBallEffect::OnGameOver, &LevelController::OnGameOver); }

std::vector<MaterialPtr> LevelController::CreatingMaterialList(const SubLevels& subLevel, ColorOrder order,
                                                               int plainTiles) {
  // A sub-level with its own list takes those colours as they are, and both `order` and
  // `plainTiles` are then ignored.
  if (!subLevel.s_col) return CreateMat(subLevel, order, plainTiles);
  const std::vector<MaterialPtr>& palette = InGameHandler::Get().materials;
  std::vector<MaterialPtr> colors;
  for (const int color : subLevel.colors) colors.push_back(palette.at(color));
  return colors;
}

// The first `plainTiles` tiles all get colour 0. In turn, with 3 colours, 7 tiles and 2 plain
// ones, the result is 0, 0, 0, 0, 1, 2, 0: the run starts at tile 2 and restarts at tile 3.
std::vector<MaterialPtr> LevelController::CreateMat(const SubLevels& subLevel, ColorOrder order, int plainTiles) {
  const std::vector<MaterialPtr>& palette = InGameHandler::Get().materials;
  std::vector<MaterialPtr> colors;
  for (int tile = 0, inTurn = 0; tile < subLevel.no_of_tiles; ++tile) {
    int color = 0;
    if (tile >= plainTiles && order == ColorOrder::Random) {
      color = GetRandomNumber(0, subLevel.no_of_colors);
    } else if (tile >= plainTiles) {
      // Restarting at each multiple of the colour count keeps `inTurn` below that count, and ties
      // the pattern to the tile's position rather than to where the plain tiles end.
      if (tile % subLevel.no_of_colors == 0) inTurn = 0;
      color = inTurn++;
    }
    colors.push_back(palette.at(color));
  }
  return colors;
}

void LevelController::SetSubLevelConstants(const SubLevels& subLevel) {
  GameConstants::tileCounter = 0;
  GameConstants::noOfTiles = subLevel.no_of_tiles;
  GameConstants::noOfColors = subLevel.no_of_colors;
  GameConstants::ringType = subLevel.ring_type;
}

void LevelController::LogSubLevelCompleted() {
  FirebaseManager::instance->LogEvent(FirebaseEvents::LEVEL_UP_EVENT, FirebaseEvents::LEVEL_UP_PARAMETER,
                                      fmt::format("l_{}_sl_{}", GameConstants::currLevel, GameConstants::currSubLevel));
}

void LevelController::RecordSubLevel() {
  CPlayerData& player = CGameFSM::Instance().m_playerData;
  // Replaying another level leaves the player's progress alone, and a sub-level that is already
  // recorded is not recorded again.
  if (GameConstants::currLevel == player.m_LevelData.m_Level &&
      !player.m_LevelData.IsSublevelAvailable(GameConstants::currSubLevel)) {
    player.UpdateSubLevel(GameConstants::currSubLevel);
  }
}

void LevelController::WinLevel() {
  GameConstants::isIngame = false;
  // Scored before the level number moves on below, so the score is worked out while currLevel is
  // still the level just won.
  InGameHandler::Get().CalculateScore(true);
  CPlayerData& player = CGameFSM::Instance().m_playerData;
  // A win on the level that the player's record stands at advances the record; on any other level
  // only the level in play steps forward.
  if (GameConstants::currLevel == player.m_LevelData.m_Level) {
    player.UpdateLevel();
  } else {
    ++GameConstants::currLevel;
  }
  Log::Info("-------------Level Completed--------------------{}", GameConstants::currLevel);
  GameConstants::currSubLevel = 0;
  // The gains are handed over after progress is updated and before the listeners hear of the win.
  InGameHandler::UpdateInGameData();
  OnLevelCompleted.Raise();
}

void LevelController::OnGameOver() {
  GameConstants::isIngame = false;
  // Drops a wait that is still running, so a second failure within the delay starts the wait
  // afresh and does not lead to two game-over states.
  gameOverWait_.Stop();
  VibrateMobile::Vibrate();
  gameOverWait_ = StartRoutine(ShowGameOver());
}

Routine LevelController::ShowGameOver() {
  InGameHandler& game = InGameHandler::Get();
  // Counted before the wait, against the sub-level in which the ball failed, since currSubLevel
  // could change during the delay.
  ++game.progressionLevel.progressionSubLevelList.at(GameConstants::currSubLevel).levelFailedCount;
  co_await Seconds{gameOverDelay_};
  CGameFSM::Instance().ChangeStateToGameOverState();
}

}  // namespace orbitra
