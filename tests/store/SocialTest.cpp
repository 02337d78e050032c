/*
 * Plays invitations, leaderboards, the profile and the best-score page through scripts, and checks
 * what the player sees against what the backend holds. PostScore sends a score of the running
 * game's own player, while AddRival talks to the backend directly, so other players need no game
 * of their own. BoardRows then reads back the rows on screen. Many tests write counters or flags
 * into the game's shared state and then change its state by hand; the write has to come first,
 * since the page that opens works from it. Waits are measured against the scripted backend delay,
 * so their lengths belong together.
 */
#include "core/data/CGameDataManager.h"
#include "core/data/PlayerData.h"
#include "core/services/GameUIHandler.h"
#include "drive/Screen.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"
#include "screens/menu/Themes.h"
#include "store/PageFixture.h"
#include "store/social/CHighestScorePage.h"
#include "store/social/PlayerDetails.h"
#include "store/social/UISettings.h"
#include "support/BackendServer.h"

namespace orbitra {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::SizeIs;
using enum EUIPageId;

/// "rank name score" of each row that is shown.
std::vector<std::string> BoardRows() {
  std::vector<std::string> rows;
  for (const Object* row : PageObject(UILeaderboard).At("LeaderboardPanel/ScrollView/Viewport/Content").Children()) {
    // A hidden row would otherwise count as one that the player can see, and the tests for a board
    // still loading expect none.
    if (!row->IsShown()) continue;
    rows.push_back(fmt::format("{} {} {}", row->At<Text>("ImgRankBG/TxtRank").GetText(),
                               row->At<Text>("TxtUsername").GetText(), row->At<Text>("TxtProgression").GetText()));
  }
  return rows;
}

// Gives another player a name and a score without touching the running game's player. The
// account's device is named after the player, so rivals on one board need different names.
void AddRival(Game& game, const std::string& name, int level, int score) {
  drive::BackendLink& backend = *game.driver.backend;
  const std::string ticket = LogInAnotherPlayer(game, name);
  const LevelDetails result{.levelNo = level, .score = score, .totalTime = 30, .scoreDisk = score};
  // The same result goes up twice, once encrypted and once as plain JSON, so both must be made
  // from one LevelDetails.
  const TextMap arguments{{"OD", CGameDataManager::GetEncryptedScoreData(result)}, {"ScoreData", ToJson(result)}};
  EXPECT_TRUE(backend.Handle({"UpdateUserTitleDisplayName", ToJson(TextMap{{"DisplayName", name}}), ticket}));
  EXPECT_TRUE(
      backend.Handle({"ExecuteCloudScript",
                      R"({"FunctionName":"updateNewScore","FunctionParameter":)" + ToJson(arguments) + "}", ticket}));
}

TEST(Invitation, TwoPlayersOnOneServerAreBothRewardedAndSeeEachOther) {
  drive::DriverOptions options{.settings = {.contentKey = "0123456789abcdef0123456789abcdef"}};
  const BackendServer server(options.settings.contentKey);
  // The address has to be in the options before either game is built from them. The server is
  // declared before the games and so outlives them both.
  options.settings.backend.url = server.Url();

  Game ada(options);
  ada.Play("account level=2\nto menu\ntap BtnRefer\ntap BtnFbLogin");
  // The name holds spaces and an ampersand, which would cut a link's query short if they went in
  // unescaped. Bob's page below must show it whole.
  SignInAs(ada, "Ada & Co");
  ada.Play("until page ReferProp_Page\ntap BtnNormalShare");
  // This refers to the clipboard itself and is no copy. Nothing may be shared from Ada's game
  // before Bob has opened the link.
  const std::string& invitation = ada.driver.shell->clipboard;
  PostScore(ada, 1, 900);
  // The pages and the store are reached through statics that cannot tell two games apart, so one
  // game is killed before the other plays.
  ada.driver.Kill();

  Game bob(options);
  // The link is what follows the first line break. With no line break, npos + 1 wraps to 0 and the
  // whole text is used.
  bob.Play("link " + invitation.substr(invitation.find('\n') + 1));
  bob.ReachLoginPage();
  bob.Play("tap Guest\nuntil page EarnProp_Page");
  EXPECT_THAT(TextOn(EarnProp_Page, "ImageBG/BlueBG/WhiteBG/TxtInstriction"), HasSubstr("sent by Ada & Co\n"));
  bob.Play("tap BtnClaim\nto menu");
  EXPECT_TRUE(bob.OnServer().CheckPropBuy(GameConstants::referPropId));
  PostScore(bob, 1, 1200);
  // The friends list asks for a sign-in first. After it, Ada stands on Bob's list because of the
  // invitation alone.
  bob.Play("tap BtnLeaderboard\nwait 0.5\ntap BtnFriends\ntap BtnLoginWithFB");
  SignInAs(bob, "Bob");
  bob.Play("tap BtnRefresh\nwait 0.5");
  EXPECT_THAT(BoardRows(), ElementsAre("1 Bob 1200", "2 Ada & Co 900"));
  // Three seconds on the menu after a restart show that the reward page does not come a second
  // time.
  bob.Play("restart\nuntil state MAINMENU_STATE\nwait 3\nexpect state MAINMENU_STATE");
  // The stranger is nobody's friend: 1000 points put them between Bob and Ada on the full board,
  // and they must be missing from the friends' list. This needs Bob's backend link, so it comes
  // before the kill.
  AddRival(bob, "Stranger", 1, 1000);
  bob.driver.Kill();

  ada.Play("until page EarnProp_Page\ntap BtnClaim\nto menu\ntap BtnLeaderboard\nwait 0.5");
  EXPECT_TRUE(ada.OnServer().CheckPropBuy(GameConstants::referPropId));
  EXPECT_THAT(BoardRows(), ElementsAre("1 Bob 1200", "2 Stranger 1000", "3 Ada & Co 900"));
  ada.Play("tap BtnFriends\nwait 0.5");
  EXPECT_THAT(BoardRows(), ElementsAre("1 Bob 1200", "2 Ada & Co 900"));
}

TEST(Invitation, AnInvitedPlayerIsPaidForTheFirstFriendWhomTheyInviteLater) {
  Game game;
  game.ReachLoginPage();
  // The login is written out here because LogInAnotherPlayer returns the session ticket, and the
  // referral link needs the PlayFabId.
  const LoginRequest login{.AndroidDeviceId = "device of Ada", .CreateAccount = true};
  const std::string ada =
      FromJson<LoginAnswer>(*game.driver.backend->Handle({"LoginWithAndroidDeviceID", ToJson(login)}))->data.PlayFabId;
  game.Play("link https://orbitra.example.com/referral?referralCode=" + ada + "&refName=Ada");
  game.Play("tap Guest\nuntil page EarnProp_Page\ntap BtnClaim\nto menu\nexpect owned 4");

  // The doubled braces are fmt's escape for single ones; the one bare pair takes this player's own
  // id as the code that Bob redeems.
  const std::string redeem = fmt::format(
      R"({{"FunctionName":"RedeemReferral","FunctionParameter":{{"referralCode":"{}"}}}})", Game::Fsm().myPlayfabID);
  ASSERT_TRUE(game.driver.backend->Handle({"ExecuteCloudScript", redeem, LogInAnotherPlayer(game, "Bob")}));
  const int coins = Game::Store().GetTotalCoin();
  // Bob redeemed behind the game's back, so a restart is needed before the page appears. It pays
  // coins even for this first friend, as the player took the cannon when they were invited.
  game.Play("restart\nuntil page EarnCoin_Page\ntap BtnClaim\nwait 1");
  EXPECT_EQ(Game::Store().GetTotalCoin(), coins + Game::Fsm().m_ServerConfigData.generalSettings.ReferEarn_CoinReward);
}

TEST(Invitation, TheSignInPageGivesWayOnlyToItsOwnSignIn) {
  Game game;
  game.Play("account level=2\nto menu\ntap BtnRefer\nexpect pages UIMenu,UIReferAndEarnFB");
  // The sign-in page must not take this event for its own success: a data load can end while the
  // page is merely open.
  CGameFSM::OnAllPlayfabDataLoaded.Raise();
  game.Play("wait 0.5\nexpect pages UIMenu,UIReferAndEarnFB");
  game.Play("tap BtnFbLogin");
  SignInAs(game, "Ada");
  game.Play("until page ReferProp_Page");
  EXPECT_FALSE(CUIManager::Instance().IsPageOn(UIReferAndEarnFB));
}

TEST(Invitation, WithoutALoginTheShareButtonsDoNothing) {
  Game game;
  game.Play("account level=3\nbackend failing\nto menu");
  // The page is shown directly, and the failing backend means that there is no login behind it. An
  // expect with nothing after it asks that there be no toast and an empty clipboard.
  CUIManager::Instance().ShowPage(ReferProp_Page);
  for (const char* button : {"BtnWhatsappShare", "BtnInstaShare", "BtnNormalShare", "BtnFBShare"}) {
    game.Play(fmt::format("tap {}\nwait 0.5\nexpect toast\nexpect clipboard", button));
  }
}

// Each case sets how many friends were already rewarded and how many have joined, then leaves the
// given page. Each friend after the first is worth 200 coins: 1 of 3 pays 2 * 200 = 400, and 0 of
// 3 also pays 400 on the coin page, because the first friend is not paid in coins. With 3 of 2
// nothing is due. Leaving by BtnClose pays just as BtnClaim does.
TEST(Invitation, TheInviterIsPaidOnceForEachFriendAfterTheFirst) {
  struct Case {
    int rewarded, joined;
    EUIPageId page;
    const char* leave;
    int coins;
    bool getsCannon;
  };
  for (const Case& test :
       {Case{0, 1, EarnProp_Page, "tap BtnClose", 0, true},
        Case{0, 3, EarnProp_Page_Friend_Join, "tap BtnClaim", 0, true},
        Case{0, 3, EarnCoin_Page, "tap BtnClaim", 400, false}, Case{1, 3, EarnCoin_Page, "tap BtnClose", 400, false},
        Case{3, 2, EarnCoin_Page, "tap BtnClaim", 0, false}}) {
    SCOPED_TRACE(fmt::format("{} of {}", test.rewarded, test.joined));
    Game game;
    game.Play("account level=3 coins=0\nto menu");
    // The two counters share a name but not a meaning: the player data holds the friends already
    // rewarded, the inventory data those who joined. The page works from both, so they are set
    // before the state changes.
    Game::Fsm().m_playerData.m_RECount = test.rewarded;
    Game::Fsm().m_UserInventoryData.m_RECount = test.joined;
    Game::Fsm().ChangeToReferAndEarnState(test.page);
    game.Play(fmt::format("{}\nwait 1\nexpect state MAINMENU_STATE\nexpect server.coins {}", test.leave, test.coins));
    // The larger number is kept, so 3 of 2 stays at 3 and a friend already paid for cannot become
    // due again.
    EXPECT_EQ(game.OnServer().m_RECount, std::max(test.rewarded, test.joined));
    if (test.getsCannon) {
      EXPECT_TRUE(game.OnServer().CheckPropBuy(GameConstants::referPropId));
    }
  }
}

TEST(Invitation, ANewPlayerWhoClosesTheRewardPageGetsTheCannonAndTheFirstLevel) {
  Game game;
  game.Play("to menu");
  GameConstants::isShowEarnRewardPageForReceiver = true;
  Game::Fsm().ChangeToReferAndEarnState(EarnProp_Page);
  // Closing the page is no refusal: the cannon is given all the same, and play goes on with level
  // 1.
  game.Play("tap BtnClose\nplay stage\nexpect level 1");
  EXPECT_TRUE(game.OnServer().CheckPropBuy(GameConstants::referPropId));
}

TEST(Invitation, TheInvitedFriendsCannonKeepsOfflineAndTheBackendIsStillAskedForTheReward) {
  Game game;
  game.Play("account level=3\nto menu");
  // The page gives a reward only with a connection; offline play sends it the offline way all the same.
  Game::Fsm().m_PlayGameOffline = true;
  GameConstants::isShowEarnRewardPageForReceiver = true;
  Game::Fsm().ChangeToReferAndEarnState(EarnProp_Page);
  game.Play("tap BtnClose\nwait 1\nexpect owned 4");
  // The cannon waits in the offline data, and the server must not know of it yet. The restart
  // below, with the flag cleared, is what carries it there.
  EXPECT_TRUE(Game::Store().offLineData.m_PurchaseData.m_propData.at(GameConstants::referPropId).isBuy);
  EXPECT_FALSE(game.OnServer().CheckPropBuy(GameConstants::referPropId));
  EXPECT_EQ(game.OnServer().m_RECount, 1) << "the receiver's claim went out";

  Game::Fsm().m_PlayGameOffline = false;
  game.Play("restart\nto menu\nexpect owned 4");
  EXPECT_TRUE(game.OnServer().CheckPropBuy(GameConstants::referPropId));
}

TEST(Invitation, OfflineTheRewardPageLetsThePlayerGoAndTheRewardKeeps) {
  for (const std::string leave : {"tap BtnClose", "back"}) {
    Game game;
    game.Play("account level=3 coins=0\nto menu");
    Game::Fsm().m_playerData.m_RECount = 1;
    Game::Fsm().m_UserInventoryData.m_RECount = 2;
    // Coming back from the settings is what makes the menu offer the reward page. That is why the
    // trip is made three times: to open it, to see that it stays away without a network, and to
    // see it return with one. One friend is due, hence 200 coins.
    game.Play(R"(tap BtnSetting
                 back
                 until page EarnCoin_Page
                 network off
                 tap BtnClaim
                 expect toast No Internet Connection!
                 )" +
              leave + R"(
                 wait 1
                 expect pages UIMenu
                 expect coins 0
                 tap BtnSetting
                 back
                 wait 1
                 expect pages UIMenu
                 network on
                 tap BtnSetting
                 back
                 tap BtnClaim
                 expect coins 200)");
  }
}

TEST(Invitation, TheScriptedPlayersWayToTheMenuTakesNoReward) {
  {
    // The block ends the first game before the second is built.
    Game game;
    game.Play("to menu");
    GameConstants::isShowEarnRewardPageForReceiver = true;
    Game::Fsm().ChangeToReferAndEarnState(EarnProp_Page);
    game.Play("until page EarnProp_Page\nto menu\nexpect level 1");
    EXPECT_FALSE(Game::Store().CheckPropBuy(GameConstants::referPropId));
    EXPECT_FALSE(game.OnServer().CheckPropBuy(GameConstants::referPropId));
  }
  // The page for friends who joined comes back until its reward is taken, so no way to the menu claims nothing.
  Game game;
  game.Play("account level=3 coins=0\nto menu");
  Game::Fsm().m_playerData.m_RECount = 1;
  Game::Fsm().m_UserInventoryData.m_RECount = 2;
  game.Play("tap BtnSetting\nback\nuntil page EarnCoin_Page");
  // The script has to fail here instead of claiming to get through, and the coins still at 0 below
  // prove that it took nothing on the way.
  EXPECT_THROW(game.Play("to menu"), drive::ScriptFailure);
  game.Play("expect coins 0\ntap BtnClaim\nto menu\nexpect coins 200");
}

TEST(Leaderboard, TheMenuSaysAtOnceWhenThereIsNoBoardToShow) {
  {
    Game newPlayer;
    newPlayer.Play("to menu\ntap BtnLeaderboard\nwait 0.1\nexpect toast Data is not available!\ntap BtnSetting");
  }

  // A score on its way up: the board waits for it, and no longer than for the answer.
  Game game;
  game.Play("account level=2\nto menu");
  PostScore(game, 1, 10);
  // This score is only stored, where PostScore would also send it. The server therefore still has
  // 10, and a board that did not wait for the upload would show 10 and not 20.
  Game::Store().SetOffLineScore({.levelNo = 1, .score = 20, .totalTime = 30, .scoreDisk = 20});
  game.Play("backend failing\ntap BtnLeaderboard\nwait 0.1\nexpect toast Data is not available!\ntap BtnSetting\nback");
  // After 0.1 of the 0.5 seconds the menu must still be alone; the board opens once the upload is
  // answered.
  game.Play("backend delay 0.5\ntap BtnLeaderboard\nwait 0.1\nexpect pages UIMenu\nuntil page UILeaderboard\nwait 1");
  EXPECT_THAT(BoardRows(), ElementsAre(testing::EndsWith(" 20")));
}

TEST(Leaderboard, AScoreUploadEndsOnlyTheBoardsOwnWait) {
  Game game;
  game.Play("account level=2\nto menu");
  for (const std::string backend : {"failing", "ok"}) {
    SCOPED_TRACE(backend);
    Game::Store().SetOffLineScore({.levelNo = 1, .score = 20, .totalTime = 30, .scoreDisk = 20});
    game.Play("backend " + backend);
    // The daily bonus's wait for the server's time.
    GameUIHandler::instance->ShowSimpleLoading(true, "Data is not Loaded!");
    // The upload ends within the second that follows, in failure or in success, while the loader
    // belongs to somebody else. It must stay up without a toast and later give its own message
    // when its time runs out.
    Game::Store().CheckOfflineScoreData();
    game.Play("wait 1\nexpect toast\nexpect pages UIMenu");
    EXPECT_TRUE(GameUIHandler::instance->IsShowingLoaderwithCloseBtn());
    game.Play("wait 5\nexpect toast Data is not Loaded!");
  }
}

TEST(Leaderboard, EachBoardStartsFromItsOwnBestScoreAndFromNoPlayersAvatar) {
  Game game;
  game.Play("account level=3\nto menu");
  Game::Fsm().SavePlayerData(3, "Sam");
  PostScore(game, 1, 111);
  PostScore(game, 2, 222);
  const auto openBoard = [&](int level) {
    // The level is set first because the board asks for the scores of the current level as it
    // opens.
    GameConstants::currLevel = level;
    Game::Fsm().ChangeToLeaderboardState();
    game.Play("wait 0.5");
  };
  const auto avatarOfFirstRow = [] {
    const Object& rows = PageObject(UILeaderboard).At("LeaderboardPanel/ScrollView/Viewport/Content");
    // Unlike BoardRows this takes the first row even while it is hidden, which is what the check
    // during loading needs.
    return rows.Children().front()->At<Image>("Profile/Mask/ImgUser").GetSprite();
  };

  openBoard(2);
  EXPECT_EQ(TextOn(UILeaderboard, "LevelPanel/BG/BlueBG/Left/TxtBestScoreAmount"), "222");
  EXPECT_EQ(avatarOfFirstRow(), Sprite::Named("avatars/3"));
  // Until the board's own answer comes, it shows the best score of this level, and no row keeps a player's avatar.
  game.Play("back\nbackend delay 3");
  openBoard(1);
  EXPECT_EQ(TextOn(UILeaderboard, "LevelPanel/BG/BlueBG/Left/TxtBestScoreAmount"), "111");
  EXPECT_EQ(avatarOfFirstRow(), Sprite::Named("avatars/0"));
}

TEST(Leaderboard, ABoardOf120ScrollsTo100) {
  Game game;
  game.Play("account level=2\nto menu");
  // Rivals score 4999 down to 4881, so the player's 10 points land on rank 120, outside the list.
  for (int rank = 1; rank < 120; ++rank) AddRival(game, fmt::format("Rival {}", rank), 1, 5000 - rank);
  PostScore(game, 1, 10);
  game.Play("backend delay 0.7\ntap BtnLeaderboard\nwait 1");
  EXPECT_THAT(BoardRows(), SizeIs(10));
  // The board starts with 10 rows and adds more as it is scrolled. Each swipe waits 0.2 seconds
  // against a delay of 0.7, so many swipes fall while an answer is still on its way, and no row
  // may come twice or go missing.
  for (int swipe = 0; swipe < 60; ++swipe) game.Play("swipe up\nwait 0.2");

  const std::vector<std::string> rows = BoardRows();
  // The size is asserted because the loop below indexes up to rows[99]. Row 7, for example, must
  // read "7 Rival 7 4993".
  ASSERT_THAT(rows, SizeIs(100));
  for (int rank = 1; rank <= 100; ++rank)
    EXPECT_EQ(rows[rank - 1], fmt::format("{0} Rival {0} {1}", rank, 5000 - rank));
  EXPECT_EQ(TextOn(UILeaderboard, "LeaderboardPanel/SelfData/PlayerDetails/ImgRankBG/TxtRank"), "120");
}

TEST(Leaderboard, AnAnswerForAListThatIsNoLongerShownIsDropped) {
  Game game;
  game.Play("account level=3\nto menu");
  AddRival(game, "Rival", 2, 500);
  PostScore(game, 1, 111);
  PostScore(game, 2, 222);
  game.Play("backend delay 3\ntap BtnLeaderboard\nwait 1\nback");
  GameConstants::currLevel = 1;
  Game::Fsm().ChangeToLeaderboardState();
  // The first list was asked for about a second before the second one, and each answer takes 3
  // seconds. At 2.5 seconds the first answer has come and must leave no rows; a second later the
  // list of level 1 is there.
  game.Play("wait 2.5");
  EXPECT_THAT(BoardRows(), SizeIs(0));
  game.Play("wait 1");
  EXPECT_THAT(BoardRows(), ElementsAre(testing::EndsWith(" 111")));

  // The button rests for 30 seconds after a refresh: still off at 29, on again at 30.1.
  game.Play("tap BtnRefresh\nwait 29");
  EXPECT_FALSE(drive::CanTap("BtnRefresh"));
  game.Play("wait 1.1");
  EXPECT_TRUE(drive::CanTap("BtnRefresh"));
}

TEST(Leaderboard, TheFirstThreeWearTheirMedalsUnderTheirRankInItsColour) {
  Game game;
  game.Play("account level=2\nto menu");
  for (int rank = 1; rank < 4; ++rank) AddRival(game, fmt::format("Rival {}", rank), 1, 5000 - rank * 100);
  PostScore(game, 1, 4000);
  game.Play("tap BtnLeaderboard\nwait 1");
  const std::vector<Object*> rows =
      PageObject(UILeaderboard).At("LeaderboardPanel/ScrollView/Viewport/Content").Children();
  // This stops the test unless four rows are shown, so rows[3] below exists.
  ASSERT_THAT(BoardRows(), ElementsAre("1 Rival 1 4900", "2 Rival 2 4800", "3 Rival 3 4700", "4 Player7145 4000"));
  const PlayerDetails& details = rows.front()->Require<PlayerDetails>();
  ASSERT_THAT(details.rankColor, SizeIs(3));
  const auto expectRank = [](const Object& row, const Sprite& medal, Color colour) {
    EXPECT_EQ(row.At<Image>("ImgRankBG").GetSprite(), medal);
    EXPECT_TRUE(row.At("ImgRankBG/TxtRank").IsShown());
    EXPECT_EQ(row.At<Text>("ImgRankBG/TxtRank").GetColor(), colour);
  };
  for (int rank = 0; rank < 3; ++rank) {
    SCOPED_TRACE(rank);
    expectRank(*rows[rank], details.spritesRank[rank], details.rankColor[rank]);
  }
  // From the fourth rank on there is no medal, which an empty Sprite stands for, and the rank
  // takes the theme's colour. The player's own panel follows the same rule.
  expectRank(*rows[3], Sprite(), ThemeUtility::GetLBTextColor(1));
  expectRank(PageObject(UILeaderboard).At("LeaderboardPanel/SelfData/PlayerDetails"), Sprite(),
             ThemeUtility::GetLBTextColor(1));
}

TEST(Leaderboard, ASignInCancelledLeadsBackToTheInvitationToSignIn) {
  Game game;
  game.Play("account level=2\nto menu");
  PostScore(game, 1, 100);
  game.Play("tap BtnLeaderboard\nwait 1\ntap BtnFriends\ntap BtnLoginWithFB\nwait 0.5");
  const Object& panel = PageObject(UILeaderboard).At("LeaderboardPanel");
  // While the sign-in sheet is open the list shows its loading sign. Cancelling has to undo that,
  // or the player would be left waiting with no button to try again.
  EXPECT_TRUE(panel.At("ScrollView/Viewport/Loading").IsShown());
  EXPECT_FALSE(panel.At("FBLogin").IsShown());
  game.Play("tap BtnCancel\nwait 0.5");
  EXPECT_FALSE(panel.At("ScrollView").IsShown());
  EXPECT_TRUE(panel.At("FBLogin").IsShown());
  game.Play("tap BtnLoginWithFB");
  SignInAs(game, "Ada");
  game.Play("wait 1");
  EXPECT_THAT(BoardRows(), ElementsAre(testing::EndsWith(" 100")));
}

TEST(Leaderboard, NamesAreCutByCharacters) {
  // The name has five characters but 12 bytes in UTF-8, so a limit counted in bytes would cut it,
  // perhaps in the middle of a letter.
  EXPECT_EQ(PlayerDetails::GetUsername("åäö星星", 5), "åäö星星");
  EXPECT_EQ(PlayerDetails::GetUsername("åäö星星", 4), "åäö星...");
}

// Needs the settings page in front and ends there whether or not the name is accepted, so it says
// nothing about the outcome.
void SaveName(Game& game, const std::string& name) {
  game.Play("tap WhiteBG/Profile");
  PageObject(EDIT_PROFILE).At<TextField>("Image/BlueBG/WhiteBG/InputName").SetText(name);
  game.Play("tap Save\nexpect pages UISettings");
}

TEST(Profile, TheSwitchesTheNameAndTheAvatarSurviveARestartOnlineAndOffline) {
  // Avatar 2 is saved before the network changes, so the case with avatar 0 shows that 0 counts as
  // a choice and replaces the 2.
  for (const auto& [network, avatar] : {std::pair<std::string, int>{"on", 5}, {"off", 5}, {"off", 0}}) {
    SCOPED_TRACE(network);
    Game game;
    game.Play("account level=3\nto menu\ntap Top/Profile\ntap Avatar2\ntap Save\nwait 1\nnetwork " + network);
    game.Play("tap BtnMusic\ntap BtnSound\ntap BtnVibration\ntap BtnNotification");
    game.Play(fmt::format("tap WhiteBG/Profile\ntap Avatar{}\ntap Save", avatar));
    // The first name is kept without its outer spaces and with its tags as plain text. The three
    // after it are turned down and must leave it in place.
    for (const char* name : {" Zoë <b>星</b> ", "", "admin", "ab"}) SaveName(game, name);
    // Avatar 7 is picked but left with back, so it must not be saved. The network returns before
    // the restart, which lets changes made offline reach the server.
    game.Play("tap WhiteBG/Profile\ntap Avatar7\nback\nwait 1\nnetwork on\nrestart\nto menu\ntap BtnSetting");

    for (const std::string name : {"BtnMusic", "BtnSound", "BtnVibration", "BtnNotification"}) {
      EXPECT_TRUE(PageObject(UISettings).At("ImageBG/BlueBG/WhiteBG/" + name + "/Off").IsShown()) << name;
    }
    EXPECT_EQ(TextOn(UISettings, "ImageBG/BlueBG/WhiteBG/Profile/TxtUserProfile"), "Zoë <b>星</b>");
    EXPECT_EQ(PlayerDataHandler::playerData.PlayerProfileID, avatar);
    game.Play("expect server.name Zoë <b>星</b>");
  }
}

TEST(Profile, TheSettingsHomeLeadsToTheMenuWithoutASound) {
  Game game;
  game.Play("account level=3\nto menu\ntap BtnSetting\nwait 0.5");
  const auto& audio = dynamic_cast<const SilentAudioDevice&>(*Services::Get().audio);
  const int clicks = audio.TimesPlayed("button_click");
  UISettings::OnClickHome();
  // Checked before the script runs on, so the state has to change within the call itself.
  EXPECT_EQ(Game::Fsm().CurrentStateEvent(), StateEvents::MAINMENU_STATE);
  game.Play("wait 0.5\nexpect pages UIMenu");
  EXPECT_EQ(audio.TimesPlayed("button_click"), clicks);
}

TEST(Profile, TheSoundsClickOnlyOnceTheyAreOnAndVibrationClicksEitherWay) {
  Game game;
  game.Play("account level=3\nto menu\ntap BtnSetting\nwait 0.5");
  const auto& audio = dynamic_cast<const SilentAudioDevice&>(*Services::Get().audio);
  for (const auto& [button, clicks] :
       {std::pair{"BtnSound", 0}, {"BtnSound", 1}, {"BtnVibration", 1}, {"BtnVibration", 1}}) {
    const int before = audio.TimesPlayed("button_click");
    game.Play(fmt::format("tap {}", button));
    EXPECT_EQ(audio.TimesPlayed("button_click") - before, clicks) << button;
  }
}

TEST(Profile, OpenedFromTheMenuItIsHiddenByEveryWayOut) {
  Game game;
  game.Play("account level=3");
  for (const std::string leave : {"tap Save", "tap BtnClose", "back"}) {
    // One game serves all three ways out, and a profile page left open by any of them would show
    // up in the list of pages.
    game.Play("to menu\ntap Top/Profile\n" + leave + "\nexpect pages UISettings\nback");
  }
}

TEST(Profile, SigningInAndOutKeepsTheProgress) {
  Game game;
  // The first sign-in is cancelled on purpose, so the second also shows that a cancelled one can
  // be repeated.
  game.Play("account level=3 coins=77\nto menu\ntap BtnSetting\ntap BtnFbLogin\ntap BtnCancel\ntap BtnFbLogin");
  SignInAs(game, "Ada");
  game.Play(
      "to menu\nexpect server.name Ada\ntap BtnSetting\ntap BtnFbLogout\nwait 2\nto menu\nexpect coins 77\nexpect "
      "reached 3");
  game.Play("tap BtnSetting");
  EXPECT_TRUE(drive::CanTap("BtnFbLogin"));
  EXPECT_TRUE(drive::CanTap("BtnFbLogout")) << "both show, whichever way the player is signed in";
}

TEST(BestScore, CountsUpToTheExactTotalWithinASecond) {
  Game game;
  game.Play("account\nto menu");
  PlayerDataHandler::playerData.currTotalScore = 1501;
  Game::Fsm().ChangeToHighScoreState();
  game.Play("wait 0.5");
  // Halfway through the second the count should be near 1501 / 2 = 750; the margin of 60 allows
  // for about 0.04 seconds of drift.
  EXPECT_NEAR(std::stoi(TextOn(HIGHEST_SCORE_PAGE, "BG/HighestScore")), 750, 60);
  game.Play("wait 0.55\nnetwork off\ntap FBShare\nexpect toast No Internet Connection!");
  // With the network back, the button gives no toast, copies nothing and opens nothing. The two
  // seconds let the earlier toast go first.
  game.Play("network on\nwait 2\ntap FBShare\nwait 0.5\nexpect toast\nexpect clipboard\nexpect opened");
  EXPECT_EQ(TextOn(HIGHEST_SCORE_PAGE, "BG/HighestScore"), "1501");
}

}  // namespace
}  // namespace orbitra
