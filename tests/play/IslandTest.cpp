/*
 * Plays levels whose bases turn one after another to a firing line, and checks where they stop,
 * what a coin or a failure does to a turn, and when the level is won. IslandGame turns the game's
 * shared state, GameConstants::currSubLevel and the in-game handler's controller, into waits that
 * run the driver. A test builds a Level, sets its waiting time and rotation speed, and opens it
 * before it calls any of these waits. One test follows IslandWatch, which measures the pause
 * between turns.
 */
#include <fmt/core.h>

#include "core/data/LevelManager.h"
#include "drive/IslandWatch.h"
#include "platform/render/MeshRenderer.h"
#include "play/PlayFixture.h"
#include "play/balls/Ball.h"
#include "play/levels/CircularModeHandler.h"
#include "play/levels/LevelController.h"
#include "play/rings/RingsHandler.h"
#include "play/towers/Tile.h"

namespace orbitra {
namespace {

// Degrees by which a base at rest may miss the line.
constexpr float kOnTheLine = 0.01f;

struct IslandGame : PlayedGame {
  static bool IsTurning() { return InGameHandler::Get().Controller().IsTurning(); }
  /// By how many degrees the current base has yet to reach the firing line; negative once it is past.
  static float Bearing() { return DeltaAngle(0, CurrentBase().GetObject().Euler().y); }

  // Returns at once when a turn is already under way, so a caller in mid-turn gets that turn and
  // not the one after it.
  void AwaitTurn() { driver.WaitUntil(IsTurning, "a turn"); }
  void AwaitRest() {
    driver.WaitUntil([] { return !IsTurning(); }, "the end of the turn");
    EXPECT_NEAR(Bearing(), 0, kOnTheLine);
  }
  // Both waits are needed: from a standstill, AwaitRest alone would return before anything had
  // moved. Called in mid-turn, it ends when that same turn does.
  void AwaitNextBase() {
    AwaitTurn();
    AwaitRest();
  }
  // Returns at once if the base already rests on the line. The number alone would not do, because
  // currSubLevel can equal index while that base is still turning.
  void AwaitBase(int index) {
    while (GameConstants::currSubLevel != index || IsTurning()) AwaitNextBase();
  }
  // Stops inside a turn, at the first check that finds the bearing below the limit. A positive
  // limit catches a base coming in and a negative one a base going out; how far below it lands
  // depends on the rotation speed.
  void AwaitBearing(int index, float degrees) {
    driver.WaitUntil([=] { return GameConstants::currSubLevel == index && IsTurning() && Bearing() < degrees; },
                     "the bearing");
  }
  void TakeReward() { Play("until page UISublevelCompleted\nwait 2\ntap BtnNoThanks"); }
};

TEST(Island, ABasesDiscIsWidenedForTheColoursOfItsSubLevel) {
  PlayedGame game;
  game.Open(IslandOf({Stack(2), Stack(2)}));
  auto& island = static_cast<CircularModeHandler&>(*InGameHandler::Get().circularModeHandler);
  Object& disc = island.cBaseList.at(1)->baseObject->GetObject();
  // Two colours keep the disc at 1.0 and three give 1.1. The remaining counts here, 0 and 7
  // included, give 1.2, and the height stays 1.
  for (const auto& [colors, width] : {std::pair(3, 1.1f), {2, 1.0f}, {4, 1.2f}, {5, 1.2f}, {7, 1.2f}, {0, 1.2f}}) {
    AppController::Instance().levelManager->currLevel.subLevels.at(1).no_of_colors = colors;
    island.SetLevelScale(1);
    EXPECT_EQ(disc.LocalScale(), Vec3(width, 1, width)) << colors << " colours";
  }
}

TEST(Island, IsWonOutOfOrderAfterTenLaps) {
  for (const std::vector<int>& order : {std::vector{2, 0, 1}, {4, 1, 6, 3, 0, 5, 2}}) {
    const int count = static_cast<int>(order.size());
    Level level = IslandOf(std::vector(count, WithoutRings(Stack(2))));
    level.cBaseWaitingTime = 3;
    level.cBaseRotationSpeed = 0.7f;
    IslandGame game;
    game.Open(level);
    for (int turn = 1; turn <= 10 * count; ++turn) {
      game.AwaitNextBase();
      // Base 0 is on the line at the start, so turn n brings base n % count: with three bases,
      // turns 1, 2 and 3 bring bases 1, 2 and 0.
      ASSERT_EQ(GameConstants::currSubLevel, turn % count);
    }
    for (const int base : order) {
      game.AwaitBase(base);
      // With one base left there is nowhere to turn to. Waiting twice the pause, 6 seconds here,
      // shows that the island really stays.
      if (base == order.back()) game.driver.Wait(2 * level.cBaseWaitingTime);
      EXPECT_FALSE(game.IsTurning());
      game.Play(fmt::format("play stage\nexpect subLevel {}", base));
      game.TakeReward();
    }
    game.Play(fmt::format("play level\nexpect reached 4\nexpect score {}", 20 * count));
  }
}

TEST(Island, ACoinTakenInMidTurnStillBringsTheNextBaseOntoTheLine) {
  // As its base leaves, and as it comes round again.
  for (const float bearing : {-0.5f, 4.5f}) {
    Level level = IslandOf(std::vector(3, WithoutRings(Stack(1))));
    level.cBaseRotationSpeed = 12;
    IslandGame game;
    game.Open(level);
    game.Play("play shots 5");
    // Base 0 comes round after base 2. Without this step the wait for 4.5 degrees would already be
    // met as base 0 leaves at the start, since its bearing is then below zero.
    if (bearing > 0) game.AwaitBase(2);
    game.AwaitBearing(0, bearing);
    game.Hold(0.05f);
    game.TakeReward();
    // Shows that the coin came in mid-turn: the base is over a degree off, a hundred times the
    // tolerance at rest.
    EXPECT_GT(std::abs(game.Bearing()), 1);
    game.AwaitNextBase();
    game.Play("expect subLevel 1\nplay level");
  }
}

TEST(Island, AContinueFinishesTheTurnThatWasHaltedAndARebuildForgetsIt) {
  SubLevels wrongSide = Stack(2);
  wrongSide.outer_ring_Speed = 0;
  for (const bool isRebuilt : {false, true}) {
    Level level = IslandOf({wrongSide, Stack(2), Stack(2)});
    level.cBaseRotationSpeed = 6;
    IslandGame game;
    game.Open(level);
    game.AwaitBase(2);
    game.AwaitBearing(0, 9);
    game.Hold(0.05f);
    game.Play("until page UIGameOver");
    // The failure has halted the turn with the base still short of the line, which is what the
    // continue must finish and the restart must drop.
    ASSERT_GT(game.Bearing(), 1);
    if (isRebuilt) {
      InGameHandler::Get().RestartLevel();
      game.driver.WaitUntil([] { return GameConstants::isIngame; }, "play to open");
    } else {
      game.Continue();
    }
    // A continue resumes the turn from where it stopped; after a restart base 0 stands on the line
    // from the start. Both must agree half a second later.
    EXPECT_EQ(game.IsTurning(), !isRebuilt);
    game.driver.Wait(0.5f);
    EXPECT_FALSE(game.IsTurning());
    EXPECT_NEAR(game.Bearing(), 0, kOnTheLine);
    game.Play("expect subLevel 0");
  }
}

TEST(Island, AClearedTowerStaysClearedAndKeepsItsCoinInReach) {
  for (const SubLevels& tower : {TowerOf(4, 6), TowerOf(6, 2), TowerOf(8, 4)}) {
    IslandGame game;
    Level level = IslandOf({WithoutRings(tower), Stack(2)});
    // A long pause keeps base 0 on the line for as long as the clearing loop needs.
    level.cBaseWaitingTime = 30;
    game.Open(level);
    int clearings = 0;
    LevelController::OnTileCollisionCompleted.Add(&game.CurrentBase(), [&] { ++clearings; });
    while (clearings == 0) game.Play("wait 0.5\ntap BtnKaboom\nplay shots 1\nexpect subLevel 0");

    // Raises a further kaboom hit by hand on the tower that is already cleared; the count of
    // clearings must stay at one.
    Ball& kaboom = *game.Pool().Balls().front();
    kaboom.isPowerUps = true;
    Cylinder::OnCollideBall.Raise(kaboom, 0);
    EXPECT_EQ(clearings, 1);

    game.AwaitNextBase();
    game.AwaitBase(0);
    game.Hold(5 * 0.2f);
    game.Play("until page UISublevelCompleted\nexpect subLevel 0");
  }
}

TEST(Island, APlayerWithJitterLearnsTheStayOnlyFromOneThatItSawWhole) {
  Level level = IslandOf(std::vector(3, WithoutRings(Stack(1))));
  level.cBaseWaitingTime = 4;
  level.cBaseRotationSpeed = 1;
  const float stay = level.cBaseWaitingTime;
  {
    IslandGame game;
    game.Play("jitter 0.06");
    // Set before the level opens, so that the first stay is watched from its beginning.
    game.Open(level);
    const drive::IslandWatch& watch = game.driver.Kept<drive::IslandWatch>();
    EXPECT_FALSE(watch.ExpectsTurnWithin(stay));

    // However long the reward takes, a stay that ends in a coin says nothing of the pause.
    game.Play("jitter 0\nplay stage\nwait 3");
    game.TakeReward();
    game.AwaitNextBase();
    EXPECT_FALSE(watch.Stay().has_value());

    game.AwaitNextBase();
    ASSERT_TRUE(watch.Stay().has_value());
    EXPECT_NEAR(*watch.Stay(), stay, 2 * drive::Driver::kFrameSeconds);
    // A person's sense of time is a little off, so it expects the turn early.
    EXPECT_FALSE(watch.ExpectsTurnWithin(0.85f * stay));
    // The stay is 4 seconds and has just begun, so the expected turn lies between 3.4 and 3.8
    // seconds after arrival. The checks after the 2-second wait below use the same two bounds: 2 +
    // 1.4 and 2 + 1.8.
    EXPECT_TRUE(watch.ExpectsTurnWithin(0.95f * stay));
    game.driver.Wait(stay / 2);
    EXPECT_FALSE(watch.ExpectsTurnWithin(0.35f * stay));
    EXPECT_TRUE(watch.ExpectsTurnWithin(0.45f * stay));

    // The island stays at the last base, and a person sees it stay on past the pause.
    game.Play("play stage");
    game.TakeReward();
    game.AwaitBase(1);
    game.driver.Wait(stay);
    EXPECT_TRUE(watch.ExpectsTurnWithin(0));
    game.driver.Wait(stay / 4);
    EXPECT_FALSE(watch.ExpectsTurnWithin(stay));
  }
  // Eyes that open in mid-stay have not seen it begin.
  IslandGame late;
  late.Open(level);
  late.driver.Wait(1);
  late.Play("jitter 0.06");
  late.AwaitNextBase();
  EXPECT_FALSE(late.driver.Kept<drive::IslandWatch>().Stay().has_value());
}

TEST(Island, OpensOnceWhenAllItsTowersStandAndFiresFiveBallsASecond) {
  IslandGame game;
  game.Load(IslandOf({WithoutRings(Stack(9, 4)), TowerOf(6, 3), Stack(30), TowerOf(3, 4)}));
  int openings = 0;
  RingsHandler::OnSubLevelStarted.Add(&InGameHandler::Get(), [&] { ++openings; });
  game.Play("play shots 0");
  // At five balls a second the shots fall at 0, 0.2, 0.4, 0.6 and 0.8 seconds, so five of the nine
  // tiles go and the sixth shot is never due.
  game.Hold(0.95f);
  game.Play("wait 1\nexpect tiles 4");
  // On an island a colour that was fired goes to the back of the queue: 012301230 after five shots
  // reads 123001230. The kaboom below takes three tiles and moves three more colours round, giving
  // 001230123.
  EXPECT_EQ(Digits(game.Pool().tempBallsMaterialList), "123001230");
  game.Play("tap BtnKaboom\nplay shots 1\nexpect tiles 1");
  EXPECT_EQ(Digits(game.Pool().tempBallsMaterialList), "001230123");
  EXPECT_EQ(openings, 1);
}

}  // namespace
}  // namespace orbitra
