#pragma once

#include "backend/GameFixture.h"
#include "play/balls/BallPool.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/PlayBase.h"
#include "play/levels/ScoreHandler.h"

namespace orbitra {

/// A still stack behind a ring that turns one way.
inline SubLevels Stack(int tiles, int colors = 2) {
  return {.no_of_tiles = tiles,
          .no_of_colors = colors,
          .outer_ring_Speed = 60,
          .tower_rotation_speed = 30,
          .tower_type = TowerType::TOWER7,
          .rewardAmount = 10,
          .ClockwiseDirection = true};
}

inline SubLevels WithoutRings(SubLevels subLevel) {
  subLevel.ringOff = true;
  return subLevel;
}

inline Level PathOf(std::vector<SubLevels> subLevels) {
  return {.no_of_sublevels = static_cast<int>(subLevels.size()), .subLevels = std::move(subLevels), .mapNo = 1};
}

/// The game, playing a level that the test brings.
struct PlayedGame : Game {
  static constexpr int kLevel = 3;

  static PlayBase& CurrentBase() { return *InGameHandler::Get().CurrentBase(); }
  static BallPool& Pool() { return CurrentBase().FiringPool(); }
  static ScoreHandler& Score() { return *AppController::Instance().scoreHandler; }

  void Load(Level level, const std::string& holdings = "") {
    StartAs("level=" + std::to_string(kLevel) + " " + holdings);
    Fsm().m_AllLevelData.AllLevel.at(kLevel - 1) = std::move(level);
    Fsm().LoadGameScene();
    driver.RunFrame();
  }

  /// Returns when the cannon may fire.
  void Open(Level level, const std::string& holdings = "") {
    Load(std::move(level), holdings);
    Play("play shots 0");
  }

  void Hold(float seconds) { Play("press 0.5 0.5\nwait " + std::to_string(seconds) + "\nrelease"); }
};

}  // namespace orbitra
