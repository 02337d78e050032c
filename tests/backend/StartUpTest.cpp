/*
 * Runs the whole game through its start under scripted input and a simulated road to the backend,
 * then compares what the game holds with what the server holds. A usual test brings a player to a
 * known state, changes the network, the backend or an answer on its way, restarts and checks the
 * way to the menu scene. Times are read from the engine's clock, and waits are there to let
 * requests and answers through. Where a test delivers answers by hand, it has to switch the
 * transport back before the game can go on by itself.
 */
#include <fmt/ranges.h>

#include <nlohmann/json.hpp>

#include "backend/GameFixture.h"
#include "backend/calls/AccountCalls.h"
#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayfabHandler.h"
#include "backend/calls/UserDataCalls.h"
#include "backend/login/LoginManager.h"
#include "backend/social/FacebookManager.h"
#include "core/data/CompressionHandler.h"
#include "core/data/NetworkConstant.h"
#include "core/data/PlayerData.h"
#include "core/data/SaveJsonFile.h"
#include "engage/links/CReferralManager.h"
#include "platform/storage/Assets.h"
#include "store/rewards/DailyBonusHandler.h"
#include "support/BackendServer.h"

namespace orbitra {
namespace {

using testing::HasSubstr;
using testing::Not;
using Exchange = SimulatedTransport::Exchange;

// One key for both ends of the journey test: the game's settings and the HTTP server.
constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

class StartUp : public testing::Test, protected Game {
 protected:
  // Used right after a restart and also from the login page. The clock is read after Start, so
  // only the time still left to the menu scene is counted.
  float SecondsToTheMenuScene() {
    driver.Start();
    const double start = Engine::Get().Time();
    driver.WaitUntil(IsInMenuScene, "the menu scene");
    return static_cast<float>(Engine::Get().Time() - start);
  }

  // Counts only what is raised while `action` runs, so an action whose event comes with an answer
  // has to include the wait for it.
  int CountOf(Event<>& event, const std::function<void()>& action) {
    CallbackOwner owner;
    int count = 0;
    event.Add(&owner, [&] { ++count; });
    action();
    return count;
  }
};

TEST_F(StartUp, ANewPlayerGetsAnAccountAndThenGoesStraightThrough) {
  Play(
      "until state AGE_GETTING_STATE\nwait 0.5\ntap BtnPlus\ntap BtnPlus\ntap BtnMinus\ntap BtnOk\n"
      "expect state LOGIN_STATE\nwait 0.6\ntap Play\nexpect pages LOADING_PAGE");
  // Two steps up and one down show that both buttons work, which a single step up would not.
  EXPECT_EQ(GameConstants::PlayerAge.Get(), 19);
  Arrive();
  Play("expect server.coins 100\nexpect server.kaboom 3\nexpect server.name " + PlayerDataHandler::playerData.name);
  EXPECT_THAT(PlayerDataHandler::playerData.name, testing::MatchesRegex("Player[1-9][0-9]{3}"));
  // This file stays on the device, so the session ticket must not be readable in it.
  EXPECT_THAT(*SaveJsonFile::Load(GameConstants::s_DeviceLoginFileName), Not(HasSubstr(Fsm().mySessionTicket)));

  driver.Restart();
  EXPECT_LT(SecondsToTheMenuScene(), 0.5f);
  EXPECT_TRUE(Fsm().m_bAllDataLoaded);
}

TEST_F(StartUp, ANewPlayerPlaysOfflineAndBringsEverythingToTheFirstLogin) {
  Play("network off");
  ReachLoginPage();
  Play("tap LoginWithFB\nexpect toast No Internet Connection!\ntap Guest");
  EXPECT_NEAR(SecondsToTheMenuScene(), 8, 0.2f);
  Fsm().UpdateCurrency(40, CurrencyType::Coins, "Add");
  Fsm().CountCannonVideo(1);

  // The second round shows that an offline start changes nothing by itself: 100 coins to begin
  // with and 40 earned stay 140. These starts take about 2.1 seconds, not 8, as the player is
  // already known on the device.
  for (int start = 0; start < 2; ++start) {
    driver.Restart();
    EXPECT_NEAR(SecondsToTheMenuScene(), 2.1f, 0.2f);
    EXPECT_EQ(Store().GetTotalCoin(), 140);
    EXPECT_EQ(Store().GetVideoCounter(1), 1);
  }
  Play("network on");
  Restart();
  // The first login has to bring the local holdings up. If it wrote a new player's defaults over
  // them, the server would show 100 coins.
  Play("expect server.coins 140\nexpect server.kaboom 3");
  EXPECT_EQ(OnServer().GetVideoCounter(1), 1);
}

TEST_F(StartUp, ANewPlayerIsNotHeldUpByASilentBackendAndGetsTheAccountLater) {
  // Answers take 20 seconds, far longer than the 8 after which the start goes on without them.
  Play("backend delay 20");
  ReachLoginPage();
  Play("tap Guest");
  const double start = Engine::Get().Time();
  driver.WaitUntil(IsInMenuScene, "the menu scene");
  EXPECT_NEAR(Engine::Get().Time() - start, 8, 0.2);
  Fsm().UpdateCurrency(15, CurrencyType::Coins, "Add");
  EXPECT_EQ(Store().GetTotalCoin(), 115);

  const Ref<Object> scene = Engine::Get().ActiveScene();
  // Long enough for two rounds of answers, one after the other, at 20 seconds each. The reference
  // to the scene, taken before, tells afterwards whether a late answer has replaced it.
  driver.Wait(50);
  EXPECT_TRUE(scene) << "the late answers load no scene";
  EXPECT_TRUE(Fsm().m_bAllDataLoaded);
  Fsm().SyncOfflineData();
  // One more round of 20 seconds, for the offline progress to reach the server. Coins stay at 100
  // + 15, so the sync must not add them twice.
  driver.Wait(25);
  Play("expect server.coins 115\nexpect server.kaboom 3");
  EXPECT_EQ(Store().GetTotalCoin(), 115);
}

TEST_F(StartUp, TheFallbackCountsFromTheFirstLoginLeftUnanswered) {
  Play("backend delay 20");
  ReachLoginPage();
  Play("tap Guest");
  const double start = Engine::Get().Time();
  driver.Wait(4);
  // A second login four seconds in must not start the count anew, or the menu scene would come
  // after 12 seconds.
  Fsm().OnGuestClick(true);
  driver.WaitUntil(IsInMenuScene, "the menu scene");
  EXPECT_NEAR(Engine::Get().Time() - start, 8, 0.2);
}

TEST_F(StartUp, AKnownPlayerIsNotHeldUpByTheNetworkOrTheBackend) {
  StartAs("coins=500");
  Fsm().UpdateCurrency(30, CurrencyType::Coins, "Sub");
  driver.Wait(0.2f);

  // The cases run in one game, so the second has to switch the network on again before it makes
  // the backend fail. Without a network the start gives up after about 2 seconds. A backend that
  // fails or is silent gets about 8.
  for (const auto& [setting, seconds] :
       {std::pair("network off", 2.1f), {"network on\nbackend failing", 8.1f}, {"backend delay 20", 8.1f}}) {
    Play(setting);
    driver.Restart();
    EXPECT_NEAR(SecondsToTheMenuScene(), seconds, 0.2f) << setting;
    EXPECT_EQ(Store().GetTotalCoin(), 470) << setting;
  }
  const Ref<Object> scene = Engine::Get().ActiveScene();
  // The menu scene came after about 8 of the 20 seconds, so 13 more bring the late answer in.
  driver.Wait(13);
  EXPECT_TRUE(Fsm().m_bAllDataLoaded) << "the late answer is still taken";
  EXPECT_TRUE(scene) << "but it loads no scene";
}

TEST_F(StartUp, MalformedAnswersChangeNothing) {
  StartAs("level=3 coins=500 kaboom=7 cannon=2");
  // The faults go from coarse to fine: no JSON at all, JSON cut in half, valid JSON with a number
  // where an id belongs, and a whole answer whose inner data is damaged.
  const std::function<void(std::string&)> faults[] = {
      [](std::string& text) { text = "<html>"; }, [](std::string& text) { text.resize(text.size() / 2); },
      [](std::string& text) { text = R"({"code":200,"data":{"PlayFabId":7}})"; },
      [](std::string& text) {
        // The data is JSON text inside a JSON string, so its quotes are escaped. The pattern is 11
        // characters long, which makes at + 11 the first character of the value. Cutting four
        // there damages the value but leaves the JSON around it whole.
        for (auto at = text.find(R"(\"data\":\")"); at != std::string::npos; at = text.find(R"(\"data\":\")", at + 1)) {
          text.erase(at + 11, 4);
        }
      }};
  for (const auto& fault : faults) {
    driver.Restart();
    // The backend has already carried out a request when its answer is damaged. The server's
    // holdings are checked at the end too, so that the game cannot have sent wrong values in
    // response.
    Intercept([&](Exchange& exchange) { fault(**exchange.answer); }, IsInMenuScene);
    EXPECT_EQ(Store().GetTotalCoin(), 500);
    EXPECT_EQ(Store().GetTotalKaboom(), 7);
    EXPECT_TRUE(Store().CheckPropBuy(2));
    EXPECT_FALSE(Fsm().m_AllCannonData.cannonItemList.empty());
  }
  Play("expect server.coins 500\nexpect server.kaboom 7\nexpect server.reached 3\nexpect server.owned 2");
}

TEST_F(StartUp, ContentIsFetchedForEachListedVersionOtherThanTheOneHeldAndTheLastOneCounts) {
  StartAs();
  const std::string key = "android_v_" + NetworkConstant::GetVersionNumber();
  struct Case {
    /// The versions that "PF_Version" lists for the key, as steps from the one held.
    std::vector<int> listed;
    int fetches;
    int kept;
  };
  // Steps count from the version held when the case begins, which the earlier cases have moved on.
  // With {2, 0} the second entry equals the held version and is skipped: one fetch, two steps up.
  // With {1, 2} both differ and both are fetched, and the last is kept.
  for (const auto& [listed, fetches, kept] : {Case{{0}, 0, 0}, {{1}, 1, 1}, {{2, 0}, 1, 2}, {{1, 2}, 2, 2}}) {
    SCOPED_TRACE(fmt::format("{}", fmt::join(listed, ", ")));
    const int held = Fsm().m_ServerConfigData.playfab_version_code;
    int fetched = 0;
    driver.Restart();
    Intercept(
        [&](Exchange& exchange) {
          if (exchange.request.operation == "GetTitleData") {
            const Json keys = Json::parse(exchange.request.body)["Keys"];
            fetched += static_cast<int>(std::count(keys.begin(), keys.end(), key));
          }
          // The version list comes with the login's answer. The other answers pass as they are.
          if (exchange.request.operation != "LoginWithAndroidDeviceID") return;
          Json answer = Json::parse(**exchange.answer);
          Json& sealed = answer["data"]["InfoResultPayload"]["TitleData"]["PF_Version"];
          // The list travels sealed, so it is opened, changed and sealed again. `sealed` refers
          // into the answer, so assigning to it changes what is delivered.
          PF_Version versions = *CompressionHandler::UnsealRecord<PF_Version>(sealed.get<std::string>());
          // The backend's own entries for the key go first, so that only the steps of this case
          // are listed.
          std::erase_if(versions.data, [&](const VersionData& entry) { return entry.key == key; });
          for (const int step : listed) versions.data.push_back({key, held + step});
          sealed = CompressionHandler::Seal(ToJson(versions));
          *exchange.answer = answer.dump();
        },
        IsInMenuScene);
    EXPECT_EQ(fetched, fetches);
    EXPECT_EQ(Fsm().m_ServerConfigData.playfab_version_code, held + kept);
  }
}

TEST(DailyBonus, AStreakIsTakenOnlyFromAReplyThatGivesItsDay) {
  struct Case {
    Json reply;
    int streakDay;
    bool isPageDue;
    /// Whether the day claimed before the restart still counts.
    bool isKept;
  };
  const auto message = [](const char* text) { return Json{{"messageValue", text}}; };
  // Without nConsecutive the reply is ignored: day 1, no page, and the claim stands. With it, the
  // page is due unless sameDay is 1. A count of 0 means a broken streak, which starts again at day
  // 1 and drops the earlier claim.
  const Case cases[] = {{Json::object(), 1, false, true},
                        {message("{}"), 1, false, true},
                        {message(R"({"sameDay":0})"), 1, false, true},
                        {message(R"({"nConsecutive":2})"), 2, true, true},
                        {message(R"({"nConsecutive":1,"sameDay":1})"), 1, false, true},
                        {message(R"({"nConsecutive":0})"), 1, true, false}};
  for (const auto& [reply, streakDay, isPageDue, isKept] : cases) {
    SCOPED_TRACE(reply.dump());
    Game game;
    game.StartAs();
    // Claims the first day before the restart, so that there is a claim to keep or to lose.
    ASSERT_TRUE(DailyBonusHandler::instance->OnClaim(0));
    game.driver.Wait(0.2f);
    game.driver.Restart();
    const auto isStreakScript = [](const Exchange& exchange) {
      return exchange.request.body.find(R"("FunctionName":"DailyBonus")") != std::string::npos;
    };
    bool isReplaced = false;
    game.Intercept(
        [&](Exchange& exchange) {
          if (!isStreakScript(exchange)) return;
          Json answer = Json::parse(**exchange.answer);
          answer["data"]["FunctionResult"] = reply;
          *exchange.answer = answer.dump();
          isReplaced = true;
        },
        [&] { return isReplaced && std::ranges::none_of(game.Pending(), isStreakScript); });
    // The interception ends only when the reply has been replaced and no such call is pending. If
    // it ended at the replacement, these checks would run before the game had received the reply.
    EXPECT_EQ(GameConstants::nConsecutive, streakDay);
    EXPECT_EQ(GameConstants::isShowDailyBonus, isPageDue);
    EXPECT_EQ(DailyBonusHandler::instance->CheckClaimStatus(0), isKept);
  }
}

TEST_F(StartUp, WhileANewPlayersDefaultsAreBeingWrittenNoOtherWriteGoesOut) {
  StartAs("cannon=2");
  // With manual delivery requests stay pending, so they can be counted as soon as the action
  // returns. Then they are delivered in order until none is left, including those that an answer
  // sets off, which are not counted.
  const auto requestsFor = [&](const std::function<void()>& action) {
    driver.transport->isManual = true;
    action();
    const std::size_t count = Pending().size();
    while (!Pending().empty()) driver.transport->Deliver(0);
    driver.transport->isManual = false;
    return count;
  };
  PlayfabHandler& hub = *PlayfabHandler::Instance;
  const auto writeEverything = [&] {
    hub.SetPlayerData(GameConstants::s_SelectedPropKey, "2", CPlayerData::DataType::SelectedProp);
    hub.SetPlayerData(GameConstants::s_TutorialFlag, "1");
    hub.Call<CPF_UpdateUserTitleDisplayName>().UpdateUserTitleDisplayName("Sam");
    Fsm().setPlayerProps(Fsm().m_AllCannonData.cannonItemList.at(2));
  };

  // Set by hand, to stand in the middle of writing a new player's defaults without timing a real
  // login.
  GameConstants::isDefaultServerCalled = true;
  EXPECT_EQ(requestsFor(writeEverything), 0u);
  EXPECT_EQ(UtilityPlayerPrefs::SelectedProp.Get(), 2) << "the sync keeps the choice";
  // Asking for the time writes nothing, so it goes out while the gate is closed.
  EXPECT_EQ(requestsFor([&] { hub.GetServerTime(); }), 1u);
  EXPECT_TRUE(GameConstants::isDefaultServerCalled) << "only a failed default write opens the gate";

  // The failed write of the defaults clears the flag, after which the same four writes do go out.
  Play("backend failing");
  hub.Call<CPF_SetDefaultData>().setUserData({{GameConstants::s_CoinKey, "5"}});
  driver.Wait(0.2f);
  Play("backend ok");
  EXPECT_FALSE(GameConstants::isDefaultServerCalled);
  EXPECT_EQ(requestsFor(writeEverything), 4u);
  Play("wait 0.2\nexpect server.name Sam");
  // The choice was kept only for the next sync. Once its write has reached the backend there is
  // nothing left to send, and it is cleared.
  EXPECT_EQ(UtilityPlayerPrefs::SelectedProp.Get(), UtilityPlayerPrefs::kNoSelectedProp);
}

TEST_F(StartUp, SigningInKeepsTheProgressAndLastsUntilTheLogout) {
  ReachLoginPage();
  EXPECT_EQ(CountOf(FacebookManager::OnCancelFBLogin, [&] { Play("tap LoginWithFB\nwait 0.5\ntap BtnCancel"); }), 1);
  Play("tap LoginWithFB\nwait 0.5\ntype Ki");
  // The script throws if a tap has no effect to offer, which shows here that two letters do not
  // enable the button. The field keeps them, so the "m" typed next makes Kim.
  EXPECT_THROW(Play("tap BtnSignIn"), drive::ScriptFailure) << "too short for a name";
  Play("type m\ntap BtnSignIn");
  Arrive();
  Fsm().UpdateCurrency(25, CurrencyType::Coins, "Add");
  Play("wait 0.2\nexpect server.name Kim\nexpect server.kaboom 3");
  const std::string id = Fsm().myPlayfabID;

  Restart();
  EXPECT_EQ(PlayerDataHandler::playerData.loginType, LoginType::FB);
  EXPECT_TRUE(Fsm().m_bAllDataLoaded);

  // The wait belongs to the action, because the data of the guest login that follows a logout
  // arrives only during it.
  const auto logOut = [&] {
    AppController::Instance().loginManager->FacebookLogOut();
    driver.Wait(0.5f);
  };
  EXPECT_EQ(CountOf(CGameFSM::OnAllPlayfabDataLoaded, logOut), 1);
  EXPECT_EQ(PlayerDataHandler::playerData.loginType, LoginType::GUEST);
  EXPECT_FALSE(SaveJsonFile::FileExist(GameConstants::s_FacebookLoginFileName));

  Fsm().OnFacebookLoginClick();
  // The field still holds the last name, so typing "my" makes Kimmy.
  EXPECT_EQ(CountOf(CGameFSM::OnAllPlayfabDataLoaded, [&] { Play("wait 0.5\ntype my\ntap BtnSignIn\nwait 0.5"); }), 1);
  EXPECT_TRUE(SaveJsonFile::FileExist(GameConstants::s_FacebookLoginFileName));
  Play("expect server.name Kimmy\nexpect server.coins 125");
  // The same id as before the logout: signing in again finds the old account, with its 100 + 25
  // coins, and does not make a new one.
  EXPECT_EQ(Fsm().myPlayfabID, id);
  EXPECT_EQ(Store().GetTotalCoin(), 125);
}

TEST_F(StartUp, ALoginKeepsTheLocalNameButNeverAGuestName) {
  StartAs();
  struct Case {
    const char* onBackend;
    const char* local;
    /// None for a newly drawn name.
    std::optional<std::string> afterLogin;
  };
  // A backend name with "Guest" in it, at any place, gives way to a newly drawn one, even if there
  // is a local name. Case counts, so "guest12" stays. Otherwise the local name wins, and the
  // backend's is used only if the local one is empty.
  for (const auto& [onBackend, local, afterLogin] : {Case{"Guest", "Kim", std::nullopt},
                                                     {"Guest4711", "Kim", std::nullopt},
                                                     {"4Guest2", "", std::nullopt},
                                                     {"guest12", "", "guest12"},
                                                     {"Sam", "Kim", "Kim"},
                                                     {"Sam", "", "Sam"}}) {
    PlayfabHandler::Instance->Call<CPF_UpdateUserTitleDisplayName>().UpdateUserTitleDisplayName(onBackend);
    driver.Wait(0.2f);
    PlayerDataHandler::playerData.name = local;
    // The restart reads the player from the device, so a change made only in memory would be lost.
    PlayerDataHandler::SavePlayerData();

    Restart();
    const std::string& name = PlayerDataHandler::playerData.name;
    if (afterLogin) {
      EXPECT_EQ(name, *afterLogin) << onBackend << " and " << local;
    } else {
      EXPECT_THAT(name, testing::MatchesRegex("Player[1-9][0-9]{3}")) << onBackend << " and " << local;
    }
    Play("expect server.name " + name);
  }
}

TEST_F(StartUp, ALoginKeepsTheLocalPictureUnlessNoneWasChosenYet) {
  // Tells a picture that was never sent (no value) from the default picture, which is sent as 0.
  const auto onBackend = [&]() -> std::optional<int> {
    const auto account = driver.backend->ReadAccount();
    for (const StatisticValue& entry : account.value().login.InfoResultPayload->PlayerStatistics) {
      if (entry.StatisticName == GameConstants::s_PlayerPicIDKey) return entry.Value;
    }
    return std::nullopt;
  };
  StartAs();
  EXPECT_EQ(onBackend(), 0) << "the first login sends the default";

  // A local 0 means that no picture was chosen, so the backend's 5 is taken. A local 7 wins over
  // the 5 and is sent up, so that both sides agree afterwards.
  for (const auto& [stored, local, afterLogin] : {std::tuple(5, 0, 5), {5, 7, 7}}) {
    PlayfabHandler::Instance->SendPlayerProfileIDToServer(stored);
    driver.Wait(0.2f);
    PlayerDataHandler::playerData.PlayerProfileID = local;
    PlayerDataHandler::SavePlayerData();

    Restart();
    EXPECT_EQ(PlayerDataHandler::playerData.PlayerProfileID, afterLogin) << stored << " and " << local;
    EXPECT_EQ(Fsm().m_selectedPic, afterLogin) << stored << " and " << local;
    EXPECT_EQ(onBackend(), afterLogin) << stored << " and " << local;
  }
}

TEST_F(StartUp, TheMenusLoginAfterARefusedTicketChecksTheStreakAgain) {
  StartAs();
  Play("to menu");
  ASSERT_TRUE(DailyBonusHandler::instance->OnClaim(DailyBonusHandler::TodayIndex()));
  driver.Wait(0.2f);
  // Two days later the streak is broken, which only the backend can tell. It refuses the ticket, as it does once the
  // ticket has run out.
  driver.clock->Advance(49 * 3600);
  driver.transport->isManual = true;
  Fsm().GetPlayerStats();
  // The request just made is the last one pending. Giving it an answer before delivery puts the
  // refusal in place of what the backend would have said.
  Pending().back().answer = std::string(
      R"({"code":401,"status":"Unauthorized","error":"InvalidSessionTicket","errorCode":1100,"errorMessage":"expired"})");
  driver.transport->Deliver(Pending().size() - 1);
  driver.transport->isManual = false;
  // The rest of the test has a meaning only if the refusal ended the login, so the test stops here
  // if it did not.
  ASSERT_FALSE(Backend().IsClientLoggedIn());

  CGameFSM::LoadMenuScene();
  Arrive();
  EXPECT_TRUE(Backend().IsClientLoggedIn());
  EXPECT_EQ(GameConstants::nConsecutive, 1);
  EXPECT_FALSE(DailyBonusHandler::instance->CheckClaimStatus(0)) << "a new streak";
}

TEST(Referral, IsRedeemedOnceAndTheStartGoesOnEitherWay) {
  for (const bool isCodeGood : {true, false}) {
    Game game;
    game.ReachLoginPage();
    // Asks the backend directly, past the game and its transport, to make the friend's account
    // whose id serves as the code.
    const std::string answer = *game.driver.backend->Handle(
        {"LoginWithAndroidDeviceID", R"({"AndroidDeviceId":"friend","CreateAccount":true})"});
    // The key's 9 letters and the three characters between it and its value make 12, and the id is
    // 16 characters long.
    CReferralManager::FriendCode.Set(isCodeGood ? answer.substr(answer.find("PlayFabId") + 12, 16) : "nobody");

    int redemptions = 0;
    game.Play("tap Guest");
    game.Intercept([&](Exchange& exchange) { redemptions += Mentions(exchange, "referralCode"); }, Game::IsInMenuScene);
    const Ref<Object> scene = Engine::Get().ActiveScene();
    EXPECT_EQ(GameConstants::isShowEarnRewardPageForReceiver, isCodeGood);
    // Nine seconds outlast the 8 second fallback of the start, which must not load the scene again
    // once the player has arrived.
    game.driver.Wait(9);
    EXPECT_EQ(redemptions, 1);
    EXPECT_TRUE(scene);
    // The code is cleared even when it was refused, so the next start does not try it again.
    EXPECT_EQ(CReferralManager::FriendCode.Get(), "");
  }
}

TEST(StraightIntoPlay, AtTheReachedLevelButNeverPastTheMap) {
  const TemporaryFolder content;
  std::filesystem::copy(Assets::Root() / "content/", content.path());
  const Path configFile = content.path() / "ServerConfig.json";
  Json config = Json::parse(*ReadFile(configFile));
  config["generalSettings"]["IsLoadGameScene"] = 1;
  // Content is fetched only for a version other than the one held, so without this step the
  // changed setting would not reach the game.
  config["playfab_version_code"] = config["playfab_version_code"].get<int>() + 1;
  ASSERT_TRUE(WriteFile(configFile, config.dump()));
  drive::DriverOptions options;
  options.settings.backend.contentFolder = content.path();

  for (const int reached : {2, 52}) {
    Game game(options);
    game.Play(fmt::format("account level={}\nwait 0.1", reached));
    // Levels enough for the reached one, which has no place on the map.
    std::vector<Level>& levels = Game::Fsm().m_AllLevelData.AllLevel;
    // Gives exactly as many levels as were reached: 2 keeps the first two, and 52 fills up with
    // copies of the first.
    levels.resize(reached, levels.front());
    game.Play(fmt::format("until state {}", reached == 2 ? "GAME_STATE" : "MAINMENU_STATE"));
    if (reached == 2) {
      game.Play("until page UIGame\nexpect scene Vexmark\nexpect level 2");
      // Level 2 is at index 1 of the map's list, and play has to take its nature from there.
      EXPECT_EQ(GameConstants::natureType, Game::Fsm().menuMapLevelList.at(1).m_nature);
    } else {
      game.Play("expect scene Menu");
    }
  }
}

TEST(TestLevels, AreTakenFromTheBackendOnlyOnTheStagingConnectionAndWhenAskedFor) {
  const TemporaryFolder content;
  std::filesystem::copy(Assets::Root() / "content/", content.path());
  const Path levelsFile = content.path() / "LevelData.json";
  Json levels = Json::parse(*ReadFile(levelsFile));
  constexpr std::size_t kTestLevelCount = 3;
  // Three levels are far fewer than the game's own list holds, so the size alone tells which list
  // was taken.
  levels["AllLevel"].erase(levels["AllLevel"].begin() + kTestLevelCount, levels["AllLevel"].end());
  ASSERT_TRUE(WriteFile(levelsFile, levels.dump()));

  struct Case {
    const char* connectionType;
    bool testLevels;
    bool isTaken;
  };
  // Neither the connection nor the setting is enough alone, and in those cases the test levels are
  // not even asked for.
  for (const auto& [connectionType, testLevels, isTaken] :
       {Case{"Stagging", true, true}, {"Stagging", false, false}, {"Production", true, false}}) {
    SCOPED_TRACE(fmt::format("{} {}", connectionType, testLevels));
    drive::DriverOptions options;
    options.settings.connectionType = connectionType;
    options.settings.backend.contentFolder = content.path();
    options.settings.backend.testLevels = testLevels;
    Game game(options);
    int fetches = 0;
    game.Play("account level=2");
    game.Intercept([&](const Exchange& exchange) { fetches += Mentions(exchange, "LevelDataTest"); },
                   Game::IsInMenuScene);
    EXPECT_EQ(fetches, isTaken ? 1 : 0);
    EXPECT_EQ(Game::Fsm().m_AllLevelData.AllLevel.size() == kTestLevelCount, isTaken);
  }
}

// A sign-in or a sign-out made in the menu scene ends on the loading page, and only there does the data's arrival move
// the player on.
TEST_F(StartUp, DataLoadedInTheMenuMovesOnOnlyFromTheLoadingPage) {
  StartAs("level=2");
  // A reference into the live configuration, so that each step below can change where the player
  // goes without a restart.
  int& startsInPlay = Fsm().m_ServerConfigData.generalSettings.IsLoadGameScene;
  CUIManager& pages = *Fsm().m_UIManager;

  startsInPlay = 1;
  Fsm().CheckForNextScene();
  driver.Wait(0.5f);
  EXPECT_EQ(Fsm().CurrentStateEvent(), StateEvents::MAINMENU_STATE) << "no loading page, so nothing to move on from";

  startsInPlay = 0;
  // Leaves the main menu state first. Otherwise the wait for that state below would be over at
  // once and show nothing.
  Play("tap BtnSetting\nuntil state SETTING_STATE");
  pages.ShowPage(EUIPageId::LOADING_PAGE);
  Fsm().CheckForNextScene();
  Play("until state MAINMENU_STATE\nexpect scene Menu");
  EXPECT_FALSE(pages.IsPageOn(EUIPageId::LOADING_PAGE));

  startsInPlay = 1;
  pages.ShowPage(EUIPageId::LOADING_PAGE);
  Fsm().CheckForNextScene();
  Play("until state GAME_STATE\nuntil page UIGame\nexpect level 2");
  EXPECT_FALSE(pages.IsPageOn(EUIPageId::LOADING_PAGE));
}

/// The parameter says whether the backend is behind HTTP.
class Journey : public testing::TestWithParam<bool> {};

TEST_P(Journey, ProgressAndNewContentArriveOnEitherRoad) {
  const TemporaryFolder content;
  std::filesystem::copy(Assets::Root() / "content/", content.path());
  drive::DriverOptions options{.settings = {.contentKey = kKey}};
  options.settings.backend.contentFolder = content.path();
  // Declared before the game and so destroyed after it: the server outlives the game that talks to
  // it.
  std::optional<BackendServer> server;
  // Without the parameter no address is set, and the backend stays in the game's own process.
  if (GetParam()) options.settings.backend.url = server.emplace(kKey, content.path()).Url();

  Game game(options);
  game.ReachLoginPage();
  game.Play("tap Guest");
  game.Arrive();
  Game::Fsm().UpdateCurrency(60, CurrencyType::Coins, "Sub");
  game.Play("wait 0.2\nexpect server.coins 40\nnetwork off");
  // Three kinds of progress are made offline: coins, a level and a cannon. The 15 coins come on
  // top of the 40 left, so the server has to show 55 after the sync.
  Game::Store().m_InGameData.m_Coins = 15;
  Game::Fsm().m_playerData.UpdateLevel();
  Game::Fsm().GrantCannon(3);

  ServerConfigData config = Game::Fsm().m_ServerConfigData;
  // The raised version makes the next login fetch the changed configuration.
  ++config.playfab_version_code;
  config.generalSettings.ReferEarn_CoinReward = 777;
  ASSERT_TRUE(WriteFile(content.path() / "ServerConfig.json", ToJson(config)));

  game.Play("network on");
  game.Restart();
  game.Play("expect server.coins 55\nexpect server.reached 2\nexpect server.owned 3\nnetwork off");
  // Compares the whole record as JSON, so a field lost on the way is noticed, not only the reward
  // that was changed.
  EXPECT_EQ(ToJson(Game::Fsm().m_ServerConfigData), ToJson(config));
  // The network is off for this start, so the configuration can only come from what the last one
  // stored.
  game.Restart();
  EXPECT_EQ(ToJson(Game::Fsm().m_ServerConfigData), ToJson(config)) << "from the cache";
  EXPECT_EQ(Game::Store().GetTotalCoin(), 55);
}

INSTANTIATE_TEST_SUITE_P(InProcessAndOverHttp, Journey, testing::Bool());

}  // namespace
}  // namespace orbitra
