/*
 * Checks the rules of LocalBackend from the outside, mostly through a BackendClient and now and
 * then by raw requests to Handle. Player bundles a transport, a client and a login for one device,
 * and its helpers send a request, poll at once and return the answer. The fixture gives each test
 * a new backend with one player, ann, who starts with 100 CO. Within a test the calls build on one
 * another, so an expected balance depends on the calls before it.
 */
#include "local_backend/LocalBackend.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <list>

#include "local_backend/SimulatedTransport.h"
#include "platform/services/BackendClient.h"
#include "platform/storage/TextCipher.h"

namespace orbitra {
namespace {

using namespace BackendErrorCode;
using testing::HasSubstr;
using testing::Not;

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

/// A logged-in player whose calls are answered at once.
class Player {
 public:
  // Polls before the constructor ends, so login is already filled when a test uses the Player. The
  // login has no failure callback; a refused one leaves login at its defaults. The callbacks point
  // into this object, so a Player must stay where it was built.
  Player(LocalBackend& backend, const Clock& clock, const std::string& deviceId)
      : transport([&backend](const BackendRequest& request) { return backend.Handle(request); }, clock) {
    client.Login({.AndroidDeviceId = deviceId, .CreateAccount = true},
                 {&owner_, [this](const LoginResult& result) { login = result; }}, {});
    transport.Poll();
  }

  // The callback writes to a local variable, so Poll must run before the return. On failure the
  // result is default-built and error tells why.
  template <class Request>
  typename Request::Result Send(const Request& request) {
    typename Request::Result answer;
    client.Send(request, {&owner_, [&](const typename Request::Result& result) { answer = result; }}, NoteFailure());
    transport.Poll();
    return answer;
  }

  /// The script's result with its quotes and backslashes left out, or "failed".
  std::string Script(const std::string& name, const std::string& arguments = "") {
    std::string text = "failed";
    client.ExecuteCloudScript({name, arguments},
                              {&owner_, [&](const ExecuteCloudScriptResult& result) { text = result.FunctionResult; }},
                              NoteFailure());
    transport.Poll();
    // Lets the expected texts be written without escapes, at the price that a number and a quoted
    // number look alike.
    std::erase_if(text, [](char letter) { return letter == '"' || letter == '\\'; });
    return text;
  }

  // LevelData is a string that itself holds JSON, so ToJson adds its quotes and escapes. The level
  // need not be valid JSON, which some tests use to get a call refused.
  std::string Sync(std::string_view digits, std::string_view level = "{}") {
    return Script("UpdateNewOfflineData_1",
                  fmt::format(R"({{"OD":"{}","LevelData":{},"PicID":2,"PID":1}})", digits, ToJson(std::string(level))));
  }

  void Score(int score) {
    Script("updateNewScore", fmt::format(R"({{"OD":"","ScoreData":"{{\"levelNo\":1,\"score\":{}}}"}})", score));
  }

  std::string Redeem(const std::string& code) {
    return Script("RedeemReferral", ToJson(TextMap{{"referralCode", code}}));
  }

  // Asks the backend each time, because the balances in login stay as they were when the player
  // logged in.
  int Coins() { return Send(GetUserInventoryRequest{}).VirtualCurrency["CO"]; }

  SimulatedTransport transport;
  BackendClient client{transport, "title"};
  LoginResult login;
  BackendError error;
  CallbackOwner owner;

 private:
  BackendFailure NoteFailure() {
    // Cleared before the request goes out, so an errorCode of 0 afterwards means that the last
    // call succeeded.
    error = {};
    return {&owner_, [this](const BackendError& failure) { error = failure; }};
  }

  CallbackOwner owner_;
};

class LocalBackendTest : public testing::Test {
 protected:
  // The braced return builds the Player directly in the caller's variable, with no move that would
  // leave its callbacks pointing at the old place.
  Player Join(const std::string& deviceId) { return {backend, clock, deviceId}; }

  TemporaryFolder folder;
  ManualClock clock;
  LocalBackend backend{{}, {folder.path(), kKey, "1.0"}, clock};
  // Declared last because Join uses backend and clock, which must already exist; it is also
  // destroyed before them.
  Player ann = Join("ann's device");
};

TEST_F(LocalBackendTest, SyncAppliesChangesAndKeepsTheFurthestLevel) {
  EXPECT_TRUE(ann.login.NewlyCreated);
  EXPECT_EQ(ann.login.InfoResultPayload->UserVirtualCurrency, (Balances{{"CO", 100}, {"RE", 0}}));

  EXPECT_EQ(ann.Sync("412133130051316147111811", R"({"m_Level":4,"m_Sublevel":[0]})"),
            "{messageValue:{coins:0,kaboom:2,slowtime:3,level:{m_Level:4,m_Sublevel:[0]}}}");
  // At the same level the sublevels are joined: 0 is kept, 1 is added and the repeated 0 is not
  // doubled. The lower level in the next call changes neither, yet its digits still take one
  // kaboom, from 2 to 1.
  EXPECT_THAT(ann.Sync("", R"({"m_Level":4,"m_Sublevel":[1,0]})"), HasSubstr("m_Level:4,m_Sublevel:[0,1]"));
  EXPECT_THAT(ann.Sync("4110", R"({"m_Level":3,"m_Sublevel":[2]})"),
              HasSubstr("kaboom:1,slowtime:3,level:{m_Level:4,m_Sublevel:[0,1]}"));
  // 12501 raises the coins from 0 to 50, while 1001 leaves them alone; later tests use 1001 to
  // read the holdings.
  EXPECT_THAT(ann.Script("updateNewPlayerCurrency", R"({"OD":"12501"})"), HasSubstr("coins:50,"));
  EXPECT_THAT(ann.Script("SyncNewOfflineCoins", R"({"OD":"1001"})"), HasSubstr("coins:50,"));
}

/// A spend larger than what is held stops at 0, says so in the script's log, and the answer tells what is held.
TEST_F(LocalBackendTest, NoHoldingGoesBelowZero) {
  struct Case {
    const char* script;
    const char* arguments;
    const char* reported;
  };
  // The cases run in order on one account. The first spends more than the 100 coins held; the
  // second takes coins and kaboom from nothing but still adds 2 slowtime; the third adds 200 coins
  // while its kaboom stops at 0.
  const Case cases[] = {
      {"updateNewPlayerCurrency", R"({"OD":"135000"})", "coins:0,kaboom:0,slowtime:0"},
      {"UpdateOfflineData",
       R"({"coin":-5,"LevelData":"{}","kaboom":-3,"slowtime":2,"tutorialFlag":0,"sessionCounter":0})",
       "coins:0,kaboom:0,slowtime:2"},
      {"UpdateNewOfflineData_1", R"({"OD":"3320014110","LevelData":"{}","PicID":0,"PID":0})",
       "coins:200,kaboom:0,slowtime:2"},
  };
  for (const auto& [script, arguments, reported] : cases) {
    SCOPED_TRACE(script);
    std::vector<ScriptLog> logs;
    ann.client.ExecuteCloudScript(
        {script, arguments}, {&ann.owner, [&](const ExecuteCloudScriptResult& result) { logs = result.Logs; }}, {});
    ann.transport.Poll();
    // This call changes nothing, so it shows what the account really holds after the case, apart
    // from what the first answer said.
    EXPECT_THAT(ann.Script("updateNewPlayerCurrency", R"({"OD":"1001"})"), HasSubstr(reported));
    ASSERT_FALSE(logs.empty());
    EXPECT_THAT(logs[0].Message, HasSubstr("it stops at 0"));
  }
}

TEST_F(LocalBackendTest, AChangeIsAppliedOnceForEachIdOfTheLastHundred) {
  const auto addFifty = [](const std::string& id) { return fmt::format(R"({{"OD":"12501","ChangeId":"{}"}})", id); };
  EXPECT_THAT(ann.Script("updateNewPlayerCurrency", addFifty("first")), HasSubstr("coins:150,"));
  // Another script with the same id adds nothing, so the ids are shared between the scripts.
  // Without an id, as in the call that reaches 250, the change is simply applied.
  EXPECT_THAT(ann.Script("SyncNewOfflineCoins", addFifty("first")), HasSubstr("coins:150,"));
  EXPECT_THAT(ann.Script("updateNewPlayerCurrency", addFifty("second")), HasSubstr("coins:200,"));
  EXPECT_THAT(ann.Script("updateNewPlayerCurrency", R"({"OD":"12501"})"), HasSubstr("coins:250,"));
  // A change that is refused has not been applied, so its id is still free.
  EXPECT_EQ(ann.Script("UpdateNewOfflineData_1", R"({"OD":"3151","LevelData":"no","ChangeId":"third"})"), "failed");
  EXPECT_THAT(ann.Script("updateNewPlayerCurrency", addFifty("third")), HasSubstr("coins:300,"));
  EXPECT_EQ(ann.Script("updateNewPlayerCurrency", R"({"OD":"12501","ChangeId":""})"), "failed");

  Player bob = Join("bob's device");
  // Ids are kept for each account, so bob can use the same one: 100 + 50.
  EXPECT_THAT(bob.Script("updateNewPlayerCurrency", addFifty("first")), HasSubstr("coins:150,"));

  // The fillers change no coins but push the id first out of the memory. Its 50 is then added
  // again, from 300 to 350.
  for (int filler = 0; filler < local_backend::Account::kRememberedChanges; ++filler) {
    ann.Script("SyncNewOfflineCoins", fmt::format(R"({{"OD":"1001","ChangeId":"{}"}})", filler));
  }
  EXPECT_THAT(ann.Script("updateNewPlayerCurrency", addFifty("first")), HasSubstr("coins:350,"))
      << "only the last ones are remembered";
}

TEST_F(LocalBackendTest, AMalformedScriptCallChangesNothing) {
  // 3151 alone is a valid change that adds 5 coins. These strings break it by a missing part,
  // extra characters, a minus sign or the same change given twice.
  for (const char* digits : {"3", "32", "3251", "3152", "301", "32051", "31513151", "115", "915", "31-51", "3151x"}) {
    EXPECT_EQ(ann.Sync(digits), "failed") << digits;
  }
  // The empty string is refused here, although Sync accepts one in the first test.
  for (const char* digits : {"", "1", "2151", "11-51", "115", "11511151"}) {
    EXPECT_EQ(ann.Script("updateNewPlayerCurrency", ToJson(TextMap{{"OD", digits}})), "failed") << digits;
  }
  EXPECT_EQ(ann.Sync("3151", "not JSON"), "failed");
  EXPECT_EQ(ann.Script("UpdateNewOfflineData_1", R"({"OD":3151})"), "failed");
  EXPECT_EQ(ann.Script("UpdateNewOfflineData_1"), "failed");
  EXPECT_EQ(ann.Coins(), 100);
  EXPECT_TRUE(ann.Send(GetUserDataRequest{}).Data.empty());

  // Each call adds 999999999. Two bring the balance to 2000000098, and a third would make it
  // 3000000097, more than the 2147483647 that a 32-bit int can hold.
  ann.Sync("399999999991");
  ann.Sync("399999999991");
  EXPECT_EQ(ann.Sync("399999999991"), "failed") << "the balance would overflow";
}

TEST_F(LocalBackendTest, TheBacklogInPlainNumbersIsAppliedLikeTheDigitString) {
  const auto send = [this](int coin, std::string_view level, int sessions = 1, int flag = 1) {
    return ann.Script("UpdateOfflineData",
                      fmt::format(R"({{"coin":{},"LevelData":{},"kaboom":2,"slowtime":-1,"tutorialFlag":{},)"
                                  R"("sessionCounter":{}}})",
                                  coin, ToJson(std::string(level)), flag, sessions));
  };
  // 100 - 30 leaves 70, and slowtime stops at 0 instead of falling to -1. In the next call the
  // lower level is ignored while the numbers still count, 70 + 5.
  EXPECT_EQ(send(-30, R"({"m_Level":4,"m_Sublevel":[0]})"),
            "{messageValue:{coins:70,kaboom:2,slowtime:0,level:{m_Level:4,m_Sublevel:[0]}}}");
  EXPECT_THAT(send(5, R"({"m_Level":3,"m_Sublevel":[2]})", 2, 0),
              HasSubstr("coins:75,kaboom:4,slowtime:0,level:{m_Level:4,m_Sublevel:[0]}"));
  const auto data = ann.Send(GetUserDataRequest{}).Data;
  // Sessions add up, 1 + 2, but the flag stays at 1 although the second call sent 0.
  EXPECT_EQ(data.at("session_counter").Value, "3");
  EXPECT_EQ(data.at("tutorialFlag").Value, "1");

  for (const char* arguments : {R"({"coin":5})", R"({"coin":"5","LevelData":"{}","kaboom":0,"slowtime":0,)"
                                                 R"("tutorialFlag":0,"sessionCounter":0})"}) {
    EXPECT_EQ(ann.Script("UpdateOfflineData", arguments), "failed") << arguments;
  }
  EXPECT_EQ(send(5, "not JSON"), "failed");
  EXPECT_EQ(send(5, "{}", -1), "failed") << "sessions are only ever added";
  EXPECT_EQ(send(5, "{}", 1, -1), "failed");
  EXPECT_EQ(ann.Coins(), 75) << "a refused call changes nothing";
}

TEST_F(LocalBackendTest, RefusesStrangers) {
  EXPECT_THAT(backend.Handle({"GetUserData", "{}"}), HasSubstr("NotAuthenticated"));
  EXPECT_THAT(backend.Handle({"GetUserData", "{}", "guess"}), HasSubstr("InvalidSessionTicket"));
  EXPECT_THAT(backend.Handle({"LoginWithFacebook", R"({"AccessToken":"new"})"}), HasSubstr("AccountNotFound"));
  // Sent with a valid ticket, so that the refusal can only come from the body.
  for (const char* body : {"", "[]", R"({"Data":7})"}) {
    EXPECT_THAT(backend.Handle({"UpdateUserData", body, ann.login.SessionTicket}), HasSubstr("InvalidParams"));
  }

  Player bob = Join("bob's device");
  // bob has a valid session of his own; what is refused is reaching for the account of ann, first
  // for its data and then by script.
  bob.Send(GetUserDataRequest{ann.login.PlayFabId});
  EXPECT_EQ(bob.error.errorCode, kInvalidParams);
  EXPECT_EQ(bob.Script("SetFbtoGuestUserInventory", ToJson(TextMap{{"F_ID", ann.login.PlayFabId}})), "failed");
  ann.Send(LinkFacebookAccountRequest{"ann's token"});
  bob.Send(LinkFacebookAccountRequest{"ann's token"});
  EXPECT_EQ(bob.error.errorCode, kLinkedAccountAlreadyClaimed);
}

TEST_F(LocalBackendTest, BoardsRankBestScoresAndInvitationsMakeFriends) {
  Player bob = Join("bob's device");
  Player cay = Join("cay's device");
  // The quote and dashes are ordinary characters in a name and must come back from the board
  // unchanged.
  ann.Send(UpdateUserTitleDisplayNameRequest{{"Ann'); --"}});
  ann.Score(300);
  ann.Score(200);
  bob.Score(500);
  cay.Score(100);

  // A player's own code and an unknown one give nothing, and they do not use up the chance to
  // redeem. Once the code of ann has worked, that of bob gives nothing.
  EXPECT_EQ(cay.Redeem(cay.login.PlayFabId), "[]");
  EXPECT_EQ(cay.Redeem("unknown"), "[]");
  EXPECT_THAT(cay.Redeem(ann.login.PlayFabId), HasSubstr("DisplayName"));
  EXPECT_EQ(cay.Redeem(bob.login.PlayFabId), "[]");
  EXPECT_EQ(ann.Send(GetUserInventoryRequest{}).VirtualCurrency["RE"], 1);

  // The page starts at position 1, so bob at 0 is left out and ann and cay remain. The 300 of ann
  // was not replaced by the later 200.
  const auto page = bob.Send(GetLeaderboardRequest{{"G_L1", 1}}).Leaderboard;
  ASSERT_EQ(page.size(), 2U);
  EXPECT_EQ(std::tuple(page[0].DisplayName, page[0].StatValue, page[0].Position), std::tuple("Ann'); --", 300, 1));
  EXPECT_EQ(cay.Send(GetLeaderboardAroundPlayerRequest{{"G_L1", {}, 1}}).Leaderboard.at(0).Position, 2);
  // cay is at position 2 on the whole board but at 1 here, because bob is not a friend. The board
  // of ann also has 2 rows, so the friendship holds both ways.
  EXPECT_EQ(cay.Send(GetFriendLeaderboardAroundPlayerRequest{{"G_L1", {}, 1}}).Leaderboard.at(0).Position, 1);
  EXPECT_EQ(ann.Send(GetFriendLeaderboardRequest{{"G_L1"}}).Leaderboard.size(), 2U);
  EXPECT_TRUE(cay.Send(GetLeaderboardAroundPlayerRequest{{"G_L2"}}).Leaderboard.empty());

  ann.Send(UnlinkAndroidDeviceIDRequest{});
  EXPECT_NE(ann.Script("DeletePlayer"), "failed");
  EXPECT_EQ(bob.Send(GetLeaderboardRequest{{"G_L1"}}).Leaderboard.size(), 2U);
  // The account is gone by now, and the next call makes the client drop its login.
  ann.Send(GetTimeRequest{});
  EXPECT_FALSE(ann.client.IsClientLoggedIn());
}

TEST_F(LocalBackendTest, APageAroundAPlayerIsTheStretchOfTheWholeBoardAroundThem) {
  // A list does not move its elements as it grows, as a vector would, and a Player hands out
  // pointers to its own members.
  std::list<Player> players;
  // The three equal scores test ties, which both kinds of page must put in the same order.
  for (const int score : {300, 500, 300, 100, 300, 200}) {
    players.emplace_back(backend, clock, fmt::format("device {}", players.size())).Score(score);
  }
  const auto whole = ann.Send(GetLeaderboardRequest{{"G_L1", 0, 100}}).Leaderboard;
  ASSERT_EQ(whole.size(), players.size());
  const auto positionOf = [&](const Player& player) {
    return std::ranges::find(whole, player.login.PlayFabId, &PlayerLeaderboardEntry::PlayFabId)->Position;
  };

  for (Player& player : players) {
    for (int count = 1; count <= 7; ++count) {
      SCOPED_TRACE(fmt::format("position {}, {} rows", positionOf(player), count));
      const auto around = player.Send(GetLeaderboardAroundPlayerRequest{{"G_L1", {}, count}}).Leaderboard;
      // The page starts count / 2 rows above the player, though not before row 0, and is cut at
      // the end of the board. At position 5 of 6 rows, a count of 4 starts at 3 and gives 3 rows;
      // at position 0 it starts at 0 and gives 4.
      const auto first = whole.begin() + std::max(0, positionOf(player) - count / 2);
      const std::vector<PlayerLeaderboardEntry> expected(first, first + std::min<long>(count, whole.end() - first));
      ASSERT_EQ(around.size(), expected.size());
      for (std::size_t row = 0; row < around.size(); ++row) {
        EXPECT_EQ(std::tuple(around[row].PlayFabId, around[row].StatValue, around[row].Position),
                  std::tuple(expected[row].PlayFabId, expected[row].StatValue, expected[row].Position));
      }
    }
  }
}

TEST_F(LocalBackendTest, TheStreakFollowsTheLastClaim) {
  EXPECT_THAT(ann.Script("DailyBonus"), HasSubstr("nConsecutive:1,sameDay:0"));
  const std::string days = TextCipher::Seal(R"({"dailyBonusStatuses":[{"dayIndex":0},{"dayIndex":1}]})", kKey);
  ann.Send(UpdateUserDataRequest{{{"DailyBonusClaimStatus", days}, {"lastClaimTime", ToIso8601(clock.Now())}}});
  // The claim time stays fixed while the clock moves. The first call falls on the day of the
  // claim; the second comes one day later and carries the streak on to 3; the third comes two days
  // later and starts again at 1.
  for (const char* expected : {"nConsecutive:2,sameDay:1", "nConsecutive:3,sameDay:0", "nConsecutive:1,sameDay:0"}) {
    EXPECT_THAT(ann.Script("DailyBonus"), HasSubstr(expected));
    clock.Advance(24 * 3600);
  }
}

TEST_F(LocalBackendTest, APurchaseNeedsTheRightPriceAndTheCoins) {
  // The fixture has already built the backend, so this works only if the file is read after
  // construction.
  ASSERT_TRUE(WriteFile(folder.path() / "PowerUpData.json",
                        R"({"ListOfPowerUps":[{"ItemId":"k","VirtualCurrency":"CO","Cost":60,"powerUpType":1}]})"));
  // The order matters: the third purchase leaves 40 of the 100 coins, which makes the fourth fail.
  // An error code of 0 stands for success.
  for (const auto& [item, price, errorCode] :
       {std::tuple("x", 60, kItemNotFound), {"k", 1, kWrongPrice}, {"k", 60, 0}, {"k", 60, kInsufficientFunds}}) {
    ann.Send(PurchaseItemRequest{"1", item, "CO", price});
    EXPECT_EQ(ann.error.errorCode, errorCode);
  }
  EXPECT_THAT(ann.Script("UpdatePowerup", R"({"powerupType":"k","Amount":2})"), HasSubstr("coins:40,kaboom:2,"));
}

TEST_F(LocalBackendTest, TheFileKeepsAccountsButNoSecrets) {
  const Path file = folder.path() / "backend.sqlite";
  std::string ticket;
  {
    // The scope closes this backend before the file is read and before a second one opens it.
    LocalBackend first(file, {folder.path(), kKey, "1.0"}, clock);
    Player player(first, clock, "secret device");
    player.Sync("3151");
    ticket = player.login.SessionTicket;
  }
  EXPECT_THAT(*ReadFile(file), testing::AllOf(Not(HasSubstr("secret device")), Not(HasSubstr(ticket))));
  using std::filesystem::perms;
  EXPECT_EQ(std::filesystem::status(file).permissions(), perms::owner_read | perms::owner_write);
  {
    LocalBackend second(file, {folder.path(), kKey, "1.0"}, clock);
    // Logging in with the same device finds the old account, 100 + 5 coins, although the request
    // allows a new one.
    EXPECT_EQ(Player(second, clock, "secret device").Coins(), 105);
  }

  // With a file that is no database, construction must still succeed; the trouble shows in the
  // answer to a request.
  ASSERT_TRUE(WriteFile(file, std::string(4096, 'x')));
  EXPECT_THAT(LocalBackend(file, {}, clock).Handle({"GetTime", "{}"}), HasSubstr("ServiceUnavailable"));
}

}  // namespace
}  // namespace orbitra
