#include <fmt/core.h>
#include <set>

#include "backend/GameFixture.h"
#include "core/data/CGameDataManager.h"
#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/data/SaveJsonFile.h"
#include "core/services/ToastManager.h"
#include "platform/storage/TextCipher.h"
#include "support/ChildProcess.h"
#include "support/UnreadableFiles.h"

namespace orbitra {
namespace {

using testing::HasSubstr;

constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
constexpr const char* kKeyInHex = "303132333435363738396162636465666768696a6b6c6d6e6f70717273747576";

/// The game's log, for as long as this lives.
struct CapturedLog {
  CapturedLog() {
    Log::Redirect([this](Log::Level, std::string_view line) { text += fmt::format("{}\n", line); });
  }
  ~CapturedLog() { Log::Redirect({}); }

  std::string text;
};

std::string FirstLineOf(const std::string& shellCommand) { return ChildProcess({"sh", "-c", shellCommand}).ReadLine(); }

TEST(StoredFiles, AreWhatTheStandardToolsReadAndWrite) {
  const TemporaryFolder folder;
  const std::string data = folder.path();
  const std::string drive =
      fmt::format("ORBITRA_CONTENT_KEY={} {} --data-dir {} -", kKey, BuiltProgram("orbitra-drive").string(), data);
  const std::string file = data + "/Production/LTD_PlayerData";
  const std::string cipher = fmt::format("openssl enc -aes-256-ecb -K {}", kKeyInHex);

  const std::string record =
      FirstLineOf(fmt::format("printf 'account coins=4321\\nto menu\\n' | {} && cut -d'\"' -f4 {} | base64 -d | {} -d "
                              "| gunzip | tee {}/plain && echo",
                              drive, file, cipher, data));
  ASSERT_THAT(record, HasSubstr("\"m_Coins\":4321"));
  EXPECT_EQ(FirstLineOf(fmt::format("ORBITRA_CONTENT_KEY={} {} read < {} && echo", kKey,
                                    BuiltProgram("orbitra-cipher").string(), file)),
            record);

  EXPECT_THAT(
      FirstLineOf(fmt::format(R"(printf '{{"data":"%s"}}' $(sed s/4321/777/ {}/plain | gzip | {} | base64 -w0) > {} &&)"
                              R"( printf 'network off\nto menu\nstatus' | {})",
                              data, cipher, file, drive)),
      HasSubstr("\"coins\":777"));
}

TEST(StoredFiles, TheCipherToolWritesAWrapperThatTheGameReads) {
  const std::string wrapper =
      FirstLineOf(fmt::format(R"(printf '{{"m_Coins":5}}' | ORBITRA_CONTENT_KEY={} {} protect && echo)", kKey,
                              BuiltProgram("orbitra-cipher").string()));
  EXPECT_THAT(wrapper, testing::StartsWith(R"({"data" : ")"));
  const Result<std::string> read = TextCipher::Unseal(wrapper, kKey);
  ASSERT_TRUE(read) << read.Error();
  EXPECT_EQ(*read, R"({"m_Coins":5})");
}

/// It is named after the version of the app.
std::string ServerConfigFileName() {
  Game game;
  game.driver.Start();
  return GameConstants::s_LTD_ServerConfig;
}

TEST(StoredFiles, NoDamageToAnyOfThemKeepsTheGameFromStarting) {
  const std::vector<std::string> names = {"LTD_PlayerData",
                                          "OL_PlayerData",
                                          "InGameData",
                                          "OfflineData",
                                          "OfflinePurchaseData",
                                          "OfflineScoreData",
                                          "OfflineUserInventoryData",
                                          "DailyBonusClaimStatus",
                                          "DeviceLoginResult",
                                          "FBLoginResult",
                                          "OL_Login",
                                          "LTD_LevelData",
                                          "LTD_CannonData",
                                          "LTD_PowerUpData",
                                          "LTD_MenuMapData",
                                          "LTD_GameMapData",
                                          "LTD_GameData",
                                          "LTD_VersionData",
                                          ServerConfigFileName(),
                                          "LTD_BrandData",
                                          "LTD_DailyBonusData",
                                          "LTD_CatlogItemData",
                                          "../preferences",
                                          "../device-id"};
  // The copy of the power-ups is never read. Only the presence of a login counts, and the catalogue's copy is not read
  // at a start: these are looked at only before they are replaced or deleted, which tells a sealed record of the
  // wrong shape from none.
  const std::set<std::string> unread = {"LTD_PowerUpData"};
  const std::set<std::string> lookedAt = {"DeviceLoginResult", "FBLoginResult", "OL_Login", "LTD_CatlogItemData"};
  const std::string whole = TextCipher::Seal(R"({"some":"record"})", kKey);
  // Each damage is a fault in every file that is read, except in those named.
  const std::pair<std::string, std::set<std::string>> damages[] = {
      {"", {}},
      {whole.substr(0, whole.size() / 2), {}},
      {std::string("\xff\0garbage", 9), {}},
      {"[1,2]", {}},
      {R"({"data":7})", {}},
      {R"({"data":"AAAA"})", {}},
      {TextCipher::Seal("[1,2]", kKey), {}},
      {TextCipher::Seal(R"({"m_Coins":"many","m_LevelData":7,"AllLevel":{},"coins":[]})", kKey),
       {"OfflinePurchaseData", "OfflineScoreData", "DailyBonusClaimStatus"}},
      // An empty object is a fault only where something must be listed or differ from the defaults.
      {TextCipher::Seal("{}", kKey),
       {"InGameData", "OfflineData", "OfflinePurchaseData", "OfflineScoreData", "OfflineUserInventoryData",
        "DailyBonusClaimStatus", "../preferences"}},
  };
  const auto isSealedRecord = [](const std::string& damage) {
    const Result<std::string> plain = TextCipher::Unseal(damage, kKey);
    return plain && plain->starts_with('{');
  };

  for (const auto& [damage, noFaultIn] : damages) {
    for (const bool isOnline : {true, false}) {
      SCOPED_TRACE(fmt::format("{} online: {}", damage, isOnline));
      const CapturedLog log;
      Game game({.settings = {.contentKey = kKey}});
      const Path folder = game.driver.options.dataFolder / "Production";
      for (const std::string& name : names) ASSERT_TRUE(WriteFile(folder / name, damage));
      game.driver.network->isOn = isOnline;

      game.Play("to menu\nexpect coins 100\nexpect kaboom 3\nexpect slowtime 3");
      EXPECT_THAT(log.text, HasSubstr("File is corrupt."));
      for (const std::string& name : names) {
        bool isFault =
            !unread.contains(name) && !noFaultIn.contains(name) && !(lookedAt.contains(name) && isSealedRecord(damage));
        // Offline, the offline copy of the record stands in for the lost one only beside changes that wait.
        if (name == "OL_PlayerData" && !isOnline && !noFaultIn.contains("OfflineData")) isFault = false;
        const Path aside = folder / (name + ".corrupt");
        if (isFault) {
          const Result<std::string> kept = ReadFile(aside);
          EXPECT_TRUE(kept && *kept == damage) << name << " was not moved aside";
        } else {
          EXPECT_FALSE(FileExists(aside)) << name << " was moved aside";
        }
      }
    }
  }
}

/// A file that cannot be opened now is no damaged file: the changes that wait in it reach the backend in a later run.
TEST(StoredFiles, OneThatCannotBeReadForTheMomentIsLeftAsItIsForALaterRun) {
  Game game;
  game.StartAs("coins=5");
  game.Play("network off");
  Game::Fsm().UpdateCurrency(2, CurrencyType::Coins, "Add");
  Game::Store().ScoreUpdate({.levelNo = 1, .score = 300});
  const Path folder = SaveJsonFile::ConnectionTypeFolder();
  const std::string plainFile = "PlainNote";
  SaveJsonFile::Save(plainFile, "kept");
  std::vector<Path> files;
  std::map<Path, std::string> before;
  for (const Path& file : {folder / GameConstants::s_OfflineData, folder / GameConstants::s_OfflineScoreData,
                           folder / plainFile, game.driver.options.dataFolder / "preferences"}) {
    files.push_back(file);
    before[file] = *ReadFile(file);
  }

  game.Play("network on");
  {
    const UnreadableFiles unreadable(files);
    const CapturedLog log;
    game.driver.Restart();
    game.Play("to menu");
    EXPECT_FALSE(SaveJsonFile::Load(plainFile));
    SaveJsonFile::Save(plainFile, "replaced");
    // Syncing, the run would empty the files that it could not read.
    Game::Fsm().UpdateCurrency(3, CurrencyType::Coins, "Add");
    Game::Store().ScoreUpdate({.levelNo = 2, .score = 100});
    game.Play("wait 1\nexpect server.coins 8");
    game.driver.Kill();
    for (const Path& file : files) {
      EXPECT_THAT(log.text, HasSubstr(fmt::format("cannot read {}: Permission denied: the file is left as it is, and "
                                                  "this run goes on without it",
                                                  file.string())));
    }
  }
  for (const auto& [file, content] : before) {
    EXPECT_EQ(*ReadFile(file), content) << file;
    EXPECT_FALSE(FileExists(file.string() + ".corrupt")) << file;
  }

  game.Restart();
  game.Play("expect server.coins 10");
  const drive::ServerAccount account = game.driver.backend->ReadAccount().value();
  std::map<std::string, int> scores;
  for (const StatisticValue& score : account.login.InfoResultPayload->PlayerStatistics) {
    scores[score.StatisticName] = score.Value;
  }
  EXPECT_EQ(scores["G_L1"], 300);
}

/// What the player gains offline while one of the offline records cannot be read waits in memory: it reaches the
/// backend once the network is back, and the player hears meanwhile that it is not saved. The records wait, all of
/// them, for a run that reads them all, since each counts what the others count.
TEST(StoredFiles, GainsMadeWhileAnOfflineRecordCannotBeReadReachTheBackendOnceAndThePlayerIsTold) {
  for (const char* name : {GameConstants::s_OfflineData, GameConstants::s_OfflineUserInventoryData}) {
    SCOPED_TRACE(name);
    Game game;
    game.StartAs("coins=5");
    game.Play("network off");
    Game::Fsm().UpdateCurrency(2, CurrencyType::Coins, "Add");
    const Path folder = SaveJsonFile::ConnectionTypeFolder();
    const std::map<Path, std::string> before = {
        {folder / GameConstants::s_OfflineData, *ReadFile(folder / GameConstants::s_OfflineData)},
        {folder / GameConstants::s_OfflineUserInventoryData,
         *ReadFile(folder / GameConstants::s_OfflineUserInventoryData)}};
    {
      const UnreadableFiles unreadable({folder / name});
      game.Play("network on");
      game.Restart();
      game.Play("to menu\nnetwork off");
      Game::Fsm().UpdateCurrency(3, CurrencyType::Coins, "Add");
      game.driver.WaitUntil(
          [] {
            return AppController::Instance().toastManager->Message() == "Progress not saved: a file cannot be read";
          },
          "the player to be told");
      game.Play("network on");
      Game::Fsm().SyncOfflineData();
      game.Play("wait 1\nexpect server.coins 8");
      game.driver.Kill();
    }
    for (const auto& [file, content] : before) EXPECT_EQ(*ReadFile(file), content) << file;
    game.Restart();
    game.Play("expect server.coins 10\nexpect coins 10");
  }
}

/// A save of several files that a kill cut short, and whose journal cannot be read at the next start, waits for a run
/// that can read it. Until then the files that it would finish are not taken as they are, or the change that it settles
/// would count again.
TEST(StoredFiles, SavesCutShortWhoseJournalCannotBeReadWaitAndCountOnce) {
  Game game;
  game.StartAs("coins=5");
  game.Play("network off");
  Game::Fsm().UpdateCurrency(2, CurrencyType::Coins, "Add");
  const Path folder = SaveJsonFile::ConnectionTypeFolder();
  const Path journal = folder / "UnfinishedSaves";
  const auto filesIn = [&] {
    std::map<Path, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) files[entry.path()] = *ReadFile(entry);
    return files;
  };
  // As a kill would leave them just after the journal was written.
  std::map<Path, std::string> cutShort;
  WatchFileChanges([&](const Path& changed) {
    if (changed == journal && cutShort.empty()) cutShort = filesIn();
  });
  game.Play("network on");
  Game::Fsm().SyncOfflineData();
  game.Play("wait 1\nexpect server.coins 7");
  WatchFileChanges({});
  game.driver.Kill();
  ASSERT_TRUE(cutShort.contains(journal));
  std::filesystem::remove_all(folder);
  for (const auto& [file, content] : cutShort) ASSERT_TRUE(WriteFile(file, content));

  {
    const UnreadableFiles unreadable({journal});
    game.Restart();
    game.Play("to menu\nexpect coins 7\nwait 1\nexpect server.coins 7");
    {
      // A save of several files, which would write its own journal over the one that waits.
      const SaveJsonFile::SavedTogether together;
      Game::Fsm().GameDataManager().SaveLTDPlayerData(Game::Fsm().m_playerData);
      SaveJsonFile::DeleteFile(GameConstants::s_OfflineData);
    }
    game.driver.Kill();
  }
  EXPECT_EQ(filesIn(), cutShort);
  game.Restart();
  game.Play("expect coins 7\nexpect server.coins 7");
  EXPECT_FALSE(FileExists(journal)) << "the saves were finished";
}

/// The backend knows the player by the device id alone. Damaged, or unreadable for the moment, its file leaves the
/// player on their own account, and what waited goes there.
TEST(StoredFiles, ADeviceIdThatIsDamagedOrCannotBeReadKeepsThePlayerOnTheirAccount) {
  for (const bool isDamaged : {true, false}) {
    SCOPED_TRACE(isDamaged ? "damaged" : "unreadable");
    Game game;
    game.StartAs("coins=5");
    const std::string id = NetworkConstant::GetDeviceID();
    game.Play("network off");
    Game::Fsm().UpdateCurrency(2, CurrencyType::Coins, "Add");
    game.Play("network on");
    const Path file = game.driver.options.dataFolder / "device-id";
    if (isDamaged) {
      ASSERT_TRUE(WriteFile(file, "damaged"));
      game.Restart();
      EXPECT_EQ(*ReadFile(file.string() + ".corrupt"), "damaged");
    } else {
      const UnreadableFiles unreadable({file});
      game.Restart();
    }
    EXPECT_EQ(NetworkConstant::GetDeviceID(), id);
    EXPECT_EQ(*ReadFile(file), id);
    game.Play("expect coins 7\nexpect server.coins 7");
  }
}

/// Offline, a player's record that cannot be read for the moment stands for nothing that can be spent: not for a new
/// player's gifts, which the backend never gave.
TEST(StoredFiles, APlayersRecordThatCannotBeReadOfflineLetsNothingBeSpent) {
  Game game;
  game.StartAs("coins=5 kaboom=2 slowtime=1");
  const Path file = SaveJsonFile::ConnectionTypeFolder() / GameConstants::s_LTD_PlayerData;
  const std::string before = *ReadFile(file);
  game.Play("network off");
  {
    const UnreadableFiles unreadable({file});
    game.Restart();
    game.Play("to menu\nexpect coins 0\nexpect kaboom 0\nexpect slowtime 0");
    Game::Fsm().UpdateCurrency(3, CurrencyType::Coins, "Add");
    game.driver.WaitUntil(
        [] { return AppController::Instance().toastManager->Message() == "Progress not saved: a file cannot be read"; },
        "the player to be told");
    game.Play("expect coins 3");
    game.driver.Kill();
  }
  EXPECT_EQ(*ReadFile(file), before);
  game.Play("network on");
  game.Restart();
  game.Play("expect coins 8\nexpect kaboom 2\nexpect server.coins 8\nexpect server.kaboom 2");
}

/// A damaged file that the game would replace or delete without reading it, as it does the login files, or the record
/// once the preferences are damaged too and the player is asked their age again, is kept aside all the same.
TEST(StoredFiles, ADamagedFileIsNeverReplacedOrDeletedUnread) {
  const std::string damage = "damaged";
  for (const bool isOnline : {true, false}) {
    SCOPED_TRACE(isOnline ? "online" : "offline");
    Game game;
    game.StartAs("coins=5");
    game.driver.Kill();
    const Path folder = game.driver.options.dataFolder / "Production";
    const std::vector<std::string> names = {"LTD_PlayerData", "../preferences", "OL_PlayerData", "DeviceLoginResult",
                                            "OL_Login"};
    for (const std::string& name : names) ASSERT_TRUE(WriteFile(folder / name, damage));
    game.driver.network->isOn = isOnline;
    game.Play("restart\nto menu");
    for (const std::string& name : names) {
      const Result<std::string> left = ReadFile(folder / name);
      const Result<std::string> aside = ReadFile(folder / (name + ".corrupt"));
      EXPECT_TRUE((left && *left == damage) || (aside && *aside == damage)) << name << " is lost";
    }
  }
}

TEST(StoredFiles, NoSecretReachesTheLogOrAFileThatOthersCanRead) {
  const CapturedLog log;
  Game game({.settings = {.debug = true}});
  game.Play("to menu");
  const CPowerUpItem& offer = Game::Fsm().m_AllPowerUpData.ListOfPowerUps.at(0);
  Game::Fsm().purchaseItem("1", offer.ItemId, offer.VirtualCurrency, offer.Cost);
  game.driver.Wait(0.2f);
  const std::string secrets[] = {Services::Get().contentKey, NetworkConstant::GetDeviceID(),
                                 Game::Fsm().mySessionTicket};

  ASSERT_THAT(log.text, HasSubstr("SERVER TYPE"));
  ASSERT_THAT(log.text, HasSubstr(R"("ItemId":")" + offer.ItemId)) << "the purchase is logged";
  for (const std::string& secret : secrets) {
    EXPECT_THAT(log.text, testing::Not(HasSubstr(secret)));
    for (const auto& file : std::filesystem::recursive_directory_iterator(game.driver.options.dataFolder)) {
      const bool isPrivate =
          (file.status().permissions() & std::filesystem::perms(0077)) == std::filesystem::perms::none;
      if (!file.is_regular_file() || isPrivate) continue;
      EXPECT_THAT(*ReadFile(file), testing::Not(HasSubstr(secret))) << file;
    }
  }
}

TEST(StoredFiles, TheGainsOfALevelThatWasCutShortCountOnce) {
  Game game;
  game.StartAs("coins=5");
  game.Play("network off");
  Game::Store().m_InGameData.m_Coins = 2;
  Game::Store().SaveInGameData();
  for (int start = 0; start < 3; ++start) game.Play("restart\nto menu\nexpect coins 7");
  game.Play("network on\nrestart\nto menu\nexpect coins 7\nexpect server.coins 7");
}

}  // namespace
}  // namespace orbitra
