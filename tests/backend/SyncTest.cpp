/*
 * Runs the game against a simulated backend and checks that coins, power-ups, levels, scores,
 * daily claims and pictures come out the same on the device and on the server whatever happens to
 * requests and answers. A test seeds an account with StartAs, makes a change through Fsm() or
 * Store(), and then disturbs its way: network off, backend failing, an answer bent, dropped or
 * held, or the game killed. With the transport set to manual, exchanges wait in Pending(), where
 * Apply makes the backend act and Deliver hands the answer to the game, so the two can be split. A
 * Restart or SyncOfflineData then sends again what still waits, and the totals are compared with
 * OnServer(). Tests on the Sync fixture have one Game each, while those that loop over kills and
 * lost answers build a new Game per round.
 */
#include <nlohmann/json.hpp>

#include "backend/GameFixture.h"
#include "backend/calls/PlayfabHandler.h"
#include "backend/social/APILeaderboardDataHandler.h"
#include "backend/social/FacebookManager.h"
#include "backend/social/ProfileImage.h"
#include "backend/sync/PlayerSync.h"

#include "core/data/SaveJsonFile.h"
#include "platform/base/Log.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Image.h"
#include "play/levels/GameManager.h"
#include "store/rewards/DailyBonusHandler.h"

namespace orbitra {
namespace {

// The fixture is itself a Game, so test bodies use driver, Store(), Fsm(), Play and Pending()
// directly. GoogleTest creates a new fixture object for each TEST_F, so no test builds on the
// account of another.
class Sync : public testing::Test, protected Game {
 protected:
  void ComeBackAfter(int hours) {
    // The wait comes before the clock moves, so that requests still on their way are dealt with at
    // the old time. The restart comes last, because the streak is checked as the game starts and
    // must see the new hour.
    driver.Wait(0.2f);
    driver.clock->Advance(hours * 3600);
    Restart();
  }

  /// Claims the first day, and the second with the backend failing.
  void ClaimTheSecondDayWithTheBackendFailing() {
    StartAs("coins=0");
    EXPECT_TRUE(DailyBonusHandler::instance->OnClaim(0));
    ComeBackAfter(25);
    // ASSERT_EQ leaves this helper and not the test that called it, and it needs a function
    // returning void, so the helper must keep that return type.
    ASSERT_EQ(GameConstants::nConsecutive, 2);
    Play("backend failing");
    EXPECT_TRUE(DailyBonusHandler::instance->OnClaim(1));
    // The wait lets the write of the claim run into the failure before the backend recovers.
    // OnClaim has already answered true by then, so the claim stands on the device while the
    // server has not got it.
    Play("wait 0.2\nbackend ok");
  }
};

TEST_F(Sync, AnUnreadableReplyKeepsTheChangeQueued) {
  StartAs("coins=200");
  driver.transport->isManual = true;
  // Each text is put unquoted into the reply as its FunctionResult: null, a number, an object
  // without messageValue, a messageValue cut short, one with nothing in it, and one whose coins
  // are no number.
  for (const std::string result : {"null", "7", "{}", R"({"messageValue":"{"})", R"({"messageValue":"{}"})",
                                   R"({"messageValue":"{\"coins\":\"many\"}"})"}) {
    Fsm().UpdateCurrency(10, CurrencyType::Coins, "Sub");
    // An answer written in without Apply means that the backend has not carried out the change, so
    // the server still holds 200 after the whole loop. The newest exchange is the last in the
    // list, hence the index below.
    Pending().back().answer = R"({"code":200,"data":{"FunctionResult":)" + result + "}}";
    driver.transport->Deliver(Pending().size() - 1);
  }
  // Six subtractions of 10 from 200 leave 140: each counts on the device although none was
  // acknowledged.
  EXPECT_EQ(Store().GetTotalCoin(), 140);

  driver.transport->isManual = false;
  // One sync has to bring the server from 200 to 140, so a change dropped or sent twice would show
  // in the sum.
  Fsm().SyncOfflineData();
  Play("wait 0.2\nexpect server.coins 140");
}

TEST_F(Sync, AScoreUploadCountsWhateverTheScriptAnswersUnlessItFails) {
  StartAs("level=2");
  // The score script changes no holdings, and a hosted one need not report any.
  const auto answerScoresWith = [](const char* key, const Json& value) {
    // The key and value are captured by copy because the returned function outlives this call. The
    // answer is dereferenced twice, once for the optional and once for the result inside it, so
    // the exchange must already have a successful answer.
    return [key, value](SimulatedTransport::Exchange& exchange) {
      if (!Mentions(exchange, "updateNewScore")) return;
      Json answer = Json::parse(**exchange.answer);
      answer["data"][key] = value;
      *exchange.answer = answer.dump();
    };
  };
  const Json failure = {{"Error", "JavascriptException"}, {"Message", "the script stopped"}};
  struct Case {
    const char* key;
    Json value;
    bool isTaken;
  };
  // The level number follows the order of the cases, so levels 1 to 3 are taken and 4 and 5 are
  // left waiting, which the end of the test relies on. A reply without holdings is accepted, while
  // holdings that cannot be read make it a failure.
  const Case cases[] = {{"FunctionResult", Json::object(), true},
                        {"FunctionResult", nullptr, true},
                        {"FunctionResult", {{"messageValue", "{}"}}, true},
                        {"FunctionResult", {{"messageValue", R"({"coins":"many"})"}}, false},
                        {"Error", failure, false}};
  for (int level = 1; const auto& [key, value, isTaken] : cases) {
    SCOPED_TRACE(fmt::format("{} {}", key, value.dump()));
    Store().ScoreUpdate({.levelNo = level, .score = 300});
    int uploads = 0;
    Intercept(
        [&](SimulatedTransport::Exchange& exchange) {
          uploads += Mentions(exchange, "updateNewScore");
          // The script's real answer is altered on its way back, after the upload was counted.
          answerScoresWith(key, value)(exchange);
        },
        [&] { return uploads == 1 && Pending().empty(); });
    EXPECT_EQ(Fsm().IsLevelScoreAvalible(level), isTaken);
    // The list is empty just when the score was taken, which holds because the failing cases stand
    // last: a score left over from an earlier case could otherwise still be in it.
    EXPECT_EQ(Store().offlineScoreData.m_ScoreData.levelDetailsList.empty(), isTaken);
    ++level;
  }

  // The scores that failed keep the board shut until they are in, and answers with nothing in them let them in.
  Play("to menu\ntap BtnLeaderboard");
  // The tap alone does not open the board here. The waiting scores of levels 4 and 5 are answered
  // with an empty object during this run, and reaching the leaderboard state shows that such
  // answers release them.
  Intercept(answerScoresWith("FunctionResult", Json::object()),
            [] { return Fsm().CurrentStateEvent() == StateEvents::LEADERBOARD_STATE; });
  EXPECT_TRUE(Fsm().IsLevelScoreAvalible(4));
  EXPECT_TRUE(Fsm().IsLevelScoreAvalible(5));
}

TEST_F(Sync, CoinsCountedFromAnotherBalanceAreDroppedAtACarryOver) {
  StartAs("coins=50");
  // In the first round 20 coins were spent from a last seen balance of 50, which matches the
  // server, so 50 - 20 gives 30. In the second the server holds 30 but the spending was counted
  // from 60, so it is dropped and the balance stays 30 instead of falling to 10.
  for (const auto& [lastSeen, expected] : {std::pair(50, 30), {60, 30}}) {
    // Holding the exchanges lets the event start the carry-over first and the waiting coins be put
    // in place afterwards, before any answer comes. The stored id equals the player's own, so the
    // account is carried over to itself.
    driver.transport->isManual = true;
    UtilityPlayerPrefs::TempFBPlayfabId.Set(Fsm().myPlayfabID);
    CGameFSM::OnAllPlayfabDataLoaded.Raise();
    Store().SetOfflineData(-20, UserDataHnadler::OfflineDataType::COIN);
    Store().m_offLineUserInventoryData.LTD_Coins = lastSeen;
    driver.transport->isManual = false;
    driver.Wait(0.2f);
    EXPECT_EQ(OnServer().m_Coins, expected);
    EXPECT_EQ(Store().GetTotalCoin(), expected);
  }
}

// The 20 coins earned offline could be sent both by the carry-over and by the ordinary sync. 50 +
// 20 must give 70 on both sides, where 90 would mean that both had sent them.
TEST_F(Sync, CoinsWaitingAtACarryOverTravelByOneRoad) {
  StartAs("coins=50");
  Play("network off");
  Fsm().UpdateCurrency(20, CurrencyType::Coins, "Add");
  Play("network on");
  UtilityPlayerPrefs::TempFBPlayfabId.Set(Fsm().myPlayfabID);
  CGameFSM::OnAllPlayfabDataLoaded.Raise();
  driver.Wait(0.2f);
  Fsm().SyncOfflineData();
  driver.Wait(0.2f);
  EXPECT_EQ(OnServer().m_Coins, 70);
  EXPECT_EQ(Store().GetTotalCoin(), 70);
  // The carry-over's own count has to be empty too, or a later carry-over could bring the coins
  // again.
  EXPECT_EQ(Store().m_offLineUserInventoryData.coins, 0);
}

TEST_F(Sync, TheOfflineUploadTakesOutWhatItSentAndNothingThatCameMeanwhile) {
  using Kind = UserDataHnadler::OfflineDataType;
  StartAs("coins=200");
  // The seed does not set this power-up, so its starting number is read and the check below is
  // made relative to it.
  const int kaboom = OnServer().m_Kaboom;
  driver.transport->isManual = true;
  Store().SetOfflineData(30, Kind::COIN);
  Store().SetOfflineData(1, Kind::KABOOM);
  Store().SetOfflineData(1, Kind::SESSION_COUNTER);
  Store().SetOfflineData({.m_Level = 4, .m_Sublevel = {0}});
  GameManager::UpdateOfflineData();
  ASSERT_EQ(Pending().size(), 1u);
  EXPECT_EQ(Pending().back().request.operation, "ExecuteCloudScript");
  EXPECT_THAT(Pending().back().request.body,
              testing::AllOf(testing::HasSubstr(R"("FunctionName":"UpdateOfflineData")"),
                             testing::HasSubstr(R"("coin":30,)"), testing::HasSubstr(R"("sessionCounter":1,)")));

  // These 5 coins arrive while the request carrying 30 is held. Its answer must take out the 30 it
  // sent and leave the 5, so clearing the whole count on success would lose them.
  Store().SetOfflineData(5, Kind::COIN);
  GameManager::UpdateOfflineData();
  EXPECT_EQ(Pending().size(), 1u) << "one balance request at a time";
  driver.transport->isManual = false;
  driver.Wait(0.3f);
  // 200 + 30 + 5 makes 235. The 5 travel in a later request, which the wait has to leave time for.
  EXPECT_EQ(OnServer().m_Coins, 235);
  EXPECT_EQ(OnServer().m_Kaboom, kaboom + 1);
  EXPECT_EQ(OnServer().m_LevelData.m_Level, 4);
  EXPECT_EQ(Fsm().m_playerData.m_Coins, 235);
  EXPECT_EQ(Store().GetTotalCoin(), 235);
  const OffLineData& left = Store().offLineData;
  // Zero in each field shows that what was sent was subtracted exactly once, neither left behind
  // nor taken below zero.
  EXPECT_EQ(std::tuple(left.coins, left.kaboom, left.sessionCounter), std::tuple(0, 0, 0));
  EXPECT_EQ(left.m_LevelData, LevelData{});
}

TEST_F(Sync, ARefusedOfflineUploadKeepsEverythingForTheNextSync) {
  StartAs("coins=200");
  Store().SetOfflineData(30, UserDataHnadler::OfflineDataType::COIN);
  std::string log;
  Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
  driver.transport->isRefusing = true;
  GameManager::UpdateOfflineData();
  driver.Wait(0.2f);
  // The redirect holds the local log by reference, so it is lifted before that string goes out of
  // scope.
  Log::Redirect({});
  // The device shows the record's 200 plus the 30 that still wait, so a refusal does not change
  // what the player sees.
  EXPECT_EQ(Store().GetTotalCoin(), 230);
  EXPECT_EQ(Store().offLineData.coins, 30);

  driver.transport->isRefusing = false;
  Fsm().SyncOfflineData();
  driver.Wait(0.2f);
  EXPECT_EQ(OnServer().m_Coins, 230);
  EXPECT_EQ(Store().GetTotalCoin(), 230);
}

TEST_F(Sync, CoinsGivenWithoutARequestArriveOnce) {
  StartAs("coins=200");
  Play("network off");
  Fsm().setPlayerCoins(25);
  // The total adds the 25 waiting in the store to the record's 200. The two are kept apart so that
  // an acknowledgement can move the coins from one to the other without changing the sum.
  EXPECT_EQ(Store().GetTotalCoin(), 225);
  EXPECT_EQ(Fsm().m_playerData.m_Coins, 200) << "the record holds what the backend has acknowledged";
  Restart();
  EXPECT_EQ(Store().GetTotalCoin(), 225);
  Play("network on");
  Restart();
  // The first restart had to find the 25 on disk and the second had to send them. 250 here would
  // mean that they were both folded into the balance and sent again.
  EXPECT_EQ(OnServer().m_Coins, 225);
  EXPECT_EQ(Store().GetTotalCoin(), 225);
}

TEST_F(Sync, AScoreSentOnlineOpensTheBoard) {
  StartAs("cannon=2");
  Fsm().SavePlayerData(3, "Sam");
  EXPECT_FALSE(Fsm().IsLevelScoreAvalible(1));
  Store().m_InGameData.m_ScoreDetails = {.levelNo = 1, .score = 900};
  Fsm().SendInGameDataToServer();
  driver.Wait(0.2f);
  EXPECT_TRUE(Fsm().IsLevelScoreAvalible(1));

  CallbackOwner owner;
  std::vector<std::string> entries;
  PlayersLBList keptPage;
  const LeaderboardData* record = nullptr;
  APILeaderboardDataHandler::OnLeaderboardDataLoaded.Add(&owner, [&](const LeaderboardData& data, bool isSelf, int) {
    // The address is kept beyond the callback because the end of the test reads the record itself
    // after the second load.
    record = &data;
    // The first page handed out is kept by its list pointer, without copying the entries, so
    // emptying that same list for the next board would be noticed at the end.
    if (!isSelf && !keptPage) keptPage = data.playersLBData;
    for (const PlayersLBData& entry : *(isSelf ? data.selfLBData : data.playersLBData)) {
      entries.push_back(fmt::format("{} {} {} {} {} {}", isSelf, entry.playerName, entry.rank, entry.progression,
                                    entry.propID, entry.picID));
    }
  });
  PlayfabHandler::Instance->GetLBData(false, LeaderboardType::GLOBALLY, "L1", 0, 25);
  driver.Wait(0.1f);
  // The event comes first for the player's own entry and then for the page. Each line reads self,
  // name, rank, score, cannon and picture, so 2 is the cannon seeded by StartAs and 3 the picture
  // given to SavePlayerData.
  EXPECT_THAT(entries, testing::ElementsAre("true Sam 0 900 2 3", "false Sam 0 900 2 3"));

  // A board where the player has no entry empties the record's lists, but not those handed out before.
  PlayfabHandler::Instance->GetLBData(false, LeaderboardType::GLOBALLY, "L2", 0, 25);
  driver.Wait(0.1f);
  ASSERT_NE(record, nullptr);
  EXPECT_TRUE(record->selfLBData->empty());
  EXPECT_TRUE(record->playersLBData->empty());
  ASSERT_NE(keptPage, nullptr);
  EXPECT_THAT(*keptPage, testing::SizeIs(1));
}

TEST_F(Sync, AStatisticsReplyThatLeftBeforeAnUploadTakesNoBestScoreBack) {
  StartAs("coins=10");
  driver.transport->isManual = true;
  // The indices 0 and 1 used below count on an empty queue here: the statistics request becomes 0
  // and the score upload 1.
  ASSERT_TRUE(Pending().empty());
  Fsm().GetPlayerStats();
  // The backend works out the statistics now, before it knows the score, while the answer stays
  // held. Delivering 1 before 0 makes this old answer arrive after the upload was acknowledged,
  // and it must not undo the 500.
  driver.transport->Apply(Pending().back());
  Store().ScoreUpdate({.levelNo = 1, .score = 500});
  driver.transport->Deliver(1);
  ASSERT_TRUE(Fsm().IsLevelScoreAvalible(1));
  driver.transport->Deliver(0);
  EXPECT_EQ(Fsm().GetLevelScore("G_L1"), 500);
  EXPECT_TRUE(Fsm().IsLevelScoreAvalible(1));
}

TEST_F(Sync, NothingOfAWipedPlayerComesBack) {
  StartAs("coins=200");
  Fsm().UpdateCurrency(10, CurrencyType::Coins, "Add");
  Fsm().GrantCannon(2);
  // The wipe follows straight after two changes, with no wait in between. The folder must still be
  // empty once the time for their answers has passed, so nothing that answers late may write the
  // player back.
  Fsm().ResetAllLocalData();
  driver.Wait(0.2f);
  EXPECT_EQ(Store().GetTotalCoin(), 0);
  EXPECT_TRUE(std::filesystem::is_empty(SaveJsonFile::ConnectionTypeFolder()));
}

TEST_F(Sync, EachDayOfTheStreakPaysOnce) {
  using enum DailyBonusRewardType;
  const auto claim = [&](int day) {
    // The table is set again for each claim, so that the rewards stay the same whatever a restart
    // has loaded.
    Fsm().m_AllDailyBonusData.dailyBonusDatas = {{Coin, 10}, {Cannon, 20, 5}, {Cannon, 40, 5}, {Combo, 80, 6}};
    return DailyBonusHandler::instance->OnClaim(day);
  };
  const auto comeBackAfter = [&](int hours) {
    driver.Wait(0.2f);
    driver.clock->Advance(hours * 3600);
    Restart();
  };
  StartAs("coins=0");
  EXPECT_TRUE(claim(0));
  EXPECT_FALSE(claim(0));
  // After 23 hours the next day is not open yet. Two more hours make 25, and the streak moves on
  // to its second day.
  comeBackAfter(23);
  EXPECT_FALSE(GameConstants::isShowDailyBonus);
  EXPECT_FALSE(claim(0));

  comeBackAfter(2);
  EXPECT_EQ(GameConstants::nConsecutive, 2);
  Play("backend failing");
  EXPECT_TRUE(claim(1));
  Play("wait 0.2\nbackend ok");
  comeBackAfter(0);
  EXPECT_FALSE(claim(1)) << "the backend never heard of it, but the device remembers";

  // Day 8 lies beyond the four entries of the table and still pays, as a repeat of the last entry.
  for (const int day : {2, 3, 8}) EXPECT_TRUE(claim(day));
  comeBackAfter(49);
  // The 210 coins are 10 for day 0, 40 for day 2, and 80 each for days 3 and 8. Day 1 gives cannon
  // 5 itself, and its 20 coins are not paid; on day 2 the cannon is already owned, so the coins
  // come instead. The claim made while the backend failed is part of what the server has by now.
  Play("expect server.coins 210\nexpect server.owned 5,6");
  // After 49 hours a whole day was skipped, so the streak begins again at 1 and the first day can
  // be claimed anew.
  EXPECT_EQ(GameConstants::nConsecutive, 1);
  EXPECT_FALSE(DailyBonusHandler::instance->CheckClaimStatus(0));
}

TEST_F(Sync, AClaimWhoseWriteFailedGoesOutAfterARestartAndKeepsTheStreak) {
  ClaimTheSecondDayWithTheBackendFailing();
  ComeBackAfter(1);
  EXPECT_THAT(OnServer().allDailyBonusStatus.dailyBonusStatuses,
              testing::ElementsAre(DailyBonusStatus{0}, DailyBonusStatus{1}));
  EXPECT_FALSE(DailyBonusHandler::instance->OnClaim(1));
  // The second claim was made at hour 25 and this start is at hour 49, so 24 hours lie between
  // them and the streak reaches 3. Counted from the first claim alone, 49 hours would have broken
  // it.
  ComeBackAfter(23);
  EXPECT_EQ(GameConstants::nConsecutive, 3) << "the day claimed the day before counts";
  EXPECT_TRUE(GameConstants::isShowDailyBonus);
}

// The last claim that the backend heard of is two days old by then, so the one that waits must reach it first.
TEST_F(Sync, AClaimWhoseWriteFailedCountsInTheStreakOfAStartTheNextDay) {
  ClaimTheSecondDayWithTheBackendFailing();
  // No start comes in between here, so this one start has to send the waiting claim and only then
  // work out the streak.
  ComeBackAfter(24);
  EXPECT_THAT(OnServer().allDailyBonusStatus.dailyBonusStatuses,
              testing::ElementsAre(DailyBonusStatus{0}, DailyBonusStatus{1}));
  EXPECT_EQ(GameConstants::nConsecutive, 3);
  EXPECT_TRUE(GameConstants::isShowDailyBonus);
}

TEST_F(Sync, TheSelectedCannonWaitsForTheOwnershipMadeOfflineToBeWritten) {
  StartAs("coins=0");
  Play("network off");
  Fsm().GrantCannon(3);
  Fsm().setPlayerProps(Fsm().m_AllCannonData.cannonItemList.at(3));
  Play("network on");

  // The restart goes through the driver, and Intercept below carries the game to the menu, so that
  // the exchanges of the start itself pass through watch.
  driver.Restart();
  bool isSelectionSent = false;
  const auto watch = [&](const SimulatedTransport::Exchange& exchange) {
    if (!Mentions(exchange, GameConstants::s_SelectedPropKey)) return;
    isSelectionSent = true;
    // When the request naming the selected cannon is seen, no purchase may be left in the store's
    // waiting data. Otherwise the server could be told to select a cannon that it does not know to
    // be owned.
    EXPECT_THAT(Store().offLineData.m_PurchaseData.m_propData, testing::IsEmpty())
        << "sent while the ownership still waits";
  };
  Intercept(watch, [&] { return IsInMenuScene() && Pending().empty(); });
  // The replays of the start may all have found the ownership still waiting.
  Fsm().SyncOfflineData();
  // Requiring isSelectionSent keeps the test from passing without the selection having been sent
  // at all, in which case the check inside watch would not have run.
  Intercept(watch, [&] { return isSelectionSent && Pending().empty(); });
  EXPECT_TRUE(OnServer().m_PurchaseData.IsOwned(3));
  EXPECT_EQ(OnServer().m_propID, 3);
}

/// The files as a kill after any number of the changes watched would leave them.
class FileChanges {
 public:
  // The contents are read before watching starts, so that before_ holds the state ahead of the
  // first recorded change.
  FileChanges() {
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Services::Get().dataFolder)) {
      if (entry.is_regular_file()) before_[entry.path()] = Read(entry.path());
    }
    // The file is read again at each change, because a later write would replace what a kill at
    // this point leaves behind. A file that cannot be read, such as a deleted one, is recorded as
    // nullopt.
    WatchFileChanges([this](const Path& path) { changes_.emplace_back(path, Read(path)); });
  }
  // The watcher holds this object's address, so a copy or move would leave it recording into the
  // wrong object. The destructor clears the watcher for the same reason.
  FileChanges(const FileChanges&) = delete;
  FileChanges& operator=(const FileChanges&) = delete;
  ~FileChanges() { WatchFileChanges({}); }

  std::size_t Count() const { return changes_.size(); }

  /// Puts every file changed as it was after the first `count` changes.
  void PutBack(std::size_t count) const {
    // Each touched file starts from its original content and the first `count` changes are laid
    // over it, the later ones winning. With changes A1, B1, A2 and a count of 2, A ends as A1 and
    // B as B1; with 0 both return to what they were. `count` must not exceed Count(). The map is
    // complete before the first write, as the watcher is still active while files are put back.
    std::map<Path, std::optional<std::string>> contents;
    for (const auto& [path, content] : changes_) contents.emplace(path, Before(path));
    for (std::size_t change = 0; change < count; ++change) contents[changes_[change].first] = changes_[change].second;
    for (const auto& [path, content] : contents) {
      ASSERT_TRUE(content ? WriteFile(path, *content) : RemoveFile(path)) << path;
    }
  }

 private:
  static std::optional<std::string> Read(const Path& path) {
    Result<std::string> text = ReadFile(path);
    return text ? std::optional(std::move(*text)) : std::nullopt;
  }
  std::optional<std::string> Before(const Path& path) const {
    const auto found = before_.find(path);
    // A path that was not there at the start gives nullopt, which PutBack turns into removing the
    // file.
    return found != before_.end() ? found->second : std::nullopt;
  }

  std::map<Path, std::optional<std::string>> before_;
  // The order is that of the changes, since a kill leaves a leading part of this list on disk.
  std::vector<std::pair<Path, std::optional<std::string>>> changes_;
};

TEST(KilledWhileSettling, AnAnswerCountsOnceWhereverTheKillFallsBetweenItsSaves) {
  struct Held {
    int coins = 0;
    int kaboom = 0;
    int level = 0;
    bool ownsCannon = false;
    int cannonVideos = 0;
    int kaboomVideos = 0;
  };
  // Kaboom and its videos are the record's number plus what waits in the store, so the sum must be
  // the same whether a kill fell before or after an answer moved the amount across.
  const auto onDevice = [] {
    const CPlayerData& player = Game::Fsm().m_playerData;
    const OffLineData& waiting = Game::Store().offLineData;
    return Held{Game::Store().GetTotalCoin(),     player.m_Kaboom + waiting.kaboom,
                player.m_LevelData.m_Level,       Game::Store().CheckPropBuy(2),
                Game::Store().GetVideoCounter(7), player.m_RVData.rvk + waiting.m_RVData.rvk};
  };
  // These follow from the seed and the changes made below: 100 + 30 coins, 3 - 1 kaboom, level 2,
  // cannon 2 granted, two videos for cannon 7 and two for kaboom.
  constexpr Held kEarned{
      .coins = 130, .kaboom = 2, .level = 2, .ownsCannon = true, .cannonVideos = 2, .kaboomVideos = 2};
  const auto expectEarned = [&](const Held& held, const char* where) {
    EXPECT_EQ(held.coins, kEarned.coins) << where;
    EXPECT_EQ(held.kaboom, kEarned.kaboom) << where;
    EXPECT_EQ(held.level, kEarned.level) << where;
    EXPECT_EQ(held.ownsCannon, kEarned.ownsCannon) << where;
    EXPECT_EQ(held.cannonVideos, kEarned.cannonVideos) << where;
    EXPECT_EQ(held.kaboomVideos, kEarned.kaboomVideos) << where;
  };

  // The same answers each time, heard until the kill, which falls after one more change to the files each time. What
  // was not answered by then is lost on the way.
  for (std::size_t kept = 0;; ++kept) {
    SCOPED_TRACE(fmt::format("killed after {} changes", kept));
    Game game;
    game.StartAs("coins=100 kaboom=3");
    game.driver.transport->isManual = true;
    InGameData& level = Game::Store().m_InGameData;
    level.m_Coins = 30;
    level.m_Kaboom = -1;
    level.m_LevelData = {.m_Level = 2};
    level.m_RvData = {.rvk = kEarned.kaboomVideos};
    Game::Fsm().SendInGameDataToServer();
    Game::Fsm().GrantCannon(2);
    for (int video = 0; video < kEarned.cannonVideos; ++video) Game::Fsm().CountCannonVideo(7);
    {
      // The block ends the watch before the game is started again, so that the files written by
      // the next start are not recorded.
      const FileChanges watched;
      while (watched.Count() < kept && !game.Pending().empty()) game.driver.transport->Deliver(0);
      if (watched.Count() < kept) break;
      // The game has to be gone before the files are put back, or it could write over them and
      // still hold the later state in memory.
      game.driver.Kill();
      watched.PutBack(kept);
    }
    game.driver.transport->isManual = false;

    // The first start is offline, so the device must reach the right sums from its files alone.
    // The second lets it exchange with the server, and both are compared again.
    game.Play("network off");
    game.Restart();
    expectEarned(onDevice(), "offline");
    game.Play("network on");
    game.Restart();
    expectEarned(onDevice(), "online");
    const CPlayerData server = game.OnServer();
    expectEarned({server.m_Coins, server.m_Kaboom, server.m_LevelData.m_Level, server.CheckPropBuy(2),
                  server.GetVideoCounter(7), server.m_RVData.rvk},
                 "on the backend");
  }
}

/// The backend applies the change, and its answer never reaches the game: the connection drops, or the game is killed
/// between the backend's commit and the answer. The change is sent again until it is answered, and counts once.
TEST(LostAnswer, AChangeCountsOnceWhereverItsAnswerIsLost) {
  // `script` picks out the request whose answer gets lost, while `before` and `after` are coin
  // balances: 1000 + 60 = 1060 for the level and 2000 - 1500 = 500 for the cannon.
  struct Change {
    const char* name;
    const char* script;
    int before;
    std::function<void()> make;
    int after;
  };
  const Change changes[] = {
      {"a won level 5", "SyncNewInGameData", 1000,
       [] {
         InGameData& level = Game::Store().m_InGameData;
         level.m_Coins = 60;
         level.m_LevelData = {.m_Level = 5, .m_Sublevel = {0, 1, 2}};
         Game::Fsm().SendInGameDataToServer();
       },
       1060},
      {"a cannon bought", PlayerSync::kCurrencyScript, 2000,
       [] { Game::Fsm().UpdateCurrency(1500, CurrencyType::Coins, "Sub"); }, 500},
  };
  for (const Change& change : changes) {
    for (const bool isKilled : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", change.name, isKilled ? "killed before the answer" : "the answer dropped"));
      Game game;
      game.StartAs(fmt::format("coins={} level=5", change.before));
      game.driver.transport->isManual = true;
      change.make();
      for (SimulatedTransport::Exchange& exchange : game.Pending()) {
        // Apply comes first, so that the backend commits the change and the failure then replaces
        // the answer it gave. Exchanges that do not mention the script keep their real answers.
        game.driver.transport->Apply(exchange);
        if (Mentions(exchange, change.script)) exchange.answer = Failure{"the connection dropped"};
      }
      ASSERT_EQ(game.OnServer().m_Coins, change.after) << "the backend did not apply it";
      if (isKilled) {
        game.driver.Kill();
      } else {
        while (!game.Pending().empty()) game.driver.transport->Deliver(0);
      }
      game.driver.transport->isManual = false;

      game.Restart();
      Game::Fsm().SyncOfflineData();
      game.driver.Wait(0.3f);
      EXPECT_EQ(game.OnServer().m_Coins, change.after);
      EXPECT_EQ(Game::Store().GetTotalCoin(), change.after);
      EXPECT_EQ(Game::Store().offLineData.coins, 0);
      // The second start looks for a change left on disk after it was acknowledged. Sent once
      // more, it would bring the level's 1060 to 1120.
      game.Restart();
      EXPECT_EQ(game.OnServer().m_Coins, change.after) << "after the next start";
      EXPECT_EQ(Game::Store().GetTotalCoin(), change.after) << "after the next start";
    }
  }
}

/// Ends a run whose exchanges the test holds: killed, or with each answer delivered as it stands.
void EndTheRun(Game& game, bool isKilled) {
  if (isKilled) {
    game.driver.Kill();
  } else {
    while (!game.Pending().empty()) game.driver.transport->Deliver(0);
  }
  // Manual holding ends only after the run is over, so that the lost answers are settled as the
  // test set them and the next start can talk to the backend normally.
  game.driver.transport->isManual = false;
}

// The sync after the start covers a change that the login's own replays left waiting, and the wait
// gives its answer time to arrive before the caller compares.
void StartAgainAndSync(Game& game) {
  game.Restart();
  Game::Fsm().SyncOfflineData();
  game.driver.Wait(0.3f);
}

/// The video counters and the owned cannons are written whole, the store's delta folded into the record's value. A
/// write that the backend applied and whose answer was lost leaves the delta in the store, and the next login takes
/// the backend's value, which holds it already: the delta counts once all the same.
TEST(LostAnswer, AWriteWithADeltaFoldedInCountsOnce) {
  struct Write {
    const char* key;
    std::function<void()> make;
    std::function<int(const CPlayerData&)> counted;
  };
  // With a single video, a delta counted twice reads 2 and a lost one 0, so either error shows.
  constexpr int kVideos = 1;
  constexpr int kCannon = 7;
  const Write writes[] = {
      {"RVData",
       [] {
         Game::Store().m_InGameData.m_RvData = {.rvk = kVideos};
         Game::Fsm().SendInGameDataToServer();
       },
       [](const CPlayerData& player) { return player.m_RVData.rvk; }},
      {"PropData", [] { Game::Fsm().CountCannonVideo(kCannon); },
       [](const CPlayerData& player) { return player.GetVideoCounter(kCannon); }},
  };
  const auto onDevice = [&](const Write& write) {
    // The record is copied before the waiting data is added, because folding it into the live
    // record would change the state under test.
    CPlayerData player = Game::Fsm().m_playerData;
    player.m_RVData += Game::Store().offLineData.m_RVData;
    player.m_PurchaseData.Merge(Game::Store().offLineData.m_PurchaseData);
    return write.counted(player);
  };
  for (const Write& write : writes) {
    for (const bool isKilled : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", write.key, isKilled ? "killed before the answer" : "the answer dropped"));
      Game game;
      game.StartAs("coins=100");
      game.driver.transport->isManual = true;
      write.make();
      // More than one exchange may mention the key, and each of those loses its answer. The flag
      // makes the test fail if none did, since nothing would have been tested then.
      bool isWritten = false;
      for (SimulatedTransport::Exchange& exchange : game.Pending()) {
        game.driver.transport->Apply(exchange);
        if (!Mentions(exchange, write.key)) continue;
        exchange.answer = Failure{"the connection dropped"};
        isWritten = true;
      }
      ASSERT_TRUE(isWritten);
      ASSERT_EQ(write.counted(game.OnServer()), kVideos) << "the backend did not apply it";
      EndTheRun(game, isKilled);
      // The first start may settle the sums in memory alone. The second shows that the files
      // written meanwhile do not bring the delta back.
      for (const char* start : {"the next start", "the start after"}) {
        StartAgainAndSync(game);
        EXPECT_EQ(write.counted(game.OnServer()), kVideos) << start;
        EXPECT_EQ(onDevice(write), kVideos) << start;
      }
    }
  }
}

/// The backend's shop knows nothing of change ids. A purchase whose answer is lost, or cut off by a kill, is known by
/// the balance that the backend reports next: taken, it gives the power-ups once; not taken, it costs nothing.
TEST(LostAnswer, APurchaseIsReceivedOnceWhereverItsAnswerIsLostAndOnlyIfPaidFor) {
  constexpr int kCoins = 1000;
  for (const bool isApplied : {true, false}) {
    for (const bool isKilled : {false, true}) {
      SCOPED_TRACE(fmt::format("{}, {}", isApplied ? "bought" : "never reached the backend",
                               isKilled ? "killed before the answer" : "the answer dropped"));
      Game game;
      game.StartAs(fmt::format("coins={} kaboom=0 slowtime=0", kCoins));
      // The offer is taken by value, because it is still needed after the restarts below.
      const CPowerUpItem offer = Game::Fsm().m_AllPowerUpData.ListOfPowerUps.at(0);
      // A purchase that did not reach the backend must give nothing and cost nothing. As both
      // power-ups are seeded with 0, the number held afterwards equals the reward itself.
      const int reward = isApplied ? std::stoi(offer.RewardAmount) : 0;
      const int price = isApplied ? offer.Cost : 0;
      const auto held = [&](const CPlayerData& player) {
        return offer.powerUpType == PowerUpType::Kaboom ? player.m_Kaboom : player.m_SlowTime;
      };
      const auto heldOnDevice = [&] {
        return offer.powerUpType == PowerUpType::Kaboom ? Game::Store().GetTotalKaboom()
                                                        : Game::Store().GetTotalSlowtime();
      };
      game.driver.transport->isManual = true;
      Game::Fsm().purchaseItem("1", offer.ItemId, offer.VirtualCurrency, offer.Cost);
      ASSERT_FALSE(game.Pending().empty());
      SimulatedTransport::Exchange& purchase = game.Pending().back();
      ASSERT_EQ(purchase.request.operation, "PurchaseItem");
      if (isApplied) game.driver.transport->Apply(purchase);
      // The failure is set in both cases, after Apply where there is one, so the game hears the
      // same thing whether or not the backend took the coins. Only the balance reported later,
      // 1000 or 1000 less the price, tells the two apart.
      purchase.answer = Failure{"the connection dropped"};
      ASSERT_EQ(game.OnServer().m_Coins, kCoins - price);
      EndTheRun(game, isKilled);
      for (const char* start : {"the next start", "the start after"}) {
        StartAgainAndSync(game);
        EXPECT_EQ(game.OnServer().m_Coins, kCoins - price) << start;
        EXPECT_EQ(held(game.OnServer()), reward) << start;
        EXPECT_EQ(Game::Store().GetTotalCoin(), kCoins - price) << start;
        EXPECT_EQ(heldOnDevice(), reward) << start;
      }
    }
  }
}

/// A backend that knows nothing of the change ids gets them as an argument that it may ignore, and the game works
/// with it as before.
TEST_F(Sync, EveryBalanceRequestCarriesAnIdOfItsOwnThatARepeatKeeps) {
  StartAs("coins=100");
  driver.transport->isManual = true;
  Fsm().UpdateCurrency(20, CurrencyType::Coins, "Add");
  ASSERT_EQ(Pending().size(), 1u);
  const Json first = Json::parse(Pending().front().request.body)["FunctionParameter"];
  // The argument holds two members, one of them the ChangeId, so anything else added to the
  // request would be noticed here.
  EXPECT_EQ(first.size(), 2u) << first.dump();
  const std::string id = first.value("ChangeId", "");
  EXPECT_EQ(id.size(), 32u);
  // The backend has not applied this request, and the failure leaves the change waiting in the
  // game, ready for the sync to repeat.
  Pending().front().answer = Failure{"the connection dropped"};
  driver.transport->Deliver(0);

  Fsm().SyncOfflineData();
  ASSERT_FALSE(Pending().empty());
  // The whole argument is compared and not the id alone, because an id repeated with a different
  // amount would no longer stand for the same change.
  EXPECT_EQ(Json::parse(Pending().front().request.body)["FunctionParameter"], first) << "sent again as it was";
  while (!Pending().empty()) driver.transport->Deliver(0);
  Fsm().UpdateCurrency(5, CurrencyType::Coins, "Add");
  ASSERT_FALSE(Pending().empty());
  // The default is the old id, so a request without a ChangeId fails this check too.
  EXPECT_NE(Json::parse(Pending().back().request.body)["FunctionParameter"].value("ChangeId", id), id);
  driver.transport->isManual = false;
  driver.Wait(0.2f);
  // 100 + 20 + 5: the repeated request counted once and the new one was not mistaken for it.
  EXPECT_EQ(OnServer().m_Coins, 125);
  EXPECT_EQ(Store().GetTotalCoin(), 125);
}

/// Answers bent on the way claim far more than the account holds. The player spends what the game then shows, and
/// the backend stops at 0 and says so; the game takes its word, and shows nothing below 0.
TEST_F(Sync, AnswersThatLieLeaveNoHoldingBelowZero) {
  StartAs("coins=100 kaboom=1");
  int bent = 0;
  const auto bendTheFirst = [&](SimulatedTransport::Exchange& exchange) {
    // One answer is bent and later ones pass unchanged, so the game can hear the truth afterwards.
    // A failed answer has no text to parse and is left alone.
    if (bent > 0 || !Mentions(exchange, PlayerSync::kCurrencyScript) || !*exchange.answer) return;
    Json answer = Json::parse(**exchange.answer);
    answer["data"]["FunctionResult"] = {
        {"messageValue", R"({"coins":5000,"kaboom":5,"slowtime":0,"level":{"m_Level":1,"m_Sublevel":[]}})"}};
    *exchange.answer = answer.dump();
    ++bent;
  };
  Fsm().UpdateCurrency(10, CurrencyType::Coins, "Add");
  Intercept(bendTheFirst, [&] { return bent == 1 && Pending().empty(); });
  // The server really holds 110 coins and 1 kaboom at this point, while the game believes the 5000
  // and 5 of the bent answer.
  ASSERT_EQ(Store().GetTotalCoin(), 5000);
  ASSERT_EQ(Store().GetTotalKaboom(), 5);

  // By its own count the game would be left with 1000 coins and 1 kaboom. The backend takes 4000
  // from 110 and 4 from 1, stops at 0 for both, and that result must replace the game's.
  Fsm().UpdateCurrency(4000, CurrencyType::Coins, "Sub");
  Fsm().UpdatePowerupAfterUserUsed(PowerUpType::Kaboom, -4);
  driver.Wait(0.3f);
  Fsm().SyncOfflineData();
  driver.Wait(0.3f);
  EXPECT_EQ(OnServer().m_Coins, 0);
  EXPECT_EQ(OnServer().m_Kaboom, 0);
  EXPECT_EQ(Store().GetTotalCoin(), 0);
  EXPECT_EQ(Store().GetTotalKaboom(), 0);
  Restart();
  EXPECT_EQ(Store().GetTotalCoin(), 0);
  EXPECT_EQ(Store().GetTotalKaboom(), 0);
}

/// Keeps the requests for the test to answer.
class HeldHttp final : public Http {
 public:
  void Send(HttpRequest request, Callback<const Result<HttpResponse>&> onAnswer) override {
    // Requests are kept by address, so a second one for the same address replaces the callback of
    // the first.
    held[request.url] = std::move(onAnswer);
  }
  void Poll() override {}

  /// Answers the request for `url`, which must be waiting.
  void Answer(const std::string& url, std::string bytes) {
    // The request is taken out of the map before its callback runs, so the callback may ask for
    // the same address again without disturbing the entry in use.
    auto request = held.extract(url);
    ASSERT_FALSE(request.empty()) << url << " was not asked for";
    request.mapped()(HttpResponse{200, std::move(bytes)});
  }

  std::map<std::string, Callback<const Result<HttpResponse>&>> held;
};

TEST_F(Sync, AvatarsComeOnlyFromSecureAddressesAndNeverLandOnTheWrongPlayer) {
  const auto http = std::make_shared<HeldHttp>();
  driver.services.http = http;
  driver.options.settings.backend.pictureUrl = "https://pictures.example/";
  driver.Start();
  Object& row = Engine::Get().StartScene().AddChild("Row");
  const Image& image = row.AddChild("Mask").AddChild("ImgUser").Add<Image>();
  ProfileImage& avatar = row.Add<ProfileImage>();

  // An id outside the set of avatars, on either side, falls back to avatar 0.
  for (const int id : {-1, 1000}) {
    avatar.SetUserProfile("", id);
    EXPECT_EQ(image.GetSprite(), Sprite::Named("avatars/0"));
  }
  avatar.SetUserProfile("", 2);
  avatar.SetUserProfile("http://plain.example/?https://", 4);
  EXPECT_EQ(image.GetSprite(), Sprite::Named("avatars/2"));
  EXPECT_TRUE(http->held.empty());

  // The dots, the slash and the question mark of the id are percent-encoded, so that "../a?" stays
  // one segment of the path and cannot lead to another path or begin the query.
  const std::string url = "https://pictures.example/%2E%2E%2Fa%3F/picture?width=128";
  avatar.SetFbProfile("../a?");
  // The row is given to another player while the first download is still held. The late answer
  // must then be ignored, or the earlier player's picture would appear on this one.
  avatar.SetUserProfile("", 3);
  http->Answer(url, Assets::Read("art/cannons/0.png"));
  EXPECT_EQ(image.GetSprite(), Sprite::Named("avatars/3"));
  avatar.SetUserProfile(url, 5);
  EXPECT_EQ(image.GetSprite(), Sprite::Named("avatars/3")) << "the avatar keeps its picture until the download comes";
  http->Answer(url, Assets::Read("art/cannons/0.png"));
  // The sprite is copied, so that it can be compared after later downloads have changed the image.
  const Sprite first = image.GetSprite();
  EXPECT_NE(first, Sprite::Named("avatars/3"));
  EXPECT_NE(first, Sprite::Named("avatars/5"));
  avatar.SetUserProfile(url, 5);
  http->Answer(url, "not a picture");
  EXPECT_EQ(image.GetSprite(), first) << "a failed download leaves the picture as it was";

  // A picture changed at the same address shows the next time it is asked for.
  avatar.SetUserProfile(url, 3);
  // Different bytes come from the address used before, so a picture remembered by address alone
  // would still equal `first` and fail the check.
  http->Answer(url, Assets::Read("art/cannons/1.png"));
  EXPECT_NE(image.GetSprite(), first);
  EXPECT_NE(image.GetSprite(), Sprite::Named("avatars/3"));
}

TEST_F(Sync, TheCachedAvatarsKeepACornerOfWhatCameFromASecureAddress) {
  const auto http = std::make_shared<HeldHttp>();
  driver.services.http = http;
  driver.options.settings.backend.pictureUrl = "https://pictures.example/";
  // The developer log is written in a debug build only.
  driver.options.settings.debug = true;
  driver.Start();
  std::string log;
  Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
  FacebookManager& social = *FacebookManager::m_Instance;
  CallbackOwner owner;
  std::vector<Sprite> shown;
  const Callback<const Sprite&> show{&owner, [&](const Sprite& picture) { shown.push_back(picture); }};

  social.FetchProfileImage("ada", show);
  // The address asked for is the configured base, the id and "/picture". Answer fails if it was
  // not requested, so this line checks the address as well.
  http->Answer("https://pictures.example/ada/picture", Assets::Read("art/cannons/0.png"));
  ASSERT_THAT(shown, testing::SizeIs(1));
  // The picture handed on measures 50 by 50, and rasterizing it shows that there is an image of
  // that width behind the reported size.
  EXPECT_EQ(shown[0].Size(), Vec2(50, 50));
  EXPECT_EQ(shown[0].Rasterize(50, 50).width, 50);
  social.FetchProfileImage("ada", show);
  EXPECT_TRUE(http->held.empty()) << "the second time it comes from the cache";
  EXPECT_THAT(shown, testing::ElementsAre(shown[0], shown[0]));

  social.ProfileImgaeResponse("http://pictures.example/b.png", show);
  // A plain http address causes no request and no callback; the count of three pictures further
  // down would be off if it had called show.
  EXPECT_TRUE(http->held.empty());
  const std::string url = "https://pictures.example/b.png";
  social.ProfileImgaeResponse(url, show);
  http->Answer(url, Assets::Read("art/cannons/1.png"));
  ASSERT_THAT(shown, testing::SizeIs(3));
  EXPECT_EQ(social.dpLookupDict.at(url), shown[2]);
  EXPECT_THAT(log, testing::HasSubstr(" IMAE DOWNLOAD DONE"));
  // The picture is asked for again although the dictionary has it already, as Answer needs a
  // waiting request. Bytes that are no picture then neither call show nor replace the entry.
  social.ProfileImgaeResponse(url, show);
  http->Answer(url, "not a picture");
  EXPECT_THAT(shown, testing::SizeIs(3));
  EXPECT_EQ(social.dpLookupDict.at(url), shown[2]);
  Log::Redirect({});
}

}  // namespace
}  // namespace orbitra
