/*
 * Plays short levels and checks the pages around them: the HUD with its timer and power-ups, the
 * pause, the rewards, the game-over and win pages and the rating dialog. Scripts given to Play tap
 * buttons and let time pass, while the tests read widgets from the page objects and count events
 * with listeners. Tuning and server rules are changed through references into the running game, so
 * each change has to come before the step that reads it. Tests that compare layouts or settings
 * build a new PlayedGame for each pass, so that nothing carries over.
 */
#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "core/data/PlayerData.h"
#include "drive/Screen.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/services/Services.h"
#include "platform/ui/Widgets.h"
#include "play/PlayFixture.h"
#include "play/balls/Ball.h"
#include "play/levels/LevelController.h"
#include "screens/hud/UIGame.h"
#include "screens/menu/UIPopupsHandler.h"
#include "screens/results/UIGameOver.h"
#include "screens/results/UIWinGame.h"

namespace orbitra {
namespace {

using testing::StartsWith;

// Inherits the played game, so tests call Play, Open and Fsm directly, and each test gets a game
// of its own.
class GamePagesTest : public testing::Test, protected PlayedGame {
 protected:
  // The second stack keeps the level going when the first is cleared, so a test can look at the
  // time between stages.
  void StartLevel(const std::string& holdings = "") { Open(PathOf({Stack(5), Stack(2)}), holdings); }

  static bool IsOn(EUIPageId page) { return CUIManager::Instance().IsPageOn(page); }
  static Object& Page(EUIPageId page) { return CUIManager::Instance().GetPageByID(page)->GetObject(); }
  static std::string TextOn(EUIPageId page, std::string_view path) { return Page(page).At<Text>(path).GetText(); }
  // Reads the label as a whole number, so the timer must already show digits; std::stoi throws on
  // other text.
  static int SecondsShown() { return std::stoi(TextOn(EUIPageId::UIGame, "TopBar/Time/bg/TxtTime")); }
  // The cast to a reference throws std::bad_cast if the game runs on another audio device, so a
  // wrong setup shows at once.
  static const SilentAudioDevice& Audio() { return dynamic_cast<SilentAudioDevice&>(*Services::Get().audio); }
  // Returns the live settings by reference; what a test writes here is what the game reads next.
  static GeneralSettings& Rules() { return Fsm().m_ServerConfigData.generalSettings; }

  CallbackOwner owner;
};

TEST_F(GamePagesTest, TheTimerCountsTheBackgroundButNotThePausePage) {
  StartLevel();
  // The timer runs for 0.3 and 2.5 seconds, so it stands at 2.8 and shows 2. The 20 seconds of
  // pause are left out.
  Play("wait 0.3\ntap BtnPause\nwait 20\ntap BtnContinue\nwait 2.5");
  EXPECT_EQ(SecondsShown(), 2) << "a pause within the first second must not leave the timer off";
  Play("background\nclock +90\nforeground");
  EXPECT_EQ(SecondsShown(), 92);
  // Only whole seconds away count: the timer stood at 92.8.
  Play("background\nclock +30.9\nforeground");
  // 92.8 and 30 whole seconds make 122.8. Counting the full 30.9 would give 123.7 and show 123.
  EXPECT_EQ(SecondsShown(), 122);
}

/// A phone gives a game in the background no frames: the level stands still and silent, and on return the time away
/// counts once, as much as the same time spent waiting.
TEST(LevelTime, TheBackgroundCountsAsMuchAsWaiting) {
  std::vector<float> levelSeconds;
  for (const bool isAway : {false, true}) {
    SCOPED_TRACE(isAway ? "away" : "waiting");
    PlayedGame game;
    game.Open(PathOf({Stack(5), Stack(2)}));
    const auto& music = dynamic_cast<SilentAudioDevice&>(*Services::Get().audio);
    if (isAway) {
      game.Play("background");
      // The engine's clock is noted after the game has gone to the background, and must not move
      // during the 25 seconds that follow.
      const double playSeconds = Engine::Get().Time();
      game.Play("wait 25");
      EXPECT_EQ(Engine::Get().Time(), playSeconds);
      EXPECT_EQ(music.VolumeOf("music_game"), 0);
      game.Play("foreground");
    } else {
      game.Play("wait 25");
    }
    EXPECT_EQ(music.VolumeOf("music_game"), 1);
    game.Play("play level");
    levelSeconds.push_back(PlayedGame::Score().totalTime);
  }
  // The waiting pass comes first, so front is the yardstick. Time away that was dropped or counted
  // twice would put the other pass about 25 seconds off, far beyond the one second allowed.
  EXPECT_GE(levelSeconds.front(), 25);
  EXPECT_NEAR(levelSeconds.back(), levelSeconds.front(), 1);
}

TEST_F(GamePagesTest, OnlyTheFirstClearOfAStageOfTheReachedLevelPaysItsOwnReward) {
  // All stages start with the reward of 10 that Stack sets. The first two get amounts of their
  // own, so the coin total tells which reward was paid.
  std::vector<SubLevels> stages(3, Stack(2));
  stages[0].rewardAmount = 25;
  stages[1].rewardAmount = 40;
  Open(PathOf(stages), "coins=0");
  const auto stagePays = [&](int coinsAfter) {
    // This is what a stage pays when it was cleared before, small enough not to be taken for a
    // stage's own reward.
    Rules().Completed_SubLevel_Coins = 5;
    Play("play stage\ntap BtnNoThanks\nuntil page UIGame\nexpect coins " + std::to_string(coinsAfter));
  };
  stagePays(25);
  // Leaving after one stage keeps level 3 as the reached level, so playing it again meets a first
  // stage already paid for.
  Play("to menu\nexpect reached 3\ntap BtnPlay");
  // The replayed first stage pays 5 and brings the total to 30; the second stage, cleared for the
  // first time, pays its own 40 and makes it 70.
  stagePays(25 + 5);
  stagePays(25 + 5 + 40);
}

TEST_F(GamePagesTest, ASubLevelThatStartsDuringAPauseHasItsTimerAndPowerUps) {
  StartLevel("slowtime=1");
  // The pause is opened as soon as the reward page closes, and its 15 seconds let the next sub
  // level start underneath.
  Play("play stage\ntap BtnNoThanks\ntap BtnPause\nwait 15\ntap BtnContinue");
  const int seconds = SecondsShown();
  Play("tap BtnSlowRing\nexpect slowtime 0\nwait 3.1");
  // Slow time is running here, yet the timer must gain its full three seconds.
  EXPECT_EQ(SecondsShown(), seconds + 3);
}

TEST_F(GamePagesTest, HidingTheHudLiftsTheFingerAndStillSpendsAKaboomInFlight) {
  StartLevel("kaboom=2");
  int releases = 0;
  UIGame::OnClickUp.Add(&owner, [&] { ++releases; });
  // After 0.04 seconds the kaboom is on its way, but the count still says 2, because it drops only
  // when the ball is spent.
  Play("tap BtnKaboom\npress 0.5 0.5\nwait 0.04\nexpect kaboom 2");
  // The state is changed directly because the finger is still down and can't tap the pause button.
  // Hiding the HUD must report the finger as lifted exactly once, or the game would go on as if it
  // were held.
  Fsm().ChangeToGamePauseState();
  EXPECT_EQ(releases, 1);
  // The ball is spent during the pause, so the count falls to 1 before the page closes. The script
  // lifts its own finger only afterwards.
  Play("wait 2\nexpect kaboom 1\nrelease\ntap BtnContinue");
  EXPECT_EQ(TextOn(EUIPageId::UIGame, "Powerup/BtnKaboom/TxtPUBG/Text"), "1");
  // The sound of the armed kaboom must have ended with the ball, while the music is back at full
  // volume.
  EXPECT_EQ(Audio().VolumeOf("bomb_equip"), 0);
  EXPECT_EQ(Audio().VolumeOf("music_game"), 1);
}

TEST_F(GamePagesTest, ThePauseIsRefusedWhileTheGiftBoxOpens) {
  StartLevel();
  bool isPaused = false;
  // The coin event comes while the gift box opens, the moment to test. Raising onClick directly
  // presses the button even if a tap couldn't reach it, and the answer is noted at once, before
  // another page can hide it.
  PlayBase::OnCollectCoin.Add(&owner, [&] {
    Page(EUIPageId::UIGame).At<Button>("TopBar/BtnPause").onClick.Raise();
    isPaused = IsOn(EUIPageId::UIPause);
  });
  // The reward page would end a pause by itself; the pause page must not have come up at all.
  Play("play stage\nexpect state GAME_STATE\nexpect pages UISublevelCompleted");
  EXPECT_FALSE(isPaused);
  // Once the reward page is closed the same button works again, so the refusal lasts no longer
  // than the gift box.
  Play("tap BtnNoThanks\ntap BtnPause\nexpect state PAUSE_STATE");
}

TEST_F(GamePagesTest, ACoinWonDuringAPauseEndsThePause) {
  StartLevel();
  // Goes straight to the pause state and so passes by the button that refuses it. The reward page
  // must then take over and lead back to play, not to a pause left standing.
  PlayBase::OnCollectCoin.Add(&owner, [] { Fsm().ChangeToGamePauseState(); });
  Play("play stage\nexpect pages UISublevelCompleted\ntap BtnNoThanks\nexpect state GAME_STATE\nexpect pages UIGame");
}

// Uses both slow times: the first runs out by itself, the second is cut short by a pause. Each
// ending must raise the stop event once.
TEST_F(GamePagesTest, SlowTimeEndsByItselfOrWithThePause) {
  StartLevel("slowtime=2");
  int stops = 0;
  UIGame::OnSlowTimerStop.Add(&owner, [&] { ++stops; });
  const Object& button = Page(EUIPageId::UIGame).At("Powerup/BtnSlowRing");
  // While it runs, the countdown takes the place of the button's picture, and the count shows what is left.
  const auto expectRunning = [&](bool isRunning) {
    EXPECT_EQ(button.At("Icon").IsShown(), !isRunning);
    EXPECT_EQ(button.At("ImgFill").IsShown(), isRunning);
    EXPECT_TRUE(button.At("TxtSTBG").IsShown());
  };
  // Slow time lasts 15 seconds: it still runs at 14.8 and is over after another 0.4. The button
  // can't be tapped meanwhile, so a second one can't be wasted.
  Play("tap BtnSlowRing\nwait 14.8");
  EXPECT_FALSE(drive::CanTap("BtnSlowRing"));
  EXPECT_EQ(stops, 0);
  expectRunning(true);
  EXPECT_EQ(button.At<Text>("TxtSTBG/Text").GetText(), "1");
  Play("wait 0.4");
  expectRunning(false);
  Play("tap BtnSlowRing\ntap BtnPause");
  // One stop came from the end of the countdown and one from the pause, which must also silence
  // the slow-time sound.
  EXPECT_EQ(stops, 2);
  EXPECT_EQ(Audio().VolumeOf("slow_time"), 0);
}

TEST_F(GamePagesTest, TheLessonsKaboomIsFreeForAPlayerWhoHasNone) {
  StartAs("level=1 kaboom=0");
  // An empty status makes the lessons count as not yet given, so they come up during this level.
  Fsm().fTUEStatus = {};
  // A lesson that charged for its kaboom would bring the count below zero, here or on the server.
  // The two seconds give the server's copy time to follow.
  Play("to menu\ntap BtnPlay\nplay level\nexpect kaboom 0\nwait 2\nexpect server.kaboom 0");
  EXPECT_TRUE(Fsm().fTUEStatus.powerUpsKaboomFTUE);
  EXPECT_FALSE(IsOn(EUIPageId::FTUE_PAGE));
}

TEST_F(GamePagesTest, AnAimingLessonThatTakesTheLastTileLeavesNoKaboomLessonBehind) {
  StartAs("level=" + std::to_string(kLevel));
  // Written after StartAs and before LoadGameScene, as are the status and the tuning below, so
  // that the scene is built from them.
  Fsm().m_AllLevelData.AllLevel.at(kLevel - 1) = PathOf({Stack(4), Stack(2)});
  Fsm().fTUEStatus = {};
  CGameData& tuning = Fsm().m_ALLGameData;
  // Places the aiming lesson in the first sub level of level 3 and lets it last four hits, exactly
  // the number of tiles in the first stack.
  tuning.TLevel = kLevel;
  tuning.TSubLevel = 1;
  tuning.fTUEBallHitCounterLength = 4;
  Fsm().LoadGameScene();
  driver.RunFrame();
  // The fourth aimed ball ends the first lesson and the tiles together; plain balls must still open the gift box.
  Play("play stage\nexpect kaboom 3\nexpect subLevel 0");
  // The kaboom lesson is marked as given although no kaboom was used, so it can't come up later
  // over a stage without tiles.
  EXPECT_TRUE(Fsm().fTUEStatus.powerUpsKaboomFTUE);
  EXPECT_FALSE(IsOn(EUIPageId::FTUE_PAGE));
}

TEST_F(GamePagesTest, TheWinPageNamesTheWonLevelAfterTheRatingDialog) {
  Open(PathOf({Stack(2)}));
  // The dialog is due when the number divides the level, and 3 divides 3.
  Rules().Rateus_Devide_By_LevelNo = kLevel;
  Play("play stage\ntap BtnNoThanks\nuntil page UIRateUs\nwait 2");
  // While the dialog covers the page the score must still read 0, so that the player doesn't miss
  // the count-up. It starts once the dialog is closed, and 1.2 seconds are enough for it to
  // finish.
  EXPECT_EQ(TextOn(EUIPageId::UIWinGame, "Score/TxtCurrScore"), "0");
  Play("tap UIRateUs/BG/BtnClose\nwait 1.2");
  // The page must name the level just won, not the one that comes next.
  EXPECT_EQ(TextOn(EUIPageId::UIWinGame, "Banner/Level/TxtLevelNo"), std::to_string(kLevel));
  EXPECT_EQ(TextOn(EUIPageId::UIWinGame, "Score/TxtCurrScore"),
            std::to_string(PlayerDataHandler::playerData.currTotalScore));
  EXPECT_TRUE(Page(EUIPageId::UIWinGame).At("FireworksLeft").IsShown());
}

TEST_F(GamePagesTest, TheFireworksWaitForTheEndOfTheCountUpThroughAPauseOfTheApp) {
  Open(PathOf({Stack(2)}));
  // Zero turns the rating dialog off, so the win page starts counting without waiting for it.
  Rules().Rateus_Devide_By_LevelNo = 0;
  Play("play stage\ntap BtnNoThanks\nuntil page UIWinGame");
  const Object& page = Page(EUIPageId::UIWinGame);
  const int total = PlayerDataHandler::playerData.currTotalScore;
  // With a total of zero no shown score could be below it, and the checks for a running count
  // would mean nothing.
  ASSERT_GT(total, 0);
  // Ties the two together: while the number is short of the total both fireworks stay hidden, and
  // once it is reached both show.
  const auto expectCounting = [&](bool isCounting) {
    const int shown = std::stoi(TextOn(EUIPageId::UIWinGame, "Score/TxtCurrScore"));
    EXPECT_EQ(shown < total, isCounting) << shown;
    EXPECT_EQ(page.At("FireworksLeft").IsShown(), !isCounting);
    EXPECT_EQ(page.At("FireworksRight").IsShown(), !isCounting);
  };
  // The time away counts for nothing: the count goes on where it stood.
  Play("wait 0.4\nbackground\nclock +30\nforeground");
  expectCounting(true);
  // Together with the 0.4 seconds before the app went away this makes 0.9, still within the count.
  // The last 0.2 bring it to 1.1 and past the end, so the count takes about a second.
  Play("wait 0.5");
  expectCounting(true);
  Play("wait 0.2");
  expectCounting(false);
}

TEST_F(GamePagesTest, AnArmedKaboomDimsItsButtonAndIsCountedOffOnlyWhenItsBallIsSpent) {
  StartLevel("kaboom=1");
  GameConstants::propKaboom = 0;
  UIGame::Find()->DisplayKaboom();
  const Object& button = Page(EUIPageId::UIGame).At("Powerup/BtnKaboom");
  // The count is visible in each state; what changes is its number, the video icon and how
  // strongly the picture is drawn.
  const auto expectButton = [&](bool isOffer, const std::string& count, float alpha) {
    EXPECT_EQ(button.At("VIdeoIcon").IsShown(), isOffer);
    EXPECT_TRUE(button.At("TxtPUBG").IsShown());
    EXPECT_EQ(button.At<Text>("TxtPUBG/Text").GetText(), count);
    EXPECT_EQ(button.At<Widget>("Icon").Alpha(), alpha);
  };
  Play("tap BtnKaboom");
  // Arming takes nothing yet: the count stays at 1 while the picture goes to half strength and the
  // button stops taking taps.
  expectButton(false, "1", 0.5f);
  EXPECT_FALSE(drive::CanTap("BtnKaboom"));
  // Spent, the last one gives way to the offer of a video for each grant left.
  Play("press 0.5 0.5\nwait 0.04\nrelease\nwait 2\nexpect kaboom 0");
  // No video has been watched, so the number beside the video icon is the full allowance from the
  // rules.
  expectButton(true, std::to_string(Rules().Rv_Powerup_Max_Count), 1);
  EXPECT_TRUE(drive::CanTap("BtnKaboom"));
}

TEST_F(GamePagesTest, TheMarkerColumnRisesWithTheCountOfSubLevels) {
  StartLevel();
  UIGame& hud = *UIGame::Find();
  const Object& column = Page(EUIPageId::UIGame).At("Level/GridParent");
  // Counts by name and by active state, since the column keeps its unused markers as inactive
  // children and may have others besides.
  const auto markersShown = [&] {
    return std::ranges::count_if(column.Children(), [](const Object* child) {
      return child->Name().starts_with("Marker") && child->IsActive();
    });
  };
  // Two and ten are beyond the table, and leave the column where the count before put it.
  for (const auto& [count, y] : {std::pair(3, 0.0f),
                                 {9, -210.0f},
                                 {2, -210.0f},
                                 {4, -10.0f},
                                 {5, -50.0f},
                                 {10, -50.0f},
                                 {6, -90.0f},
                                 {7, -130.0f},
                                 {8, -170.0f}}) {
    // From four on, each further sub level moves the column by 40: 4 gives -10, 5 gives -50, 9
    // gives -210. The order of the cases matters, as 2 must keep the -210 of 9 and 10 the -50 of
    // 5.
    hud.SetSubLevel(count);
    EXPECT_EQ(column.Require<Widget>().AnchoredPosition().y, y) << count;
    // The column has nine markers to show, so a count of ten still lights nine.
    EXPECT_EQ(markersShown(), std::min(count, 9)) << count;
  }
}

TEST(Hud, ANearMissIsToldOnAPathAndOnAnIslandAtRestButNotWhileItTurns) {
  for (const bool isIsland : {false, true}) {
    SCOPED_TRACE(isIsland ? "island" : "path");
    PlayedGame game;
    game.Open(isIsland ? IslandOf({Stack(2), Stack(2)}) : PathOf({Stack(5), Stack(2)}));
    Game::Fsm().m_ALLGameData.nearMiss = 3;
    const Text& text = UIGame::Find()->GetObject().At<Text>("Aimation/TxtAnimation");
    // Raised without a shot, so the message depends only on the state of the level. The number it
    // tells is the one set just above.
    Ball::OnNearMiss.Raise();
    EXPECT_TRUE(text.GetObject().IsShown());
    EXPECT_EQ(text.GetText(), "Near Miss 3");
    game.driver.Wait(2.1f);
    EXPECT_FALSE(text.GetObject().IsShown());
    if (!isIsland) continue;
    // An island turns by itself after its waiting time, so no shot is needed to get there.
    game.driver.WaitUntil([] { return InGameHandler::Get().Controller().IsTurning(); }, "a turn");
    Ball::OnNearMiss.Raise();
    EXPECT_FALSE(text.GetObject().IsShown());
  }
}

// Goes through holdings, the video setting and the videos left. Where a kaboom is owned the label
// counts kabooms; otherwise it counts videos if the setting is 1, and shows a dimmed 0 if it is
// not.
TEST(Hud, APowerUpWithNoneLeftOffersVideosOnlyWhileTheyAreOnAndLeft) {
  struct Case {
    int owned;
    // A number and not a flag: 0 is off, 1 shows the offer on the button, and 2 keeps the button
    // plain but still lets a tap start a video.
    int isOn;
    int videos;
    bool showsVideo;
    std::string count;
    bool isDimmed;
  };
  for (const Case& shown : {Case{2, 1, 3, false, "2", false},
                            {0, 1, 3, true, "3", false},
                            {0, 1, 0, true, "0", true},
                            {0, 2, 3, false, "0", true},
                            {0, 0, 3, false, "0", true}}) {
    SCOPED_TRACE(fmt::format("{} owned, videos {} and {} left", shown.owned, shown.isOn, shown.videos));
    PlayedGame game;
    game.StartAs(fmt::format("level={} kaboom={}", PlayedGame::kLevel, shown.owned));
    // Rules and level are changed between StartAs and LoadGameScene, so the HUD is built with
    // them.
    GeneralSettings& rules = Game::Fsm().m_ServerConfigData.generalSettings;
    rules.Rv_Powerup_On_Off = shown.isOn;
    rules.Rv_Powerup_Max_Count = shown.videos;
    Game::Fsm().m_AllLevelData.AllLevel.at(PlayedGame::kLevel - 1) = PathOf({Stack(5), Stack(2)});
    Game::Fsm().LoadGameScene();
    game.Play("play shots 0");
    GameConstants::propKaboom = 0;
    UIGame::Find()->DisplayKaboom();

    const Object& button = UIGame::Find()->GetObject().At("Powerup/BtnKaboom");
    EXPECT_EQ(button.At("VIdeoIcon").IsActive(), shown.showsVideo);
    EXPECT_EQ(button.At<Text>("TxtPUBG/Text").GetText(), shown.count);
    EXPECT_EQ(button.At<Widget>("Icon").Alpha(), shown.isDimmed ? 0.5f : 1);
    // Any setting but off offers a video while some are left, even where the button does not show it.
    game.Play("tap BtnKaboom");
    // The fourth case is the odd one: the button shows a dimmed 0 without the video icon, yet a
    // tap brings up a video.
    EXPECT_EQ(game.script.CurrentStatus()["ad"] == "video", shown.owned == 0 && shown.isOn != 0 && shown.videos > 0);
  }
}

TEST(Hud, APowerUpIsTakenFromTheLevelsRecordOnlineAndFromTheOfflineRecordOffline) {
  for (const bool isOnline : {true, false}) {
    SCOPED_TRACE(isOnline ? "online" : "offline");
    PlayedGame game;
    game.Open(PathOf({Stack(5), Stack(2)}), "kaboom=2 slowtime=2");
    GameConstants::propKaboom = GameConstants::propSlowTime = 0;
    // The connection goes only after the level has opened, so both passes start alike and differ
    // just in where the use is recorded.
    if (!isOnline) game.Play("network off");
    game.Play(
        "tap BtnSlowRing\ntap BtnKaboom\npress 0.5 0.5\nwait 0.04\nrelease\nwait 2\nexpect kaboom 1\nexpect slowtime "
        "1");
    const UserDataHnadler& store = Game::Store();
    // The records hold changes, not holdings: one use is -1. Exactly one of the two may carry it,
    // or the same power-up would be taken off twice.
    EXPECT_EQ(store.m_InGameData.m_Kaboom, isOnline ? -1 : 0);
    EXPECT_EQ(store.m_InGameData.m_SlowTime, isOnline ? -1 : 0);
    EXPECT_EQ(store.offLineData.kaboom, isOnline ? 0 : -1);
    EXPECT_EQ(store.offLineData.slowtime, isOnline ? 0 : -1);
  }
}

TEST(Hud, TheDebugSkipShowsFromEachSubLevelsStartUntilTheHudHidesAndWinsAnIsland) {
  for (const bool isIsland : {false, true}) {
    SCOPED_TRACE(isIsland ? "island" : "path");
    PlayedGame game;
    game.StartAs(fmt::format("level={}", PlayedGame::kLevel));
    // Set before the scene loads, so the HUD already knows of the debug build when the first sub
    // level starts.
    Game::Fsm().m_DebugBuild = true;
    Game::Fsm().m_AllLevelData.AllLevel.at(PlayedGame::kLevel - 1) =
        isIsland ? IslandOf({Stack(2), Stack(2)}) : PathOf({Stack(5), Stack(2)});
    Game::Fsm().LoadGameScene();
    game.Play("play shots 0");
    EXPECT_TRUE(drive::CanTap("BtnSkip"));
    if (isIsland) {
      // One tap wins the island although both of its stacks still stand, and the game moves on to
      // level 4.
      game.Play("tap BtnSkip\nuntil page UIWinGame\nexpect level " + std::to_string(PlayedGame::kLevel + 1));
      continue;
    }
    // The pause hides the HUD and the skip button with it. Continuing doesn't bring it back; the
    // next sub level does.
    game.Play("tap BtnPause\ntap BtnContinue");
    EXPECT_FALSE(drive::CanTap("BtnSkip"));
    game.Play("play stage\ntap BtnNoThanks\nplay shots 0");
    EXPECT_TRUE(drive::CanTap("BtnSkip"));
  }
}

TEST_F(GamePagesTest, AContinuePastTheEndOfThePriceTableIsFree) {
  Open(PathOf({Stack(5), Stack(2)}));
  auto& page = *CUIManager::Instance().GetPage<UIGameOver>(EUIPageId::UIGameOver);
  // The sub level, counted from 0, is the index: 0 costs 10 and 2 costs 30, while 3 and 7 lie past
  // the end and cost nothing.
  Rules().SubLevelRetryCoin = {10, 20, 30};
  for (const auto& [subLevel, price] : {std::pair(0, 10), {2, 30}, {3, 0}, {7, 0}}) {
    GameConstants::currSubLevel = subLevel;
    EXPECT_EQ(page.GetRequiredCoin(), price) << subLevel;
  }
  // A table that the server leaves empty keeps the one seen before.
  Rules().SubLevelRetryCoin.clear();
  GameConstants::currSubLevel = 1;
  // The rules are empty now, yet sub level 1 still costs 20 from the earlier table. Without that
  // copy it would count as past the end and be free.
  EXPECT_EQ(page.GetRequiredCoin(), 20);
}

TEST(GameOverPage, OnlyADebugBuildCountsTheContinuesForItsProgressionMail) {
  for (const bool isDebug : {false, true}) {
    SCOPED_TRACE(isDebug ? "debug" : "release");
    PlayedGame game;
    game.Open(PathOf({Stack(5), Stack(2)}));
    // Changed after opening, so it's the continue that has to look at the flag, not the start of
    // the level.
    Game::Fsm().m_DebugBuild = isDebug;
    game.Play("play fail ring");
    game.Continue();
    EXPECT_EQ(InGameHandler::Get().progressionLevel.progressionSubLevelList.at(0).retryCount, isDebug ? 1 : 0);
  }
}

TEST(GameOverPage, AValueTypedInIsReadAsAWholeNumberOrRefused) {
  // Spaces around the number are ignored. The last input is above 2147483647, the largest 32-bit
  // int, and must be refused and not wrapped into another number.
  const std::pair<const char*, std::optional<int>> cases[] = {
      {"12", 12}, {" 7 ", 7}, {"-3", -3}, {"x", std::nullopt}, {"", std::nullopt}, {"99999999999", std::nullopt}};
  for (const auto& [input, value] : cases) EXPECT_EQ(UIGameOver::SubmitValue(input), value) << input;
}

TEST_F(GamePagesTest, EveryCoinLandsOnceAndStartsItsNextFlightAtFullSize) {
  StartLevel();
  const Object& coins = Page(EUIPageId::UIGame).At("CoinAnimationParent");
  // The second flight uses the same coin objects again, so a size or place left over from the
  // first would show there.
  for (int flight = 0; flight < 2; ++flight) {
    const int chimes = Audio().TimesPlayed("extra_point");
    UIGame::Find()->ShowCoinAnimation();
    // Checked right after the start, before a frame has moved or shrunk the coin.
    EXPECT_EQ(coins.Child(0).LocalScale(), Vec3(1));
    driver.Wait(2);
    // One chime for each coin: fewer would mean that a coin never landed, more that one landed
    // twice.
    EXPECT_EQ(Audio().TimesPlayed("extra_point") - chimes, coins.ChildCount());
    EXPECT_LT(glm::distance(coins.Child(0).Position(), Page(EUIPageId::UIGame).At("TopBar/UICoin/Icon").Position()),
              0.1f);
  }
}

TEST_F(GamePagesTest, TheRatingLeadsToTheStoreOrToAMail) {
  Play("account level=3\nto menu");
  // The dialog is due when the level divides evenly: 10 by 5 does, 11 by 5 does not. Zero switches
  // it off and so is never used as a divisor, while -1 divides 7 and any other level.
  for (const auto& [divisor, level, isDue] : {std::tuple{5, 10, true}, {5, 11, false}, {0, 1, false}, {-1, 7, true}}) {
    Rules().Rateus_Devide_By_LevelNo = divisor;
    GameConstants::currLevel = level;
    EXPECT_EQ(UIPopupsHandler::IsShowRateusPopup(), isDue) << divisor << " at level " << level;
  }

  CUIManager::Instance().ShowPage(EUIPageId::UIRateUs);
  // A second tap on the same star takes the choice back, so submitting asks for one. Three stars
  // then lead to a mail.
  Play("tap Star0\ntap Star0\ntap BtnSubmit\nexpect toast Please Select Star.\ntap Star2\ntap BtnSubmit");
  EXPECT_THAT(script.CurrentStatus()["opened"].get<std::string>(), StartsWith("mailto:"));
  // The loop above left -1 and level 7, a pair that was due. It's the rating just given that now
  // keeps the dialog away.
  EXPECT_FALSE(UIPopupsHandler::IsShowRateusPopup());

  CUIManager::Instance().ShowPage(EUIPageId::UIRateUs);
  // Five stars bring the thanks and close the page.
  Play("tap Star4\ntap BtnSubmit\nexpect toast Thanks for Rating.");
  EXPECT_FALSE(IsOn(EUIPageId::UIRateUs));
}

}  // namespace
}  // namespace orbitra
