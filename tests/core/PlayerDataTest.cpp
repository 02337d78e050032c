/*
 * Drives a whole game with short scripts and direct calls to its stores, then checks what the
 * player's record holds afterwards. The restart tests share one pattern: start with a known
 * account, queue or save a change, restart, and compare the totals, so a change that is lost or
 * applied twice shows up as a wrong sum. Further tests call the parsing, sealing and digit-string
 * conversions directly and check which input is refused. The last two check that keys and the
 * device id stay out of the log and that files stay private to their owner.
 */
#include <regex>

#include "backend/GameFixture.h"
#include "core/data/CGameDataManager.h"
#include "core/data/CompressionHandler.h"
#include "core/data/LevelManager.h"
#include "core/data/NetworkConstant.h"
#include "platform/desktop/EventJournal.h"
#include "platform/services/BackendRecords.h"
#include "platform/storage/ContentKey.h"

namespace orbitra {
namespace {

using Change = UserDataHnadler::OfflineDataType;
using Value = CPlayerData::DataType;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::UnorderedElementsAre;

// GoogleTest builds a new fixture for each TEST_F, so each test here begins with its own Game.
struct PlayerFiles : testing::Test, Game {
  // Returns a reference, so what a test changes through it is the game's own record and not a
  // copy.
  static CPlayerData& Player() { return Fsm().m_playerData; }
};

TEST_F(PlayerFiles, OfflineChangesCountOnceHoweverOftenTheGameStarts) {
  StartAs("level=2 coins=5 kaboom=5");
  Play("network off");
  Store().SetOfflineData(2, Change::COIN);
  Store().SetOfflineData(2, Change::KABOOM);
  Store().SetOfflineData(3, Change::PURCHASE_DATA);
  Store().SetOfflineData(LevelData{3, {1}});
  // Coins and kaboom go from 5 to 5 + 2 = 7 at the first start and must stay there. Were the
  // queued changes added again at each start, the second would show 9 and the third 11.
  for (int start = 0; start < 3; ++start) {
    Restart(5);
    Play("expect coins 7\nexpect kaboom 7\nexpect reached 3");
    EXPECT_EQ(Store().GetVideoCounter(3), 1);
    EXPECT_THAT(Player().m_LevelData.m_Sublevel, ElementsAre(1));
  }
}

TEST_F(PlayerFiles, APlayerWithChangesButNoRecordGetsTheDefaults) {
  driver.Start();
  Store().SetOfflineData(-10, Change::COIN);
  Player().setLTDPlayerData();
  // The queued change applies on top of the defaults: 100 - 10 = 90 coins, while kaboom and
  // slowtime keep their default of 3.
  Play("expect coins 90\nexpect kaboom 3\nexpect slowtime 3");

  // Nor is such a player reported as given the free gift of a new one.
  const auto freeGifts = [&] {
    const Result<std::string> journal = ReadFile(driver.options.dataFolder / EventJournal::kFileName);
    int count = 0;
    // A journal that cannot be read counts as 0. Moving one past each match keeps find from
    // returning the same position forever.
    for (std::size_t at = 0; journal && (at = journal->find("free_gift", at)) != std::string::npos; ++at) ++count;
    return count;
  };
  const auto before = freeGifts();
  Player().setDefaultData();
  EXPECT_EQ(freeGifts(), before);
}

TEST_F(PlayerFiles, TheGainsOfALevelThatWasCutShortArriveOnce) {
  StartAs("level=2 coins=5");
  Player().UpdateSubLevel(0);
  Store().m_InGameData.UpdateCurrency(30, CurrencyType::Coins, GameConstants::s_AddVCKey);
  Store().SaveInGameData();
  // Two starts offline and two online cover both ways of settling the leftover gains. The sum
  // stays at 5 + 30 = 35; a second count would give 65.
  for (const char* network : {"network off", "network off", "network on", "network on"}) {
    Play(network);
    Restart(5);
    Play("expect coins 35");
  }
  Play("expect server.coins 35");
  EXPECT_EQ(OnServer().m_LevelData, (LevelData{2, {0}}));
}

TEST_F(PlayerFiles, AKillBetweenQueuingALevelsGainsAndDeletingThemCountsThemOnce) {
  StartAs("level=2 coins=5");
  Play("network off");
  Player().UpdateSubLevel(0);
  Store().m_InGameData.UpdateCurrency(30, CurrencyType::Coins, GameConstants::s_AddVCKey);
  Store().SaveInGameData();
  // Queued and saved, and killed before the in-game file is deleted.
  Store().QueueInGameData(Store().m_InGameData);
  Restart(5);
  Play("expect coins 35");

  // The next level's record is a new one, and is queued when it is left over.
  Player().UpdateSubLevel(0);
  // The total now grows from 35 to 42, which shows that a leftover already queued does not stop
  // the next one from counting.
  Store().m_InGameData.UpdateCurrency(7, CurrencyType::Coins, GameConstants::s_AddVCKey);
  Store().SaveInGameData();
  Restart(5);
  Play("expect coins 42\nnetwork on");
  Restart(5);
  Play("expect coins 42\nexpect server.coins 42");
}

TEST_F(PlayerFiles, ChoosingAnEarlierLevelLeavesTheProgress) {
  StartAs("level=3");
  Player().UpdateSubLevel(0);
  LevelManager& levels = *AppController::Instance().levelManager;
  ASSERT_TRUE(levels.GetLevelData(0));
  EXPECT_FALSE(levels.GetLevelData(10000));
  // Read after both lookups, so the refused level 10000 must also have left the name chosen by
  // level 0 in place.
  EXPECT_EQ(GameConstants::currLevelName, "G_L1");
  EXPECT_EQ(Player().m_LevelData, (LevelData{3, {0}}));
}

TEST_F(PlayerFiles, ACannonOfANewerCatalogueCanBeOwned) {
  StartAs();
  // Gives the offline data a video counter before the catalogue grows, so a purchase with a later
  // id must still fit into data that already exists.
  Store().offLineData.SetVideoCounter(3);
  std::vector<CCannonItem>& cannons = Fsm().m_AllCannonData.cannonItemList;
  // The old list size serves as the new cannon's id, so added + 1 is an id that no entry was given
  // here, and buying it must have no effect.
  const int added = static_cast<int>(cannons.size());
  cannons.push_back({.ID = added});
  Player().SetPropBuyData(added);
  Store().offLineData.SetPropBuyData(added);
  Player().SetPropBuyData(added + 1);
  EXPECT_TRUE(Player().CheckPropBuy(added));
  EXPECT_TRUE(Store().offLineData.CheckPropBuy(added));
  EXPECT_FALSE(Store().CheckPropBuy(added + 1));
}

TEST_F(PlayerFiles, UserDataIsTakenValueByValue) {
  driver.Start();
  // Passes setData a map with a single entry under the key of that type, and returns whether the
  // value was accepted.
  const auto take = [](Value type, const std::string& text) {
    return static_cast<bool>(Player().setData(type, {{CPlayerData::KeyOf(type), {.Value = text}}}));
  };
  EXPECT_TRUE(take(Value::coins, "12"));
  // An empty text, trailing characters and a number too large for 32 bits are refused, and the 12
  // coins taken before remain.
  for (const char* unreadable : {"", "1x", "99999999999"}) EXPECT_FALSE(take(Value::coins, unreadable));
  EXPECT_EQ(Player().m_Coins, 12);
  // A negative amount is accepted but stored as 0.
  EXPECT_TRUE(take(Value::kaboom, "-3"));
  EXPECT_EQ(Player().m_Kaboom, 0);

  // Cannon 3 takes three videos. Its ownership may come plain or protected.
  EXPECT_TRUE(take(Value::PurchaseData, R"({"m_propData":[{"id":3,"vCounter":2}]})"));
  EXPECT_TRUE(take(Value::SelectedProp, "3"));
  // With two of three videos the cannon is not owned yet: the selection is taken without error,
  // but the selected cannon stays 0.
  EXPECT_EQ(Player().m_propID, 0);
  EXPECT_TRUE(take(Value::PurchaseData, CompressionHandler::Seal(R"({"m_propData":[{"id":3,"vCounter":3}]})")));
  EXPECT_FALSE(take(Value::PurchaseData, R"({"data":"AAAA"})"));
  UtilityPlayerPrefs::SelectedProp.Set(3);
  EXPECT_TRUE(take(Value::SelectedProp, "0"));
  // The selection kept in the preferences, 3, goes before the "0" that was just taken.
  EXPECT_EQ(Player().m_propID, 3);

  Player().m_RVData.rvk = 4;
  const Result<std::string> videos = CPlayerData::GetDecryptRVData(ToJson(Player().getEncryptRVData()));
  ASSERT_TRUE(videos);
  EXPECT_EQ(*videos, ToJson(Player().m_RVData));
  EXPECT_FALSE(CPlayerData::GetDecryptPurchaseData(R"({"data":"AAAA"})"));
}

TEST_F(PlayerFiles, DigitStringsHoldEachFieldThatIsNotZero) {
  driver.Start();
  const auto segments = [](const std::string& digits, const char* pattern) {
    const std::regex segment(pattern);
    // Removing the matches must leave nothing, which proves that the string consists of the
    // expected segments alone. They are then compared without regard to order.
    EXPECT_EQ(std::regex_replace(digits, segment, ""), "") << digits;
    return std::vector<std::string>(std::sregex_token_iterator(digits.begin(), digits.end(), segment), {});
  };
  const InGameData gains{.m_LevelData = {4}, .m_Kaboom = -1, .m_Score = 250, .m_TotalTime = 37};
  // Score 250 becomes 13250: the field's digit 1, the length 3, then the value. Kaboom can be
  // negative, so its size is followed by a sign digit: -1 gives 4, 1, 1 and 0 for minus.
  EXPECT_THAT(segments(CGameDataManager::GetEncryptInGameData(gains), "13250|2237|4110|614"),
              UnorderedElementsAre("13250", "2237", "4110", "614"));
  const OffLineData changes{.coins = 35, .TutorialFlag = 1, .sessionCounter = 2, .m_LevelData = {0}};
  // Coins of 35 end in 1 for plus: 32351. The level is 0 and gets no segment, which leaves three.
  EXPECT_THAT(segments(CGameDataManager::GetEncryptOfflineData(changes), "32351|7121|811"), testing::SizeIs(3));
  EXPECT_EQ(CGameDataManager::GetEncryptedScoreData({.scoreDisk = 90}), "1290");
  EXPECT_EQ(CGameDataManager::GetEncryptedCurrencyData("CO", 120, "Sub"), "131200");
  // A zero amount is still written here, with a length digit of 0, whereas "RE" yields the sign
  // digit alone.
  EXPECT_EQ(CGameDataManager::GetEncryptedCurrencyData("CO", 0, "Add"), "1001");
  EXPECT_EQ(CGameDataManager::GetEncryptedCurrencyData("RE", 5, "Add"), "1");
}

TEST_F(PlayerFiles, SecretsReachNeitherTheLogNorAFileThatOthersCanRead) {
  std::string log;
  // Set before the game starts so that the lines of the start are caught too. The callback holds a
  // reference to the local log, so it is removed before the test ends.
  Log::Redirect([&](Log::Level, std::string_view line) { log += line; });
  driver.options.settings.debug = true;
  StartAs();
  Log::Redirect({});
  // Without this, an empty log would pass the checks below.
  EXPECT_THAT(log, HasSubstr("LTDPlayerData"));
  for (const std::string& secret : {Services::Get().contentKey, NetworkConstant::GetDeviceID()}) {
    EXPECT_THAT(log, Not(HasSubstr(secret)));
  }
  using std::filesystem::perms;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Services::Get().dataFolder)) {
    if (entry.is_directory()) continue;
    EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry.path();
  }
}

TEST(ContentKey, IsDrawnOnceUnlessOneIsGiven) {
  if (std::getenv(kContentKeyVariable) != nullptr) GTEST_SKIP() << "the environment's key goes before any other";
  const TemporaryFolder folder;
  const TemporaryFolder other;
  // The first call draws a key for the folder and the second must find the same one.
  EXPECT_EQ(*FindContentKey("", folder.path()), *FindContentKey("", folder.path()));
  EXPECT_NE(*FindContentKey("", folder.path()), *FindContentKey("", other.path()));
  // A given key of 32 characters goes before the one already drawn for this folder.
  EXPECT_EQ(*FindContentKey(std::string(32, 'k'), folder.path()), std::string(32, 'k'));
  // The error states the required length but must not repeat the key it was given.
  EXPECT_THAT(FindContentKey("short-secret", folder.path()).Error(), AllOf(HasSubstr("32"), Not(HasSubstr("secret"))));
}

}  // namespace
}  // namespace orbitra
