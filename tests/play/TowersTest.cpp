/*
 * Plays levels built around the tower kinds and checks which tiles fall, what the ball queue
 * offers next and where the parts stand. Each case opens its own PlayedGame with a level made by
 * the fixture's helpers, then drives it by script lines through Play, or raises the game's events
 * and calls tower methods directly. Open has to come first, since tiles, towers and balls are
 * looked up through the base in play. Results are compared as short strings, one mark for a tile
 * or one palette digit for a queued ball, or as positions and counts.
 */
#include <fmt/core.h>

#include "core/data/GameConstants.h"
#include "core/data/LevelManager.h"
#include "platform/render/MeshRenderer.h"
#include "play/PlayFixture.h"
#include "play/balls/Ball.h"
#include "play/balls/CannonHandler.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelController.h"
#include "play/towers/SingleTowerNew.h"
#include "play/towers/TowerHandler.h"
#include "play/towers/TowerMotions.h"
#include "play/towers/TowerThree.h"
#include "play/towers/TowerTypeThreeNew.h"

namespace orbitra {
namespace {

// The number becomes a TowerType through the cast in TowerOf, and tiles is the count that the sub
// level asks for.
struct Kind {
  int number;
  int tiles;
};

/// In the order of their colours, for a tower that makes them all at once.
std::vector<Tile*> Tiles() { return PlayedGame::CurrentBase().GetObject().GetAllInChildren<Tile>(); }

/// '#' for each tile that stands.
std::string Standing() {
  // A tile that is gone stays a child and is only inactive, so the string keeps its length and the
  // mark at i belongs to tile i.
  std::string marks;
  for (const Tile* tile : Tiles()) marks += tile->GetObject().IsActive() ? '#' : '.';
  return marks;
}

// Runs each test below for a tower kind paired with a flag: false lays the bases along a path,
// true puts them on an island.
class EveryTower : public testing::TestWithParam<std::tuple<Kind, bool>> {
 protected:
  /// With a second base to walk or turn to.
  void Open(const std::string& holdings, std::optional<SubLevels> second = WithoutRings(Stack(1))) {
    // Leaving out the second argument gives a one-tile stack without rings as the next base.
    // Passing std::nullopt is different: value_or then repeats the tower under test.
    const auto [kind, isIsland] = GetParam();
    const SubLevels tower = TowerOf(kind.number, kind.tiles, 3);
    const std::vector bases{tower, second.value_or(tower)};
    game.Open(isIsland ? IslandOf(bases) : PathOf(bases), holdings);
  }

  const int tiles = std::get<Kind>(GetParam()).tiles;
  PlayedGame game;
};

TEST_P(EveryTower, IsWonByTheSlowestCannon) {
  // Twice the same tower, since the second base of a path hears events in another order than the first.
  Open("cannon=0", std::nullopt);
  // The fixture plays level 3, so a win shows as level 4 reached.
  game.Play("play level\nexpect reached 4");
}

TEST_P(EveryTower, IsWonByTheFastestCannonAfterFailuresAndContinues) {
  // The coins are for the continues, as Continue falls back on the paid button when the free one
  // can't be tapped.
  Open("cannon=11 coins=500");
  // A still stack never shows the ball a wrong tile.
  if (!IsSingleStack(TowerType{std::get<Kind>(GetParam()).number})) {
    game.Play("play fail tile");
    game.Continue();
  }
  // One shot lands before the failure, so the count to keep is not that of a whole tower, and a
  // continue that built the tower anew would be noticed.
  game.Play("play shots 1\nplay fail ring");
  const int left = game.CurrentBase().RemainingTiles();
  game.Continue();
  EXPECT_EQ(game.CurrentBase().RemainingTiles(), left);
  game.Play("play level\nexpect reached 4");
}

TEST_P(EveryTower, IsWonWithAKaboom) {
  Open("cannon=0");
  // One kaboom has to take three tiles whatever the kind: 5 leave 2, 12 leave 9, and the 4 of kind
  // 6 leave 1.
  game.Play(fmt::format("wait 0.5\ntap BtnKaboom\nplay shots 1\nexpect tiles {}\nexpect kaboom 2", tiles - 3));
  game.Play("play level\nexpect reached 4");
}

// Seven kinds on two layouts make fourteen runs of each test, named like Kind6OnIsland. The tile
// counts differ because the kinds lay their tiles differently.
INSTANTIATE_TEST_SUITE_P(Towers, EveryTower,
                         testing::Combine(testing::Values(Kind{1, 5}, Kind{2, 5}, Kind{3, 10}, Kind{4, 12}, Kind{6, 4},
                                                          Kind{7, 5}, Kind{8, 8}),
                                          testing::Bool()),
                         [](const auto& test) {
                           return fmt::format("Kind{}On{}", std::get<0>(test.param).number,
                                              std::get<1>(test.param) ? "Island" : "Path");
                         });

// Sends one ball by hand at a chosen height and counts the two events a tile can raise. A ball on
// the border of two tiles is judged by both: colour 1 misses the bottom tile but matches the one
// above, so it counts as a hit and not as a failure.
TEST(Tiles, APlainBallOfAnotherColourFailsOnlyWhereItTouchesNoOtherTile) {
  enum class Aim { Middle, Border };
  struct Case {
    Aim aim;
    int color;
    bool isInPlay;
    int failures;
    int hits;
  };
  // The bottom tiles take colours 0 and 1; colour 2 is on neither. Play stopped by an earlier failure changes nothing.
  for (const Case& test :
       {Case{Aim::Middle, 1, true, 1, 0}, Case{Aim::Border, 2, true, 0, 0}, Case{Aim::Border, 1, true, 0, 1},
        Case{Aim::Middle, 0, false, 0, 1}, Case{Aim::Middle, 1, false, 1, 0}}) {
    SCOPED_TRACE(fmt::format("aim {}, colour {}, in play {}", static_cast<int>(test.aim), test.color, test.isInPlay));
    PlayedGame game;
    game.Open(PathOf({WithoutRings(Stack(6))}));
    CallbackOwner owner;
    int failures = 0, hits = 0;
    Tile::OnGameOver.Add(&owner, [&] { ++failures; });
    Tile::OnCollideBall.Add(&owner, [&] { ++hits; });

    const Bounds bottom = Tiles().at(0)->meshRenderer->WorldBounds();
    const Vec3 axis = Tiles().at(0)->GetObject().Position();
    Vec3 toTower = axis - InGameHandler::Get().cannonHandler->GetBallStartPosition();
    // Dropping the vertical part keeps the flight level, so the ball arrives at exactly the height
    // chosen below.
    toTower = glm::normalize(Vec3{toTower.x, 0, toTower.z});
    // The top of the bottom tile is the seam with its neighbour, where the ball touches both. Half
    // way up it touches the bottom tile alone.
    const float height = test.aim == Aim::Border ? bottom.max.y : (bottom.min.y + bottom.max.y) / 2;
    Ball& ball = *game.Pool().Balls().front();
    const MaterialPtr color = InGameHandler::Get().materials.at(test.color);
    ball.Load(color, color, false);
    // Set only after Open, which returns with play running and would otherwise leave the flag as
    // it found it.
    GameConstants::isIngame = test.isInPlay;
    // The start lies half a unit short of the tower's axis on the cannon's side, so neither the
    // cannon's aim nor its timing enters into the result.
    ball.BallMove(Vec3{axis.x, height, axis.z} - toTower * 0.5f, toTower * 5.0f);
    game.driver.Wait(0.3f);
    EXPECT_EQ(failures, test.failures);
    EXPECT_EQ(hits, test.hits);
  }
}

TEST(Towers, AKaboomTakesTilesInTheOrderOfItsKind) {
  // Marks a case where the kaboom meets the tower's core and not one of its tiles.
  constexpr int kCore = -1;
  struct Case {
    Kind kind;
    int hit;
    const char* standing;
  };
  // Read a row by its dots. Kind 4 hit at tile 2 loses 2, 3 and 11, and through its core the last
  // three; kind 8 hit at tile 14 of 16 loses 14, 15 and 0, and through its core the first three.
  // Kind 6 with two tiles loses just those two.
  for (const Case& test : {Case{{4, 12}, 2, "##..#######."}, Case{{4, 12}, kCore, "#########..."},
                           Case{{6, 6}, 4, ".###.."}, Case{{6, 2}, kCore, ".."}, Case{{8, 16}, 14, ".#############.."},
                           Case{{8, 8}, kCore, "...#####"}, Case{{3, 4}, 2, "####"}}) {
    PlayedGame game;
    game.Open(PathOf({TowerOf(test.kind.number, test.kind.tiles)}));
    Tile* tile = test.hit == kCore ? nullptr : Tiles().at(test.hit);
    // Both calls return how many tiles they took, which may be fewer than three when fewer stand.
    const int removed = tile != nullptr ? tile->holder->RemoveTiles(*tile, 3, true)
                                        : game.CurrentBase().towerHandler->CurrentTower().KaboomOnCylinder();
    EXPECT_EQ(Standing(), test.standing);
    // A half stack loses its tiles when it hears of the hit, and the blast never reaches the other half.
    EXPECT_EQ(removed, test.kind.number == 3 ? 2 : std::ranges::count(Standing(), '.'));
  }
}

// Only the first five digits are rewritten; the rest of the queue stays as dealt. With twelve
// tiles in three colours the deal runs 012012012012, so a miss with colour 1 turns 01201 into
// 00000 and leaves 2012012 behind it.
TEST(Towers, TheNextFiveBallsTakeTheColourOfATileThatStands) {
  struct Case {
    Kind kind;
    int ballColor;
    const char* queue;
  };
  // After a miss the arm tower offers another colour than the one that missed.
  for (const Case& test : {Case{{6, 4}, 1, "000000120"}, Case{{8, 12}, 1, "000002012012"},
                           Case{{4, 12}, 1, "000002012012"}, Case{{4, 12}, 0, "222222012012"}}) {
    PlayedGame game;
    game.Open(PathOf({TowerOf(test.kind.number, test.kind.tiles, 3)}));
    Ball& ball = *game.Pool().Balls().front();
    const MaterialPtr color = InGameHandler::Get().materials.at(test.ballColor);
    ball.Load(color, color, false);
    // Raising the event stands in for a flight to the core, so the ball that misses has exactly
    // the colour loaded above.
    Cylinder::OnCollideBall.Raise(ball, 0);
    EXPECT_EQ(Digits(game.Pool().tempBallsMaterialList), test.queue);
  }
}

/// A kaboom may still meet the core once the last tile is gone, and counts nothing there.
TEST(Towers, ACoreMetAfterTheLastTileOnAPathLeavesTheTowerCleared) {
  for (const SubLevels& tower : {TowerOf(4, 6), TowerOf(6, 2), TowerOf(8, 4)}) {
    SCOPED_TRACE(fmt::format("kind {}", static_cast<int>(tower.tower_type)));
    PlayedGame game;
    // At three tiles a kaboom, six tiles or four need two shots and two tiles need one, so five
    // kabooms are enough for the loop below.
    game.Open(PathOf({WithoutRings(tower), Stack(2)}), "kaboom=5");
    int clearings = 0;
    LevelController::OnTileCollisionCompleted.Add(&game.CurrentBase(), [&] { ++clearings; });
    while (clearings == 0) game.Play("wait 0.5\ntap BtnKaboom\nplay shots 1");

    Ball& kaboom = *game.Pool().Balls().front();
    // The flag makes this ball count as a power-up, without which the core would treat it as a
    // plain miss.
    kaboom.isPowerUps = true;
    Cylinder::OnCollideBall.Raise(kaboom, 0);
    EXPECT_EQ(game.CurrentBase().RemainingTiles(), 0);
    EXPECT_FALSE(game.CurrentBase().tileCounterLabel->IsActive());
    // The late hit must not announce the clearing a second time, as the listeners would then
    // handle one base twice.
    EXPECT_EQ(clearings, 1);
  }
}

TEST(Towers, CurvedTilesFillTheMiddleRowThenUpwardsThenDownwards) {
  struct Case {
    int tiles;
    std::vector<float> rows;
  };
  // A count that is no multiple of 4 is laid as the next multiple, its last row short at the foot.
  for (const Case& test : {Case{4, {0}}, Case{12, {0, 1, -1}}, Case{16, {0.5f, 1.5f, -0.5f, -1.5f}},
                           Case{10, {0, 1, -1}}, Case{30, {0.5f, 1.5f, 2.5f, 3.5f, -0.5f, -1.5f, -2.5f, -3.5f}}}) {
    SCOPED_TRACE(fmt::format("{} tiles", test.tiles));
    PlayedGame game;
    game.Open(PathOf({TowerOf(8, test.tiles)}));
    // The rows share a height of 1.1. Twelve tiles make three rows of about 0.367: tiles 0 to 3
    // lie at 0, 4 to 7 at +0.367 and 8 to 11 at -0.367. An even number of rows has none at the
    // middle, hence the halves in the table.
    const float rowHeight = 1.1f / static_cast<float>(test.rows.size());
    ASSERT_EQ(std::ssize(Tiles()), test.tiles);
    for (const Tile* tile : Tiles()) {
      EXPECT_NEAR(tile->GetObject().LocalPosition().y, test.rows.at(tile->index / 4) * rowHeight, 1e-4);
    }
  }
}

// Both counts leave two tiles over, as 10 is 2 × 4 + 2 and 30 is 7 × 4 + 2. If balls couldn't
// reach that short row, the level would never be won.
TEST(Towers, CurvedTilesOfAShortLastRowStayWithinReach) {
  for (const int tiles : {10, 30}) {
    SCOPED_TRACE(fmt::format("{} tiles", tiles));
    PlayedGame game;
    game.Open(PathOf({TowerOf(8, tiles, 3)}), "cannon=0");
    game.Play("play level\nexpect reached 4");
  }
}

TEST(Towers, AFailedStackSinksOutOfSightWithItsGiftBoxAndStandsAgainAfterAContinue) {
  PlayedGame game;
  game.Open(PathOf({Stack(6)}), "coins=100");
  const PlayBase& base = game.CurrentBase();
  const Object& holder = base.GetObject().At("TowerHandler/SingleTower/ParentTile");
  // Looks at active parts only, so recycled tiles don't raise the result. With nothing shown it
  // returns a height far below any base.
  const auto highestShown = [&] {
    float top = -1e9f;
    for (const MeshRenderer* part : holder.GetAllInChildren<MeshRenderer>()) {
      if (part->GetObject().IsActive()) top = std::max(top, part->WorldBounds().max.y);
    }
    return top;
  };
  // These heights are measured before the first failure, while the stack stands where it was
  // built.
  const float standing = highestShown();
  const float tileHeight = holder.GetAllInChildren<Tile>().front()->meshRenderer->WorldBounds().Size().y;
  const float baseTop = base.baseObject->WorldBounds().max.y;

  // Whole, and then with two tiles gone and two recycled out of sight.
  for (const int shots : {0, 2}) {
    game.Play(fmt::format("play shots {}\nplay fail ring\nwait 2", shots));
    EXPECT_LT(highestShown(), baseTop);
    game.Continue();
    EXPECT_EQ(holder.LocalPosition().y, 0);
    // The stack closes up from below, so two spent tiles lower its top by two tile heights. The
    // second round starts from the stack that the first continue raised again.
    EXPECT_NEAR(highestShown(), standing - static_cast<float>(shots) * tileHeight, 1e-3);
  }
}

TEST(Towers, AStacksTwoBurstsTakeTurnsWhereTheBottomTileStandsAndSpinAsTheSubLevel) {
  for (const bool isIsland : {false, true}) {
    SCOPED_TRACE(isIsland ? "island" : "path");
    PlayedGame game;
    const std::vector bases{WithoutRings(Stack(6)), WithoutRings(Stack(1))};
    game.Open(isIsland ? IslandOf(bases) : PathOf(bases));
    const auto columns = game.CurrentBase().GetObject().GetAllInChildren<SingleTowerNew>();
    // The base holds columns in several roles, so the one in use is picked by role and not by its
    // place in the list.
    const Object& column =
        (*std::ranges::find(columns, SingleTowerNew::Role::Single, &SingleTowerNew::role))->GetObject();
    const std::vector<Object*> bursts{&column.At("TileEffectBurst1"), &column.At("TileEffectBurst2")};
    const Vec3 bottom = Tiles().at(0)->GetObject().Position();
    // The second burst shows first, then the first, then the second again. The place to compare
    // with was taken before the shots, so a burst that followed the falling stack would fail the
    // check.
    for (const char* shown : {".#", "#.", ".#"}) {
      game.Play("play shots 1");
      std::string marks;
      for (const Object* burst : bursts) {
        marks += burst->At("Shape").IsActive() ? '#' : '.';
        EXPECT_NEAR(burst->Position().y, bottom.y, 1e-3);
        EXPECT_NEAR(glm::distance(Vec3{burst->Position().x, 0, burst->Position().z}, Vec3{bottom.x, 0, bottom.z}), 0,
                    1e-3);
        // 30 is the tower rotation speed that Stack gives its sub level.
        EXPECT_FLOAT_EQ(burst->Get<RotateTile>()->rotationSpeed, 30);
      }
      EXPECT_EQ(marks, shown);
    }
  }
}

TEST(Towers, EachHitOnTheCoinSpinsTheTowerFasterInTheSenseItTurns) {
  for (const auto& [type, sense] :
       {std::pair{TowerRotationType::ClockWise, 1.0f}, {TowerRotationType::AntiClockWise, -1.0f}}) {
    SubLevels stack = WithoutRings(Stack(3));
    stack.towerRotaionType = type;
    PlayedGame game;
    game.Open(PathOf({stack}));
    const RotateTile& spin = *game.CurrentBase().towerHandler->CurrentTower().m_TowerRotateHandler->m_RotateTile;
    Ball& ball = *game.Pool().Balls().front();
    // Each hit adds 200 to the speed's size and keeps its sign: 30, 230, 430, or the same below
    // zero. The check comes before the raise, so the first pass tests the starting speed.
    for (const float speed : {30.0f, 230.0f, 430.0f}) {
      EXPECT_FLOAT_EQ(spin.rotationSpeed, sense * speed);
      Ball::OnCollideCoin.Raise(ball, ball.GetObject());
    }
  }
}

TEST(Towers, APartThatIsGivenNoSpeedAboveZeroStandsStill) {
  PlayedGame game;
  game.Open(PathOf({WithoutRings(Stack(3))}));
  // Held by reference, so the edits reach the running level and not a copy. They are made before
  // the new part is added and given its direction.
  SubLevels& subLevel = AppController::Instance().levelManager->currLevel.subLevels.at(0);
  subLevel.tower_up_down = true;
  subLevel.tower_up_down_speed = -0.5f;
  auto& part = game.CurrentBase().GetObject().AddChild("Bobbing").Add<TowerUpDown>();
  part.CheckDirection(TowerUpDown::Direction::Down);
  game.driver.Wait(0.5f);
  EXPECT_EQ(part.GetObject().LocalPosition().y, part.downPosition);
}

TEST(Towers, AWrongTileSinksOnlyItsOwnHalfStack) {
  PlayedGame game;
  game.Open(PathOf({WithoutRings(TowerOf(3, 6))}));
  game.Play("play fail tile");
  const Object& tower = game.CurrentBase().GetObject().At("TowerHandler/TowerThree");
  EXPECT_EQ(tower.At("Tower1/ParentTile").LocalPosition().y, 0);
  EXPECT_LT(tower.At("Tower2/ParentTile").LocalPosition().y, -0.36f);
  game.Continue();
  EXPECT_EQ(tower.At("Tower2/ParentTile").LocalPosition().y, 0);
  // The failure took no tile, so the continue deals six balls for six tiles in two colours.
  EXPECT_EQ(Digits(game.Pool().tempBallsMaterialList), "010101");
}

// Swaps the component that runs the half stacks on the second base while the first is still in
// play, before the game gets there. The new one borrows the tile template, coin and rotation
// handler of the old.
TEST(Towers, ThePlainHalfStacksCanStandInForTheOthers) {
  PlayedGame game;
  game.Open(PathOf({WithoutRings(Stack(1)), TowerOf(3, 10, 3)}), "coins=100");
  TowerHandler& selector = *InGameHandler::Get().Controller().BaseAt(1)->towerHandler;
  auto& usual = selector.GetObject().At<TowerTypeThreeNew>("TowerThree");
  auto& plain = usual.GetObject().Add<TowerThree>();
  plain.tileTemplate = usual.tower1->tileTemplate;
  plain.coin = usual.coin;
  plain.m_TowerRotateHandler = usual.m_TowerRotateHandler;
  // The old component and its two halves are switched off, or both towers would stand in the same
  // place.
  usual.SetEnabled(false);
  usual.tower1->SetActive(false);
  usual.tower2->SetActive(false);
  selector.towers = {plain};

  game.Play("play stage\nwait 2\ntap BtnNoThanks\nplay shots 1\nplay fail ring");
  game.Continue();
  // One of ten tiles is gone, so nine balls are dealt, starting with colour 1 as colour 0 was
  // spent. The kaboom then takes three of the nine and leaves six.
  EXPECT_EQ(Digits(game.Pool().tempBallsMaterialList), "120120120");
  game.Play("wait 0.5\ntap BtnKaboom\nplay shots 1\nexpect tiles 6\nplay level");
}

}  // namespace
}  // namespace orbitra
