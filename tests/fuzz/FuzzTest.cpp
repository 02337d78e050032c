/*
 * Feeds bent copies of valid saved records, backend answers, requests and links to the code that
 * reads them, and checks what must hold however the input is damaged. Mutations supplies the
 * inputs, with a seed for each generator. RealAnswers plays a short session against a LocalBackend
 * to obtain sample answers and a working ticket for two of the tests. The link test first runs
 * only the parsing, then drives a whole Game and watches its preferences file.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "backend/GameFixture.h"
#include "core/data/CPlayerData.h"
#include "core/records/InGameData.h"
#include "core/records/OffLineData.h"
#include "core/services/Utility.h"
#include "fuzz/Mutations.h"
#include "local_backend/LocalBackend.h"
#include "local_backend/SimulatedTransport.h"
#include "platform/services/BackendClient.h"
#include "platform/services/Http.h"
#include "platform/storage/TextCipher.h"

namespace orbitra {
namespace {

constexpr const char* kKey = "0123456789abcdef0123456789abcdef";

/// A record that reads must write out as something that reads back the same.
template <class T>
void ExpectStableRecord(const std::string& text) {
  // Refused text is an accepted outcome. The comparison is between the first and the second
  // writing, not with the text, since the writer need not repeat the spacing or order it was
  // given.
  const Result<T> record = FromJson<T>(text);
  if (!record) return;
  const std::string written = ToJson(*record);
  const Result<T> again = FromJson<T>(written);
  // ASSERT_TRUE leaves only this helper, so the calling loop goes on; leaving here also keeps
  // *again from being read when there is no record.
  ASSERT_TRUE(again) << text << " was read but its own copy is refused: " << again.Error();
  EXPECT_EQ(ToJson(*again), written) << text;
}

TEST(Fuzz, ProtectedFilesOpenOrAreRefusedWhole) {
  // The records pad themselves to the game's list of cannons.
  Game game;
  game.driver.Start();
  CPlayerData player;
  player.setDefaultData();
  player.m_Coins = 1234;
  player.m_LevelData.m_Level = 3;
  player.SetPropBuyData(2);
  player.m_LevelData.m_Sublevel = {1, 2};
  const std::vector<std::string> records = {ToJson(player), ToJson(OffLineData{}), ToJson(InGameData{})};
  std::vector<std::string> sealed;
  for (const std::string& record : records) sealed.push_back(TextCipher::Seal(record, kKey));

  // The plain copies reach the record readers directly, while the sealed ones must first get past
  // TextCipher, so each kind has its own generator.
  Mutations plain(records, 1);
  Mutations wrapped(sealed, 2);
  for (int run = Mutations::Runs(); run > 0; --run) {
    const std::string text = plain.Next();
    // Each text goes to all three readers, so a reader also meets records of the other two kinds.
    ExpectStableRecord<CPlayerData>(text);
    ExpectStableRecord<OffLineData>(text);
    ExpectStableRecord<InGameData>(text);

    // If the damaged text still opens, what comes out must keep the same rule as a plain record.
    const Result<std::string> opened = TextCipher::Unseal(wrapped.Next(), kKey);
    if (opened) ExpectStableRecord<CPlayerData>(*opened);
  }
}

/// The answers of a backend that works, as the samples to bend.
std::vector<std::string> RealAnswers(LocalBackend& backend, std::string& ticket) {
  std::vector<std::string> answers;
  // The login comes first because the other calls are sent with its ticket, which is also handed
  // back through the parameter. UpdateUserData precedes GetUserData so that there is a stored
  // value to read, and the unknown operation adds an error answer. That makes 9 samples, the login
  // and 8 more.
  const std::string login = backend.Handle(
      {"LoginWithAndroidDeviceID",
       R"({"AndroidDeviceId":"fuzz","CreateAccount":true,"InfoRequestParameters":{"GetUserAccountInfo":true,)"
       R"("GetUserData":true,"GetUserVirtualCurrency":true,"GetPlayerStatistics":true}})"});
  answers.push_back(login);
  ticket = (*ParseJson(login))["data"]["SessionTicket"].get<std::string>();
  for (const auto& [operation, body] : std::vector<std::pair<std::string, std::string>>{
           {"UpdateUserData", R"({"Data":{"level":"{\"m_Level\":3}"}})"},
           {"GetUserData", "{}"},
           {"GetTime", "{}"},
           {"GetLeaderboard", R"({"StatisticName":"Score","StartPosition":0,"MaxResultsCount":10})"},
           {"ExecuteCloudScript", R"({"FunctionName":"getServerTime"})"},
           {"GetUserInventory", "{}"},
           {"GetCatalogItems", "{}"},
           {"NoSuchOperation", "{}"}}) {
    answers.push_back(backend.Handle({operation, body, ticket}));
  }
  return answers;
}

/// Every request ends in exactly one of its callbacks, whatever comes back.
TEST(Fuzz, BackendAnswersEndEachRequestOnce) {
  ManualClock clock;
  const TemporaryFolder folder;
  LocalBackend backend{{}, {folder.path(), kKey, "1.0"}, clock};
  std::string ticket;
  Mutations answers(RealAnswers(backend, ticket), 3);

  std::string answer;
  // The lambda captures answer by reference and returns whatever it holds at that time, so each
  // pass must set it before sending.
  SimulatedTransport transport([&](const BackendRequest&) -> Result<std::string> { return answer; }, clock);
  BackendClient client(transport, "title");
  CallbackOwner owner;
  int ends = 0;
  const auto failed = BackendFailure{&owner, [&](const BackendError&) { ++ends; }};
  for (int run = Mutations::Runs(); run > 0; --run) {
    answer = answers.Next();
    ends = 0;
    // The kind of request follows the countdown, not the answer, so a leaderboard request may get
    // a login answer. With 1500 runs the first pass is 1500 % 5 = 0, a login, and the next is 1499
    // % 5 = 4, which falls to GetTime.
    switch (run % 5) {
      case 0:
        client.Login({.AndroidDeviceId = "fuzz", .CreateAccount = true}, {&owner, [&](const LoginResult&) { ++ends; }},
                     failed);
        break;
      case 1:
        client.ExecuteCloudScript({"getServerTime", ""}, {&owner, [&](const ExecuteCloudScriptResult&) { ++ends; }},
                                  failed);
        break;
      case 2:
        client.Send(GetUserDataRequest{}, {&owner, [&](const GetUserDataResult&) { ++ends; }}, failed);
        break;
      case 3:
        client.Send(GetLeaderboardRequest{}, {&owner, [&](const GetLeaderboardResult&) { ++ends; }}, failed);
        break;
      default:
        client.Send(GetTimeRequest{}, {&owner, [&](const GetTimeResult&) { ++ends; }}, failed);
        break;
    }
    // The count is checked only after Poll has handed over the answer: 0 would mean a request left
    // hanging, 2 one that reported twice.
    transport.Poll();
    ASSERT_EQ(ends, 1) << answer;
  }
}

/// Whatever a request holds, the answer is JSON with a code, and the backend goes on answering.
TEST(Fuzz, LocalBackendAnswersAnyRequest) {
  ManualClock clock;
  const TemporaryFolder folder;
  LocalBackend backend{{}, {folder.path(), kKey, "1.0"}, clock};
  std::string ticket;
  // Called for what it leaves behind, the fuzz account and its ticket; the answers are dropped.
  RealAnswers(backend, ticket);
  const std::vector<std::string> operations = {
      "LoginWithAndroidDeviceID",   "UpdateUserData",        "GetUserData",
      "ExecuteCloudScript",         "GetLeaderboard",        "GetLeaderboardAroundPlayer",
      "UpdateUserTitleDisplayName", "PurchaseItem",          "AddUserVirtualCurrency",
      "GetFriendLeaderboard",       "UpdatePlayerStatistics"};
  Mutations bodies(
      {R"({"AndroidDeviceId":"fuzz","CreateAccount":true,"InfoRequestParameters":{"GetUserData":true}})",
       R"({"Data":{"level":"{\"m_Level\":3,\"m_Sublevel\":[1,2]}","kaboom":"2"},"Permission":"Public"})",
       R"({"Keys":["level","kaboom"]})",
       R"({"FunctionName":"UpdateNewOfflineData_1","FunctionParameter":{"OD":"1234","LevelData":"{}","PicID":2,"PID":1}})",
       R"({"FunctionName":"RedeemReferral","FunctionParameter":{"referralCode":"ABC"}})",
       R"({"FunctionName":"updateNewScore","FunctionParameter":{"OD":"","ScoreData":"{\"levelNo\":1,\"score\":5}"}})",
       R"({"StatisticName":"Score","StartPosition":0,"MaxResultsCount":10})", R"({"DisplayName":"Zoë"})",
       R"({"ItemId":"cannon1","VirtualCurrency":"CO","Price":100})",
       R"({"Statistics":[{"StatisticName":"Score","Value":5}]})"},
      4);
  Mutations tickets({ticket, ""}, 5);
  Random pick(6);
  int accepted = 0;
  for (int run = Mutations::Runs(); run > 0; --run) {
    // Operation and body are drawn apart, so an operation often gets a body meant for another.
    // Range leaves out its upper bound, so pick.Range(0, 4) gives 0 to 3 and about one request in
    // four carries a bent ticket. The braces fix the order of the draws from left to right.
    const BackendRequest request{operations[pick.Range(0, static_cast<int>(operations.size()))], bodies.Next(),
                                 pick.Range(0, 4) == 0 ? tickets.Next() : ticket};
    const Result<Json> answer = ParseJson(backend.Handle(request));
    ASSERT_TRUE(answer && answer->contains("code")) << request.operation << " " << request.body;
    accepted += (*answer)["code"] == 200 ? 1 : 0;
  }
  // Bent as they are, some requests must still get through, or the run tries only the first checks.
  EXPECT_GT(accepted, 0);
  RecordProperty("accepted", accepted);
  // The unbent ticket must still work after the whole run.
  EXPECT_EQ((*ParseJson(backend.Handle({"GetTime", "{}", ticket})))["code"], 200);
}

/// Any link reaches the game as a player would open it: the game stays up, and only our own host's links are read.
TEST(Fuzz, IncomingLinksAreReadOrIgnored) {
  Mutations links({"https://orbitra.example.com/referral?referralCode=1583B0A7729E72B5&refName=Player1225",
                   "https://orbitra.example.com/referral?referralCode=%41%42&refName=Zo%C3%AB#top",
                   "https://elsewhere.example.org/referral?referralCode=X&refName=Y", "orbitra.example.com/?a=b"},
                  7);
  for (int run = Mutations::Runs(); run > 0; --run) {
    const std::string link = links.Next();
    // Nothing is compared here; getting through without a crash is the check.
    for (const auto& [name, value] : Utility::GetQueryParameters(link)) UnescapeQueryValue(value);
  }

  // Only a link to one of our own hosts may change what is kept: the received code and name, or anything else.
  const auto isOurs = [](std::string link) {
    // In lower case, a link whose host had the case of a letter flipped still counts as ours. The
    // parameter is an unsigned char because tolower is not defined for negative characters.
    std::ranges::transform(link, link.begin(), [](unsigned char letter) { return std::tolower(letter); });
    for (const std::string_view origin : {"https://orbitra.example.com", "https://go.example.com"}) {
      // The origin must stop where the host stops. The first one is 27 characters long, so
      // link[27] has to be a slash, a question mark or a hash, or the link must end there; a host
      // that goes on as example.community fails on its second m.
      if (link.starts_with(origin) && (link.size() == origin.size() ||
                                       std::string_view("/?#").find(link[origin.size()]) != std::string_view::npos)) {
        return true;
      }
    }
    return false;
  };
  // Separate from Runs(), so ORBITRA_FUZZ_RUNS lengthens the parsing loop above but not this one,
  // where each pass costs a game frame and file reads.
  constexpr int kLinksThroughTheGame = 200;
  Game game;
  game.Play("to menu");
  const Path preferences = game.driver.options.dataFolder / "preferences";
  int foreign = 0;
  for (int run = 0; run < kLinksThroughTheGame; ++run) {
    const std::string link = links.Next();
    // Read again for each link, since an earlier link to our own host may have changed the file.
    const std::string kept = *ReadFile(preferences);
    game.driver.links->Receive(link);
    // Gives the link a frame to take effect before the file is compared.
    game.driver.RunFrame();
    if (isOurs(link)) continue;
    ++foreign;
    EXPECT_EQ(*ReadFile(preferences), kept) << link;
  }
  // With no foreign link the comparison above would not have run at all.
  EXPECT_GT(foreign, 0);
  game.Play("to menu");
}

}  // namespace
}  // namespace orbitra
