#pragma once

#include "backend/GameFixture.h"
#include "drive/Screen.h"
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
  const int count = static_cast<int>(subLevels.size());
  return {.no_of_sublevels = count, .subLevels = std::move(subLevels), .mapNo = 1};
}

inline Level IslandOf(std::vector<SubLevels> subLevels) {
  Level level = PathOf(std::move(subLevels));
  level.level_type = LevelType::CIRCULAR_LEVEL;
  level.cBaseWaitingTime = 8;
  level.cBaseRotationSpeed = 2;
  return level;
}

/// As palette numbers.
inline std::string Digits(const std::vector<MaterialPtr>& colors) {
  const std::vector<MaterialPtr>& palette = InGameHandler::Get().materials;
  std::string digits;
  for (const MaterialPtr& color : colors) digits += std::to_string(std::ranges::find(palette, color) - palette.begin());
  return digits;
}

/// A tower of any kind, moving as that kind must, behind the stack's ring.
inline SubLevels TowerOf(int kind, int tiles, int colors = 2) {
  SubLevels subLevel = Stack(tiles, colors);
  subLevel.tower_type = TowerType{kind};
  subLevel.tower_rotation_speed = 47;
  subLevel.tower_up_down = kind == 6 || kind == 8;
  subLevel.tower_up_down_speed = kind == 6 ? 0.27f : 0.45f;
  return subLevel;
}

/// The game, playing a level that the test brings.
struct PlayedGame : Game {
  static constexpr int kLevel = 3;

  static PlayBase& CurrentBase() { return *InGameHandler::Get().CurrentBase(); }
  static BallPool& Pool() { return CurrentBase().FiringPool(); }
  static ScoreHandler& Score() { return *AppController::Instance().scoreHandler; }

  void Load(Level level, const std::string& holdings = "") {
    Prepare(std::move(level), holdings);
    Enter();
  }

  /// The two halves of `Load`, for a test that changes the player or the tuning in between.
  void Prepare(Level level, const std::string& holdings = "") {
    StartAs("level=" + std::to_string(kLevel) + " " + holdings);
    Fsm().m_AllLevelData.AllLevel.at(kLevel - 1) = std::move(level);
  }
  void Enter() {
    Fsm().LoadGameScene();
    driver.RunFrame();
  }

  /// Returns when the cannon may fire.
  void Open(Level level, const std::string& holdings = "") {
    Load(std::move(level), holdings);
    Play("play shots 0");
  }

  /// From the game-over page until the cannon may fire again.
  void Continue() {
    Play("until page UIGameOver\nwait 1");
    Play(drive::CanTap("BtnContinueWithFree") ? "tap BtnContinueWithFree" : "tap BtnContinueWithCoins");
    driver.WaitUntil([] { return GameConstants::isIngame; }, "play to go on");
  }

  void Hold(float seconds) { Play("press 0.5 0.5\nwait " + std::to_string(seconds) + "\nrelease"); }
};

}  // namespace orbitra
