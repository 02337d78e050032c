/*
 * Runs whole levels, mostly paths, through PlayedGame and checks firing, rings, cannons,
 * power-ups, camera, score and the refusal of bad content. A test builds its SubLevels, opens the
 * level, drives it with script lines or held fingers, and then reads the result from the script's
 * own expectations or from the live objects. Data that must differ before the level starts is
 * edited between Prepare and Enter. GameConstants, InGameHandler::Get() and Game::Fsm() are shared
 * state, so the order of edits and steps within a test matters.
 */
#include "core/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "play/PlayFixture.h"
#include "play/balls/Ball.h"
#include "play/balls/Cannon.h"
#include "play/balls/CannonHandler.h"
#include "play/effects/WaterEffect.h"
#include "play/levels/BaseHandler.h"
#include "play/levels/GameManager.h"
#include "play/levels/GameMapManager.h"
#include "play/levels/LevelCheck.h"
#include "play/levels/LevelInPlay.h"
#include "play/rings/RingsHandler.h"
#include "play/rings/StaticRotateRing.h"
#include "play/towers/Tile.h"
#include "screens/hud/UIGame.h"

namespace orbitra {
namespace {

using testing::HasSubstr;

// Rings that are present under the base but not running are left out. The order is that of the
// children, and the test with two rings relies on it: 0 is the outer ring, 1 the inner.
std::vector<StaticRotateRing*> ShownRings() {
  auto rings = PlayedGame::CurrentBase().GetObject().GetAllInChildren<StaticRotateRing>();
  std::erase_if(rings, [](const StaticRotateRing* ring) { return !ring->IsRunning(); });
  return rings;
}

// With the ring at rest, the side a ball meets is settled by the angle it stands at and not by the
// moment of the shot.
SubLevels StillRing(SubLevels subLevel) {
  subLevel.outer_ring_Speed = 0;
  return subLevel;
}

SubLevels Bobbing(SubLevels subLevel) {
  subLevel.tower_up_down = true;
  subLevel.tower_up_down_speed = 0.6f;
  return subLevel;
}

TEST(Firing, AHeldFingerClearsAStackOfMoreTilesThanAreMadeWithEveryCannonSpeed) {
  for (const char* cannon : {"cannon=0", "cannon=11"}) {
    PlayedGame game;
    game.Open(PathOf({WithoutRings(Stack(40, 5))}), cannon);
    // Only 30 tile objects exist for a stack of 40, so the last tiles can be reached only if
    // objects are used again.
    EXPECT_EQ(game.CurrentBase().GetObject().GetAllInChildren<Tile>().size(), 30u);
    game.Hold(1);
    game.Play("wait 0.4\nexpect tiles 36");
    // One second took four tiles, with shots at 0, 0.3, 0.6 and 0.9. The remaining 36 need 0.3
    // seconds each, and time for five more is added as slack.
    game.Hold(36 * 0.3f + 5 * 0.3f);
    game.Play("until page UISublevelCompleted\nexpect score 400");
  }
}

TEST(Firing, EveryTapFiresOneBallHoweverShortAndHoweverQuickTheNext) {
  constexpr int kTaps = 5;
  // Two tiles more than there are taps, so the tower outlives them and a surplus ball would show
  // up as a missing tile.
  constexpr int kTiles = kTaps + 2;
  Level island = IslandOf({WithoutRings(Stack(kTiles))});
  // Keeps the island from turning while the taps are being fired.
  island.cBaseWaitingTime = 30;
  for (const Level& level : {PathOf({WithoutRings(Stack(kTiles))}), island}) {
    SCOPED_TRACE(level.level_type == LevelType::CIRCULAR_LEVEL ? "island" : "path");
    PlayedGame game;
    game.Open(level);
    // As a trackpad or a synthetic click brings them: each press with its release, and the next tap at once.
    Input& input = Engine::Get().input;
    const Vec2 middle = Engine::Get().screenSize / 2.0f;
    for (int tap = 0; tap < kTaps; ++tap) {
      // No frame runs between these pushes, so all ten events wait in the queue together. A press
      // whose release is already queued must still fire its ball.
      input.Push(PointerEvent{PointerEvent::Kind::Press, middle});
      input.Push(PointerEvent{PointerEvent::Kind::Release, middle});
    }
    // Long enough for a held finger's second shot, which a tap must not bring.
    game.Play(fmt::format("wait 1\nexpect tiles {}", kTiles - kTaps));
  }
}

TEST(Firing, OnlyTheHopperHopsFromBaseToBase) {
  constexpr float kHop = 0.1f;
  for (const int id : {0, 5}) {
    SCOPED_TRACE(id);
    PlayedGame game;
    game.Open(PathOf({WithoutRings(Stack(2)), WithoutRings(Stack(2))}), fmt::format("cannon={}", id));
    const Object& body = InGameHandler::Get().cannonHandler->selectedCannon->GetObject().At("Body");
    game.Play("play stage\nwait 2\ntap BtnNoThanks");
    float highest = 0;
    // The condition doubles as a probe: it notes the body's greatest height whenever it is
    // checked, until play opens at the next base.
    game.driver.WaitUntil(
        [&] {
          highest = std::max(highest, body.LocalPosition().y);
          return GameConstants::isIngame;
        },
        "the next base");
    if (id == 5) {
      EXPECT_GT(highest, kHop);
    } else {
      EXPECT_LT(highest, kHop);
    }
  }
}

TEST(Camera, WidensForATallTowerUntilItsTopClearsTheTopBarAndNarrowsAtTheNextBase) {
  constexpr float kTopBar = 0.1f;
  PlayedGame game;
  game.Open(PathOf({WithoutRings(Stack(5)), WithoutRings(Stack(16)), WithoutRings(Stack(2))}));
  const Camera& camera = *Camera::Main();
  const float pathField = camera.fieldOfView;
  // Height of the highest active tile on the screen, as a share of the screen's height. Inactive
  // tiles are skipped, since they may still lie anywhere.
  const auto topHeight = [&] {
    float top = 0;
    for (const Tile* tile : PlayedGame::CurrentBase().GetObject().GetAllInChildren<Tile>()) {
      if (tile->GetObject().IsActive()) top = std::max(top, camera.ToScreen(tile->GetObject().Position()).y);
    }
    return top / camera.PixelSize().y;
  };
  game.Play("wait 2");
  EXPECT_EQ(camera.fieldOfView, pathField) << "a short tower keeps the path's view";

  game.Play("play stage\nwait 2\ntap BtnNoThanks\nplay shots 0\nwait 3");
  EXPECT_GT(camera.fieldOfView, pathField);
  // The top bar takes the upper tenth, so the highest tile has to stay below 0.9.
  EXPECT_LT(topHeight(), 1 - kTopBar);

  game.Play("play stage\nwait 2\ntap BtnNoThanks\nplay shots 0\nwait 3");
  EXPECT_EQ(camera.fieldOfView, pathField);
}

TEST(Rings, AreColouredByTheirLayout) {
  struct Case {
    int colors;
    int layout;
    std::vector<int> listed;
    const char* expected;
  };
  // Layout 0 puts segments of one colour side by side, 0011, while layout 4 alternates them, 0101.
  // A listed set counts its distinct colours in order of appearance, so 3, 3, 1, 3 gives 3311; a
  // list that names a single colour gets the same ring as no list.
  for (const Case& test :
       {Case{2, 0, {}, "0011"}, Case{2, 4, {}, "0101"}, Case{3, 6, {}, "012012"}, Case{5, 0, {}, "01234"},
        Case{2, 0, {3, 3, 1, 3}, "3311"}, Case{2, 0, {0, 0, 0, 0}, "0011"}}) {
    SubLevels subLevel = Stack(4, test.colors);
    subLevel.ring_partition = test.layout;
    subLevel.s_col = !test.listed.empty();
    subLevel.colors = test.listed;
    PlayedGame game;
    game.Open(PathOf({subLevel}));
    std::vector<MaterialPtr> colors;
    for (const Ref<RingCurve>& segment : ShownRings().at(0)->ringCurves) colors.push_back(segment->GetColor());
    EXPECT_EQ(Digits(colors), test.expected);
  }
}

TEST(Rings, ASetSwitchedOffWaitsAtItsOwnHeightOnEitherKindOfLevel) {
  // Off, both kinds wait at -0.1; on, a path's rings rest at -0.05 and an island's at -0.25.
  // Switching on must therefore bring back the height that belongs to the kind of level.
  for (const auto& [level, sunk] : {std::pair(PathOf({Stack(4)}), -0.05f), {IslandOf({Stack(4), Stack(4)}), -0.25f}}) {
    PlayedGame game;
    game.Open(level);
    Object& rings = PlayedGame::CurrentBase().ringsHandler->GetObject();
    rings.SetActive(false);
    EXPECT_FLOAT_EQ(rings.LocalPosition().y, -0.1f);
    rings.SetActive(true);
    EXPECT_FLOAT_EQ(rings.LocalPosition().y, sunk) << "switched on again, at the rest height of its kind";
  }
}

TEST(Cannon, ModelsMadeAheadWaitHiddenAndTheRigTakesTheEquippedOne) {
  PlayedGame game;
  game.Open(PathOf({Stack(4)}), "cannon=0");
  CannonHandler& rig = *InGameHandler::Get().cannonHandler;
  const std::size_t catalogue = Game::Fsm().m_AllCannonData.cannonItemList.size();
  // Called twice on purpose: the second call must find the models of the first and add none.
  Game::Fsm().CreateCannonOnBothArea();
  Game::Fsm().CreateCannonOnBothArea();
  const auto models = rig.modelHolder->GetAllInChildren<Cannon>();
  ASSERT_EQ(models.size(), catalogue) << "one model a cannon, however often it is asked for";
  EXPECT_EQ(std::ranges::count_if(models, [](const Cannon* model) { return model->GetObject().IsActive(); }), 1);
  EXPECT_TRUE(rig.selectedCannon->GetObject().IsActive());
  for (const Cannon* model : models) {
    EXPECT_EQ(model->m_Thumbnail, CannonHandler::GetThumbnailSprite(model->ID));
    EXPECT_EQ(model->m_PropNameSprite, CannonHandler::GetPropNameSprite(model->ID));
  }
  EXPECT_EQ(CannonHandler::GetThumbnailSprite(-1), "");

  Cannon* const madeAhead = *std::ranges::find_if(models, [](const Cannon* model) { return model->ID == 3; });
  Game::Fsm().m_playerData.m_propID = 3;
  // Switching the rig off and on makes it take up the equipped ID again. It must adopt the model
  // made ahead, hence the comparison of pointers and not of IDs.
  rig.SetActive(false);
  rig.SetActive(true);
  EXPECT_EQ(rig.selectedCannon.Get(), madeAhead);
  EXPECT_TRUE(madeAhead->GetObject().IsActive());
  // The count is taken after a frame, so that the removal of the former model has had time to take
  // effect.
  game.driver.RunFrame();
  EXPECT_EQ(rig.modelHolder->GetAllInChildren<Cannon>().size(), catalogue - 1) << "the one given up is gone";
}

TEST(Cannon, OneThatTheCatalogueLacksGivesWayToTheFirstCannonWhoseBallsMove) {
  PlayedGame game;
  game.Prepare(PathOf({Stack(4)}), "cannon=0");
  game.Fsm().m_playerData.m_propID = 99;
  game.Enter();
  // Two shots that take two of the four tiles show that the replacement's balls do fly. The
  // replacement's ID must also be written back to the player's data.
  game.Play("play shots 2\nexpect tiles 2");
  EXPECT_EQ(game.Fsm().m_playerData.m_propID, GameConstants::s_DefaultPropID);
}

TEST(Cannon, TheLastCatalogueEntryGivesThePowerUpsAndOneWithoutAModelLeavesTheModelShown) {
  PlayedGame game;
  game.Prepare(PathOf({Stack(4)}), "cannon=3");
  // A copy with the same ID goes to the end of the list with larger numbers. The power-ups must
  // come from this later entry, although looking up ID 3 found the earlier one.
  CCannonItem twice = *game.Fsm().m_AllCannonData.Find(3);
  twice.noOfKaboom += 4;
  twice.noOfSlowTime += 5;
  game.Fsm().m_AllCannonData.cannonItemList.push_back(twice);
  game.Enter();
  game.Play("play shots 0");
  EXPECT_EQ(GameConstants::propKaboom, twice.noOfKaboom);
  EXPECT_EQ(GameConstants::propSlowTime, twice.noOfSlowTime);

  CannonHandler& rig = *InGameHandler::Get().cannonHandler;
  const Cannon* const shown = rig.selectedCannon.Get();
  // The size of the list is the first index that has no model. Switching to it must keep the
  // current model, shown as before.
  game.Fsm().m_playerData.m_propID = std::ssize(rig.cannonModels);
  rig.SetActive(false);
  rig.SetActive(true);
  EXPECT_EQ(rig.selectedCannon.Get(), shown);
  EXPECT_TRUE(shown->GetObject().IsActive());
}

TEST(Cannon, WalksOverTheWaypointsItIsGivenAndStartsTheSubLevelThere) {
  PlayedGame game;
  game.Open(PathOf({WithoutRings(Stack(2)), WithoutRings(Stack(3)), WithoutRings(Stack(2))}));
  CannonHandler& rig = *InGameHandler::Get().cannonHandler;
  const std::vector<Ref<Object>>& waypoints = InGameHandler::Get().baseHandler->cannonPaths;
  // Three waypoints for each of the three bases.
  ASSERT_EQ(waypoints.size(), 9u);
  // As the first sub-level's end leaves them.
  GameConstants::currSubLevel = 1;
  GameConstants::isIngame = false;
  rig.currentIndex = 2;
  rig.targetIndex = 5;
  // The walk sets out from index 2 with 5 as its target, and play opens with the rig beside
  // waypoint 4. Three tiles then prove that sub-level 1 has started, since its neighbours have
  // two.
  rig.MoveObject();
  game.driver.WaitUntil([] { return GameConstants::isIngame; }, "the next base");
  EXPECT_LT(glm::distance(rig.GetObject().Position(), waypoints[4]->Position()), 0.1f);
  game.Play("expect tiles 3");
}

TEST(Rings, EachOfTwoJudgesABallOnceWhateverItsSpeed) {
  constexpr float kOwn = 180, kOther = 0, kBorder = 90, kOtherBorder = 270;
  struct Case {
    float outer;
    float inner;
    int score;
  };
  for (const float speed : {4.8f, 11.0f}) {
    // The last digit of the score tells what the rings did: a tile gives ten and a border one
    // point, so own colour on both gives 10, one border 11 and two borders 12. A score of 0 stands
    // for a ring of the other colour, which ends play.
    for (const Case& test : {Case{kOwn, kOwn, 10}, Case{kOther, kOwn, 0}, Case{kOwn, kOther, 0},
                             Case{kOwn, kBorder, 11}, Case{kOwn, kOtherBorder, 11}, Case{kBorder, kBorder, 12}}) {
      SCOPED_TRACE(fmt::format("speed {}, outer {}, inner {}", speed, test.outer, test.inner));
      SubLevels subLevel = StillRing(Stack(4));
      subLevel.ring_type = RingType::DOUBLE;
      PlayedGame game;
      game.Load(PathOf({subLevel}));
      game.Fsm().m_ALLGameData.ballSpeed = speed;
      game.Play("play shots 0");
      // Turned after play has opened and before the shot; the rings stand still, so they keep
      // these angles.
      ShownRings().at(0)->GetObject().SetLocalEuler({0, test.outer, 0});
      ShownRings().at(1)->GetObject().SetLocalEuler({0, test.inner, 0});
      game.Hold(0.1f);
      game.driver.Wait(0.4f);
      EXPECT_EQ(GameConstants::isIngame, test.score > 0);
      // The fast ball flies too high for the bottom tile; only its way through the rings is of interest.
      EXPECT_EQ(static_cast<int>(game.Score().currentScore) % 10, test.score % 10);
    }
  }
}

TEST(Rings, AMissInTheAimingLessonCostsNothingUntilTheKaboomLessonIsDone) {
  for (const bool isKaboomLessonDone : {false, true}) {
    SCOPED_TRACE(isKaboomLessonDone);
    PlayedGame game;
    game.Prepare(PathOf({Stack(4)}));
    game.Fsm().m_ALLGameData.TLevel = PlayedGame::kLevel;
    game.Fsm().m_ALLGameData.TSubLevel = 1;
    // Replaces the whole status, so the flags not named here fall back to their defaults.
    game.Fsm().fTUEStatus = {.powerUpsKaboomFTUE = isKaboomLessonDone};
    game.Enter();
    game.Play("play shots 0");
    // On neither of the ring's two colours.
    game.Pool().SetBallMaterial({InGameHandler::Get().materials.at(2)});
    game.Hold(0.1f);
    game.driver.Wait(0.5f);
    // The same wrong colour is forgiven while the kaboom lesson is open and ends play once it is
    // done.
    EXPECT_EQ(GameConstants::isIngame, !isKaboomLessonDone);
  }
}

TEST(Rings, StepThroughTheirSpeedsAndKeepTheirSenseInSlowTime) {
  SubLevels subLevel = Stack(4);
  subLevel.outer_ring_Speed = 50;
  subLevel.outer_ring_Speed_Min = 30;
  subLevel.outer_ring_Speed_Max = 90;
  PlayedGame game;
  game.Open(PathOf({subLevel}));
  StaticRotateRing& ring = *ShownRings().at(0);

  game.Play("wait 0.5\ntap BtnSlowRing\nexpect slowtime 2");
  // Slow time takes the speed from 30 to 18, six tenths of it, and leaves the negative sign alone.
  // After 15.1 seconds the ring is back at -30.
  EXPECT_FLOAT_EQ(ring.DegreesPerSecond(), -18);
  game.driver.Wait(15.1f);
  EXPECT_FLOAT_EQ(ring.DegreesPerSecond(), -30);

  // Successive resets go through minimum, middle and maximum and then give the minimum twice, so
  // the steps do not simply repeat in threes.
  for (const float speed : {30.0f, 50.0f, 90.0f, 30.0f, 30.0f}) {
    ring.ResetDirectionAndSpeed(false, true);
    EXPECT_FLOAT_EQ(ring.DegreesPerSecond(), speed);
  }
}

TEST(Failure, AContinueBringsBackTheTilesAndColoursThatWereLeft) {
  for (const auto& [subLevel, mistake] :
       {std::pair{Stack(7, 3), "ring"}, {Bobbing(WithoutRings(Stack(7, 3))), "tile"}}) {
    PlayedGame game;
    // The one-tile sub-level in front makes the failure happen in the second sub-level, so the
    // continue has to return there and not to the start.
    game.Open(PathOf({WithoutRings(Stack(1)), subLevel}), "coins=100");
    game.Play("play stage\nwait 2\ntap BtnNoThanks");
    // A pause before the failure changes nothing in what the continue brings back.
    game.Play("play shots 2\ntap BtnPause\nwait 3\ntap BtnContinue");
    game.Play(fmt::format("play fail {}\nwait 1\ntap BtnContinueWithCoins\nplay shots 0", mistake));
    game.Play("expect coins 85\nexpect tiles 5");
    // Seven tiles of three colours queue as 0120120. The two shots use up 0 and 1, and the
    // continue must bring back the other five in the same order.
    EXPECT_EQ(Digits(game.Pool().tempBallsMaterialList), "20120");
    game.Play("play level\nexpect coins 95");
  }
}

TEST(Kaboom, TakesThreeTilesOrWhatIsLeftThroughAnyRing) {
  PlayedGame game;
  game.Open(PathOf({StillRing(Stack(5, 2))}));
  game.Play("wait 0.5\ntap BtnKaboom");
  game.Hold(0.1f);
  // Three tiles go at ten points each, and the queue shrinks from 01010 to 10. The second kaboom
  // finds two tiles and scores 20, not 30.
  game.Play("wait 0.4\nexpect tiles 2\nexpect score 30\nexpect kaboom 2");
  EXPECT_EQ(Digits(game.Pool().tempBallsMaterialList), "10");
  game.Play("tap BtnKaboom");
  game.Hold(0.1f);
  game.Play("wait 0.4\nexpect tiles 0\nexpect score 50\nexpect kaboom 1\nplay level");
}

TEST(Kaboom, ArmedJustAfterAShotIsTheNextBall) {
  PlayedGame game;
  game.Open(PathOf({WithoutRings(Stack(9))}));
  game.Hold(0.04f);
  // Raised directly, straight after the short hold, so that the first ball is already on its way.
  // That ball still takes one tile and the stock stays at 3.
  UIGame::OnPowerupEnable.Raise();
  game.Play("wait 0.4\nexpect tiles 8\nexpect kaboom 3");
  // Time for two balls, at 0 and 0.3 seconds: the kaboom takes three tiles and the plain ball one,
  // so 8 become 4.
  game.Hold(0.4f);
  game.Play("wait 0.4\nexpect tiles 4\nexpect kaboom 2");
}

TEST(Kaboom, IsSpentOnTheCoinAndWhenTheLevelIsLeftButNotByAFailure) {
  PlayedGame game;
  game.Open(PathOf({WithoutRings(Stack(1)), StillRing(Stack(9))}), "coins=100");
  game.driver.Wait(0.5f);
  game.Hold(0.04f);
  // Armed when the last tile is already being shot, the kaboom is used up on the coin.
  game.Play("tap BtnKaboom\nplay stage\nexpect kaboom 2\nwait 2\ntap BtnNoThanks\nplay shots 0");

  game.Hold(0.04f);
  // Here the failure comes first: the stock stays at 2, and after the continue the kaboom is no
  // longer armed.
  game.Play("tap BtnKaboom\nuntil page UIGameOver\nwait 1\ntap BtnContinueWithCoins\nplay shots 0\nexpect kaboom 2");
  EXPECT_FALSE(InGameHandler::Get().IsKaboomArmed());

  game.Play("tap BtnKaboom");
  game.Hold(0.04f);
  // Leaving with a kaboom armed spends it, from 2 to 1, and the lower number must reach the server
  // as well.
  InGameHandler::Get().GoToMainMenu();
  game.Arrive();
  game.Play("expect kaboom 1\nexpect server.kaboom 1");
}

TEST(Firing, ABallLostUnderABobbingTowerCostsNothing) {
  for (const TowerType kind : {TowerType::TOWER7, TowerType::TOWER2}) {
    SubLevels subLevel = Bobbing(WithoutRings(Stack(6, 3)));
    subLevel.tower_type = kind;
    PlayedGame game;
    game.Open(PathOf({subLevel}));
    const std::string queue = Digits(game.Pool().tempBallsMaterialList);
    const Object& tower = game.CurrentBase().GetObject().At("TowerHandler/SingleTower");
    // Fires while the tower is high enough for the ball to pass beneath it. Both the tile count
    // and the colour queue must then be as before the shot.
    game.driver.WaitUntil([&] { return tower.LocalPosition().y > 0.6f; }, "the tower to rise");
    game.Hold(0.1f);
    game.Play("wait 1\nexpect tiles 6");
    EXPECT_EQ(Digits(game.Pool().tempBallsMaterialList), queue);
  }
}

TEST(Effects, SplashesComeFromAPoolOfTenInTurnAndAreHiddenWithTheLevel) {
  PlayedGame game;
  game.Open(PathOf({Stack(4)}));
  WaterEffect& sea = *InGameHandler::Get().waterEffect;
  Ball& ball = *game.Pool().Balls().front();
  const auto splashAt = [&](float x) {
    // The ball's x serves as a label: each splash appears where the ball was, so its position
    // tells which call placed it.
    ball.GetObject().SetPosition({x, 0, 0});
    sea.OnBallOutSide(ball);
  };
  // Twelve splashes for ten places: numbers 10 and 11 take over places 0 and 1, the oldest.
  for (int splash = 0; splash < 12; ++splash) splashAt(static_cast<float>(splash));
  const std::vector<ParticleSystem*> pool = sea.GetObject().GetAllInChildren<ParticleSystem>();
  std::vector<float> places;
  for (const ParticleSystem* splash : pool) places.push_back(splash->GetObject().Position().x);
  EXPECT_THAT(places, testing::ElementsAre(10, 11, 2, 3, 4, 5, 6, 7, 8, 9));

  InGameHandler::Get().ResetGameEVS(false);
  InGameHandler::Get().ResetGameEVS(true);
  splashAt(20);
  std::string shown;
  for (const ParticleSystem* splash : pool) shown += splash->GetObject().IsActive() ? '#' : '.';
  // The reset hides the whole pool but does not restart the turn, so the thirteenth splash uses
  // place 2.
  EXPECT_EQ(shown, "..#.......");
}

TEST(Level, APathBasesDiscIsWidenedForItsColoursAndOtherCountsLeaveItAsItIs) {
  PlayedGame game;
  game.Open(PathOf({Stack(2), Stack(2)}));
  const Base& base = *InGameHandler::Get().baseHandler->baseList.at(1);
  const Object& disc = base.baseObject->GetObject();
  // The order of this list matters. Counts 1 and 6 do not set a width, so each has to show the one
  // left by the entry before it: 1.1 after three colours and 1.0 after two.
  for (const auto& [colors, width] : {std::pair(3, 1.1f), {1, 1.1f}, {2, 1.0f}, {6, 1.0f}, {4, 1.2f}, {5, 1.2f}}) {
    base.WidenDisc(colors);
    EXPECT_EQ(disc.LocalScale(), Vec3(width, 1, width)) << colors << " colours";
  }
}

TEST(Level, OneOfNoNatureStandsOnTheSeasLayoutsButIsDressedAsTheDesert) {
  struct Case {
    NatureType nature;
    int layout;
    bool isDesert;
  };
  for (const Case& test :
       {Case{NatureType::Water, 0, false}, Case{NatureType::Desert, 3, true}, Case{NatureType::None, 0, true}}) {
    SCOPED_TRACE(fmt::format("nature {}", static_cast<int>(test.nature)));
    PlayedGame game;
    game.Prepare(PathOf({Stack(4)}));
    // Levels are numbered from 1 and the list from 0.
    game.Fsm().menuMapLevelList.at(PlayedGame::kLevel - 1).m_nature = test.nature;
    game.Enter();
    game.Play("play shots 0");
    const Base& base = *InGameHandler::Get().baseHandler->baseList.at(0);
    EXPECT_EQ(InGameHandler::Get().gameMapManager->mapNo, test.layout);
    EXPECT_EQ(base.groundDesert->IsActive(), test.isDesert);
    // The two grounds exclude each other: water is active exactly when the desert dress is not
    // expected.
    EXPECT_NE(base.groundWater->IsActive(), test.isDesert);
    EXPECT_EQ(base.baseObject->GetMaterial(), GameManager::instance->circleLevelMat.at(test.isDesert ? 0 : 1));
  }
}

TEST(Score, TheTimeBonusIsAddedAndTheLatestResultKept) {
  struct Case {
    float seconds;
    int bonus;
    int total;
  };
  PlayedGame game;
  game.StartAs();
  // The bonus is 10000 divided by the seconds, rounded down: 7 seconds give 1428, and with the
  // score of 150 a total of 1578. Zero seconds give no bonus and a total of 0, while the stored
  // score is still 150.
  for (const Case& test : {Case{30, 333, 483}, Case{1, 10000, 10150}, Case{7, 1428, 1578}, Case{0, 0, 0}}) {
    game.Score().currentScore = 150;
    game.Score().totalTime = test.seconds;
    game.Score().CalculateTotalScore(false);
    EXPECT_EQ(PlayerDataHandler::playerData.currTotalScore, test.total);
    // The same level is stored four times, yet the list must hold one entry, the latest.
    EXPECT_EQ(UtilityPlayerPrefs::AllScoreDataJson.Get(),
              fmt::format(R"({{"m_ScoreData":[{{"m_LevelNo":1,"m_TimeBonus":{},"m_Score":150,"m_TotalTime":{}}}]}})",
                          test.bonus, test.seconds));
  }
}

TEST(Level, UntilThePlayerHasLearntToAimAStackBeginsWithTwoMoreTilesOfTheFirstColour) {
  struct Case {
    int tiles;
    int colors;
    bool hasLearnt;
    const char* queue;
  };
  // The length of the queue does not change: ten tiles of four colours run 0123012301 for a player
  // who has learnt, and 0001012301 for one who has not.
  for (const Case& test : {Case{9, 3, false, "000012012"}, Case{6, 2, false, "000101"},
                           Case{10, 4, false, "0001012301"}, Case{10, 4, true, "0123012301"}}) {
    PlayedGame game;
    game.Prepare(PathOf({WithoutRings(Stack(test.tiles, test.colors))}));
    // Has to be set before Enter, because the queue is built with the level.
    game.Fsm().fTUEStatus.ballHitFTUE = test.hasLearnt;
    game.Enter();
    game.Play("play shots 0");
    EXPECT_EQ(Digits(game.Pool().tempBallsMaterialList), test.queue);
  }
}

TEST(Level, AWinIsScoredAndSentAndCanBeReplayedInPlace) {
  PlayedGame game;
  game.Open(PathOf({Stack(3), WithoutRings(Stack(2))}), "coins=100");
  game.Play("play level\nwait 1\nexpect score 50\nexpect server.coins 120");
  const ScoreData result = *game.Score().m_AllScoreData.GetScoreData(PlayedGame::kLevel);
  // Five tiles at ten points, plus the time bonus worked out from the stored time.
  EXPECT_EQ(game.Fsm().GetLevelScore("G_L3"), 50 + 10000 / result.m_TotalTime);

  game.Play(
      "tap BtnRetry\nplay shots 0\nexpect level 3\nexpect subLevel 0\nexpect tiles 3\nexpect score 0\nplay level");
}

TEST(Level, BadContentIsNamed) {
  using Edit = void (*)(SubLevels&);
  const std::pair<Edit, const char*> cases[] = {
      {[](SubLevels& sub) { sub.tower_type = TowerType::TOWER5; }, "no tower of kind 5"},
      {[](SubLevels& sub) { sub.no_of_tiles = 0; }, "cannot have 0 tiles"},
      {[](SubLevels& sub) { sub.tower_type = TowerType::TOWER4; }, "cannot have 4 tiles"},
      {[](SubLevels& sub) { sub.tower_type = TowerType::TOWER8; }, "must bob"},
      {[](SubLevels& sub) { sub.tower_type = TowerType::TOWER3, sub.tower_rotation_speed = 0; }, "must spin"},
      {[](SubLevels& sub) { sub.total_no_shape = TileType{7}; }, "tile shape 7"},
      {[](SubLevels& sub) { sub.no_of_colors = 6; }, "6 colours"},
      {[](SubLevels& sub) { sub.ring_partition = 7; }, "ring layout 7"},
      {[](SubLevels& sub) { sub.no_of_colors = 4, sub.ring_partition = 3; }, "fewer segments"},
      {[](SubLevels& sub) { sub.s_col = true; }, "one colour for each tile"},
      {[](SubLevels& sub) {
         sub.s_col = true, sub.colors = {0, 0, 0, 5};
       },
       "outside the palette"},
      {[](SubLevels& sub) {
         sub.s_col = true, sub.colors = {0, 1, 2, 2};
       },
       "3 colours, not 2"},
  };
  for (const auto& [edit, fault] : cases) {
    // The edit goes to the last of two sub-levels, so the message must name sub-level 2, counted
    // from 1, and not merely the fault.
    Level level = PathOf({Stack(4), Stack(4)});
    edit(level.subLevels.back());
    EXPECT_THAT(CheckLevel(level).Error(), AllOf(HasSubstr("sub-level 2"), HasSubstr(fault)));
  }
  // Kind 8 is tried just outside its range, with 3 and 31 tiles, and then at both ends and inside
  // it.
  for (const int tiles : {3, 31}) {
    EXPECT_THAT(CheckLevel(PathOf({TowerOf(8, tiles)})).Error(), HasSubstr(fmt::format("cannot have {} tiles", tiles)));
  }
  for (const int tiles : {4, 10, 30}) EXPECT_TRUE(CheckLevel(PathOf({TowerOf(8, tiles)})));
  EXPECT_FALSE(CheckLevel(PathOf(std::vector(8, Stack(4)))));
  EXPECT_FALSE(CheckTutorial(PathOf({WithoutRings(Stack(4))}), 0));
}

TEST(Level, OneThatCannotBeBuiltIsRefusedAndTheMenuReturns) {
  using Edit = void (*)(Level&);
  const std::pair<Edit, const char*> cases[] = {
      {[](Level& level) { level.subLevels.back().tower_type = TowerType::TOWER5; }, "no tower of kind 5"},
      {[](Level& level) { level.subLevels.back().no_of_tiles = 7; }, "kind 3 cannot have 7 tiles"},
      {[](Level& level) { level.mapNo = 40; }, "there is no scenery layout"},
  };
  for (const auto& [edit, fault] : cases) {
    std::string log;
    // The callback holds a reference to this pass's log, so the redirect has to be lifted again
    // before the string goes out of scope.
    Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
    Level level = PathOf({Stack(4), TowerOf(3, 4)});
    edit(level);
    PlayedGame game;
    game.Load(level);
    // Loading does not report the refusal to the caller. The test runs a frame, waits to arrive,
    // and then finds the reason in the log.
    game.driver.RunFrame();
    game.Arrive();
    Log::Redirect({});
    EXPECT_THAT(log, AllOf(HasSubstr("Level 3 cannot be played"), HasSubstr(fault)));
    EXPECT_FALSE(GameConstants::isIngame);
  }
}

}  // namespace
}  // namespace orbitra
