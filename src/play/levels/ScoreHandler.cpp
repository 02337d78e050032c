/*
 * Adds up points from tile, core and near-miss events, and at the end of a level turns them and
 * the time into a total. The result goes into the score history and the player's data whether the
 * level is won or lost; only a win goes on to the best score and the win state. `currentScore` and
 * `totalTime` must still hold the level's values at that point, so a reset belongs after it or
 * before the next level.
 */
#include "play/levels/ScoreHandler.h"

#include <algorithm>
#include <cmath>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/services/AppController.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "play/balls/Ball.h"
#include "play/levels/LevelInPlay.h"
#include "play/towers/Tile.h"

namespace orbitra {
namespace {

/// Keeps a wild tuning value inside what an int holds.
constexpr float kMostPoints = 1e9f;

// Casting a float that an int cannot hold is undefined, hence the clamp first. The cast then drops
// the fraction, so 12.9 gives 12.
int Truncated(float points) { return static_cast<int>(std::clamp(points, -kMostPoints, kMostPoints)); }

}  // namespace

void ScoreHandler::OnCreate() { UtilityPlayerPrefs::LoadRecord(UtilityPlayerPrefs::AllScoreDataJson, m_AllScoreData); }

void ScoreHandler::OnEnable() {
  Listen(Tile::OnCollideBall, [this](Ball& ball, Tile&, int removed) {
    // With a `correctRingHit` of 10, a power-up ball that removes 4 tiles earns 40, and a plain
    // ball earns 10.
    AddPoints((ball.isPowerUps ? removed : 1) * Tuning().correctRingHit);
  });
  Listen(Cylinder::OnCollideBall,
         [this](Ball& ball, int) { AddPoints(ball.isPowerUps ? Tuning().powerUpsExtraPoint : 0); });
  Listen(Ball::OnNearMiss, [this] { AddPoints(Tuning().nearMiss); });
}

void ScoreHandler::AddPoints(int points) {
  currentScore += static_cast<float>(points);
  OnUpdateCurrentScore.Raise(currentScore);
}

void ScoreHandler::ResetScore() {
  // No event goes out here, so listeners learn of the new score only when points are next added.
  currentScore = 0;
  totalTime = 0;
}

void ScoreHandler::CalculateTotalScore(bool isWin) {
  Log::Info("curr score : {}", currentScore);
  Log::Info("Total time : {}", totalTime);
  // A level that took no time has no bonus and no total.
  const bool isTimed = totalTime > 0;
  // For whole seconds the fraction equals 1 / `totalTime`, so a quicker level earns more: with a
  // constant of 1000, 20 seconds give 50 and 40 seconds give 25.
  const float bonus = isTimed ? std::trunc(totalTime) / (totalTime * totalTime) * Tuning().xDeltaTimeConstant : 0;
  const int total = isTimed ? Truncated(currentScore + bonus) : 0;
  const int bestScore = CGameFSM::Instance().GetLevelScore(GameConstants::currLevelName);
  Log::Info("Current Total Score : {}", total);
  Log::Info("GameConstants.currLevelName : {}", GameConstants::currLevelName);
  Log::Info("GameConstants.currLevelNO : {}", GameConstants::currLevel);
  Log::Info("Server score : {}", bestScore);

  m_AllScoreData.AddScore({GameConstants::currLevel, Truncated(bonus), Truncated(currentScore), Truncated(totalTime)});
  UtilityPlayerPrefs::SaveAllScoreDataJson(m_AllScoreData);
  PlayerDataHandler::playerData.currTotalScore = std::max(total, 0);
  PlayerDataHandler::SavePlayerData();

  // Set before the win state is entered, so whatever that change runs reads the new value.
  GameConstants::isWin = isWin;
  if (!isWin) return;
  if (total > bestScore) KeepBestScore(total);
  CGameFSM::Instance().ChangeToGameWinState();
}

void ScoreHandler::KeepBestScore(int total) const {
  UserDataHnadler& store = *AppController::Instance().userDataHnadler;
  if (!Utility::IsInternetAvailable(false)) {
    // Without a connection the result goes to the offline score alone, and the in-game data below
    // stays as it is.
    return store.SetOffLineScore({GameConstants::currLevel, total, Truncated(totalTime), Truncated(currentScore)});
  }
  store.m_InGameData.UpdateTotalScore({.levelNo = GameConstants::currLevel, .score = total});
  store.m_InGameData.UpdateScoreAndTime(Truncated(currentScore), Truncated(totalTime));
  store.SaveInGameData();
}

}  // namespace orbitra
