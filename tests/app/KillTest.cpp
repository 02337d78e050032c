#include <fmt/core.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <random>
#include <set>
#include <thread>

#include "platform/base/Random.h"
#include "platform/base/Text.h"
#include "platform/storage/Assets.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextCipher.h"
#include "support/ChildProcess.h"

namespace orbitra {
namespace {

constexpr const char* kKey = "0123456789abcdefghijklmnopqrstuv";
/// ORBITRA_KILLS asks for a longer run than the one that every test run makes.
constexpr int kShortRunKills = 10;
constexpr int kLongestLifeMilliseconds = 2500;
constexpr int kStartsToLogIn = 3;
constexpr int kLongestTroubleGapMilliseconds = 400;

/// Plays anything at all, with the network, the backend and the clock changing under it, so that a kill finds it in
/// play, in a sync, or between the two.
constexpr const char* kPlay = "to menu\nmonkey 1000000\n";
/// A stage first, whose gains go to the backend as the play goes on.
constexpr const char* kPlayAStageFirst = "to menu\ntap BtnPlay\nplay stage\nto menu\nmonkey 1000000\n";
constexpr const char* kReturn = "to menu\nwait 3\nstatus\n";

/// The totals as the game's files had them when it was killed, composed as its next start composes them.
struct Saved {
  int coins = 0;
  int kaboom = 0;
  int slowtime = 0;
  int level = 0;
  std::set<int> owned;
  /// A level's gains were left in play when the game was killed.
  bool hasGainsInPlay = false;
  /// And they were queued already: the kill came before the record of the level was dropped.
  bool looksQueuedAlready = false;
};

/// The files of a save that a kill cut short, which the next start puts in place first: a name with no content is
/// deleted.
std::map<std::string, std::optional<std::string>> UnfinishedSaves(const Path& folder) {
  std::map<std::string, std::optional<std::string>> files;
  const Result<std::string> text = ReadFile(folder / "UnfinishedSaves");
  const Result<Json> journal = text ? ParseJson(*text) : Result<Json>(Failure{text.Error()});
  if (!journal) return files;
  for (const Json& file : journal->value("files", Json::array())) {
    files[file.value("name", "")] =
        file.contains("content") ? std::optional(file["content"].get<std::string>()) : std::nullopt;
  }
  return files;
}

std::optional<Json> ReadProtected(const Path& file) {
  const auto unfinished = UnfinishedSaves(file.parent_path());
  const auto pending = unfinished.find(file.filename().string());
  if (pending != unfinished.end() && !pending->second) return std::nullopt;
  const Result<std::string> sealed = pending != unfinished.end() ? *pending->second : ReadFile(file);
  if (!sealed) return std::nullopt;
  const Result<std::string> text = TextCipher::Unseal(*sealed, kKey);
  if (!text) return std::nullopt;
  Result<Json> json = ParseJson(*text);
  return json ? std::optional(std::move(*json)) : std::nullopt;
}

void AddOwned(const Json& purchases, std::set<int>& owned) {
  for (const Json& cannon : purchases.value("m_propData", Json::array())) {
    if (cannon.value("isBuy", false)) owned.insert(cannon.value("id", -1));
  }
}

/// None before the game has saved a player.
std::optional<Saved> ReadSaved(const Path& folder) {
  const std::optional<Json> player = ReadProtected(folder / "LTD_PlayerData");
  if (!player) return std::nullopt;
  Saved saved{.coins = player->value("m_Coins", 0),
              .kaboom = player->value("m_Kaboom", 0),
              .slowtime = player->value("m_SlowTime", 0),
              .level = (*player)["m_LevelData"].value("m_Level", 0)};
  AddOwned(player->value("m_PurchaseData", Json::object()), saved.owned);
  if (const std::optional<Json> queued = ReadProtected(folder / "OfflineData")) {
    saved.coins += queued->value("coins", 0);
    saved.kaboom += queued->value("kaboom", 0);
    saved.slowtime += queued->value("slowtime", 0);
    saved.level = std::max(saved.level, (*queued)["m_LevelData"].value("m_Level", 0));
    AddOwned(queued->value("m_PurchaseData", Json::object()), saved.owned);
  }
  if (const std::optional<Json> purchases = ReadProtected(folder / "OfflinePurchaseData")) {
    AddOwned(*purchases, saved.owned);
  }
  if (const std::optional<Json> inPlay = ReadProtected(folder / "InGameData")) {
    const int gains[] = {inPlay->value("m_Coins", 0), inPlay->value("m_Kaboom", 0), inPlay->value("m_SlowTime", 0)};
    saved.hasGainsInPlay = gains[0] != 0 || gains[1] != 0 || gains[2] != 0;
    // As the next start does: a record of a level whose run the queue has taken in already is only deleted.
    const std::optional<Json> queued = ReadProtected(folder / "OfflineData");
    const int run = inPlay->value("m_Run", 0);
    saved.looksQueuedAlready = saved.hasGainsInPlay && queued && run != 0 && run <= queued->value("m_QueuedRun", 0);
    if (!saved.looksQueuedAlready) {
      saved.coins += gains[0];
      saved.kaboom += gains[1];
      saved.slowtime += gains[2];
    }
  }
  return saved;
}

/// Expects what the next start shows to hold all that the files held and, with `isBackendAsked`, the backend to hold
/// the same. Returns whether a total is more than the files held: a gain counted twice.
bool ExpectAllThatWasSaved(int kill, const Saved& saved, const Json& status, bool isBackendAsked) {
  const std::string statusLine = status.dump();
  const std::pair<const char*, int> totals[] = {
      {"coins", saved.coins}, {"kaboom", saved.kaboom}, {"slowtime", saved.slowtime}};
  bool isMore = false;
  for (const auto& [name, savedTotal] : totals) {
    const int shown = status[name].get<int>();
    EXPECT_GE(shown, std::max(0, savedTotal)) << name << " were lost: " << statusLine;
    if (isBackendAsked) {
      EXPECT_EQ(shown, status["server"][name].get<int>()) << "the backend holds other " << name << ": " << statusLine;
    }
    if (shown <= std::max(0, savedTotal)) continue;
    isMore = true;
    fmt::print("kill {}: {} {} where the files held {}{}\n", kill, shown, name, savedTotal,
               saved.hasGainsInPlay ? ", with a level's gains in play" : "");
  }
  EXPECT_GE(status["reached"].get<int>(), saved.level) << "the level was lost: " << statusLine;
  const std::vector<int> owned = status["owned"].get<std::vector<int>>();
  for (const int cannon : saved.owned) {
    EXPECT_THAT(owned, testing::Contains(cannon)) << "the cannon " << cannon << " was lost";
  }
  return isMore;
}

int NumberFromEnvironment(const char* name, int fallback) {
  const char* given = std::getenv(name);
  return given != nullptr ? ParseInt(given).value_or(fallback) : fallback;
}

/// The scripted player on `folder`, with the built-in backend or the one at `backendUrl`.
std::vector<std::string> Drive(const Path& folder, std::uint64_t seed, const Path& script,
                               const std::string& backendUrl = "") {
  std::vector<std::string> command = {fmt::format("ORBITRA_CONTENT_KEY={}", kKey),
                                      BuiltProgram("orbitra-drive").string(),
                                      "--data-dir",
                                      folder.string(),
                                      "--seed",
                                      std::to_string(seed)};
  if (!backendUrl.empty()) command.insert(command.end(), {"--backend", backendUrl});
  command.push_back(script.string());
  return command;
}

/// What a run of kills works on: a data folder, the scripts of each life and of each start after it, and the moments
/// drawn from its seed. ORBITRA_KILL_SEED repeats the moments of a run; the timing of the game against them is never
/// quite the same. ORBITRA_KILLS asks for a longer run.
struct KillRun {
  explicit KillRun(const char* playScript)
      : seed(NumberFromEnvironment("ORBITRA_KILL_SEED", static_cast<int>(std::random_device()() >> 1))),
        trace(__FILE__, __LINE__, fmt::format("ORBITRA_KILL_SEED={}", seed)),
        random(seed),
        kills(NumberFromEnvironment("ORBITRA_KILLS", kShortRunKills)) {
    EXPECT_TRUE(WriteFile(play, playScript));
    EXPECT_TRUE(WriteFile(back, kReturn));
  }

  const TemporaryFolder folder;
  const Path data = folder.path() / "data";
  const Path play = folder.path() / "play.drive";
  const Path back = folder.path() / "return.drive";
  const int seed;
  const testing::ScopedTrace trace;
  Random random;
  const int kills;
};

/// The game is killed with SIGKILL at random moments of play and sync, on one data folder, and each time started
/// again: it must start, and show what its files held. Less means a gain was lost, more that it was counted twice.
TEST(Kill, AtAnyMomentTheGameStartsAgainAndLosesNothingSaved) {
  KillRun run(kPlay);
  auto& [folder, data, play, back, seed, trace, random, kills] = run;
  int killed = 0;
  int countedTwice = 0;
  int countedTwiceInPlay = 0;
  int knownWindow = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const int lifeMilliseconds = random.Range(0, kLongestLifeMilliseconds);
    SCOPED_TRACE(fmt::format("kill {} after {} ms", kill, lifeMilliseconds));
    {
      ChildProcess game(Drive(data, random.Range(1, 1 << 30), play), ChildProcess::Stream::Errors);
      std::this_thread::sleep_for(std::chrono::milliseconds(lifeMilliseconds));
      if (game.KillNow()) {
        ++killed;
      } else {
        const std::string line = game.ReadLine();
        ADD_FAILURE() << "the game ended before it was killed: " << line << "\n" << game.ReadLine();
      }
    }
    const std::optional<Saved> saved = ReadSaved(data / "Production");

    ChildProcess returned(Drive(data, kill, back));
    const std::string statusLine = returned.ReadLine();
    ASSERT_EQ(returned.Wait(), 0) << "the game did not start again";
    const Result<Json> status = ParseJson(statusLine);
    ASSERT_TRUE(status) << statusLine;
    if (!saved) continue;

    const bool isMore = ExpectAllThatWasSaved(kill, *saved, *status, false);
    if (isMore) ++(saved->hasGainsInPlay ? countedTwiceInPlay : countedTwice);
    knownWindow += saved->looksQueuedAlready ? 1 : 0;
  }
  RecordProperty("kills", killed);
  fmt::print(
      "{} kills; a gain counted twice after {} of them, {} of those with a level's gains in play; {} kills left a "
      "level's gains both queued and in play\n",
      killed, countedTwice + countedTwiceInPlay, countedTwiceInPlay, knownWindow);
  EXPECT_EQ(countedTwice + countedTwiceInPlay, 0);
}

/// `orbitra-backend` on one database for the whole test, on one port however often it is killed and started again.
class StandAloneBackend {
 public:
  explicit StandAloneBackend(Path folder) : folder_(std::move(folder)) { Start(0); }

  const std::string& Url() const { return url_; }
  /// False when it is stalled or down already.
  bool Stall() {
    if (!process_ || isStalled_) return false;
    process_->Pause();
    return isStalled_ = true;
  }
  void Kill() { process_.reset(); }
  /// Running and answering, as it was or started again.
  void Recover() {
    if (!process_) return Start(port_);
    if (std::exchange(isStalled_, false)) process_->Resume();
  }

 private:
  void Start(int port) {
    process_ = std::make_unique<ChildProcess>(std::vector<std::string>{
        fmt::format("ORBITRA_CONTENT_KEY={}", kKey), BuiltProgram("orbitra-backend").string(), "--port",
        std::to_string(port), "--data-dir", folder_.string(), "--content-dir", (Assets::Root() / "content").string()});
    isStalled_ = false;
    url_ = process_->ReadLine();
    if (url_.empty()) throw std::runtime_error("orbitra-backend did not start");
    port_ = ParseInt(url_.substr(url_.rfind(':') + 1)).value_or(0);
  }

  Path folder_;
  std::unique_ptr<ChildProcess> process_;
  bool isStalled_ = false;
  std::string url_;
  int port_ = 0;
};

/// The same kills, against `orbitra-backend` over HTTP, which is stalled or killed at a random moment of the game's
/// life as well: a change may reach it and its answer never come back, or the game may die while it waits for one.
/// Each time, after the next start has synchronised, the game shows what its files held, and the backend holds the
/// same: nothing is lost, and nothing counts twice.
TEST(Kill, OverHttpWithTheBackendStalledAndKilledNothingIsLostOrCountedTwice) {
  KillRun run(kPlayAStageFirst);
  auto& [folder, data, play, back, seed, trace, random, kills] = run;
  StandAloneBackend backend(folder.path() / "backend");
  int stalls = 0;
  int backendKills = 0;
  int killed = 0;
  int countedTwice = 0;
  for (int kill = 0; kill < kills; ++kill) {
    const int lifeMilliseconds = random.Range(0, kLongestLifeMilliseconds);
    SCOPED_TRACE(fmt::format("kill {} after {} ms", kill, lifeMilliseconds));
    {
      ChildProcess game(Drive(data, random.Range(1, 1 << 30), play, backend.Url()), ChildProcess::Stream::Errors);
      // Now and then the backend stalls, carries on, or is killed and started again, so that the kill of the game
      // finds it in any of these states, and a request on its way may be applied after its sender has died.
      for (int left = lifeMilliseconds; left > 0;) {
        const int pause = std::min(left, random.Range(0, kLongestTroubleGapMilliseconds));
        std::this_thread::sleep_for(std::chrono::milliseconds(pause));
        left -= pause;
        switch (random.Range(0, 4)) {
          case 0:
            stalls += backend.Stall() ? 1 : 0;
            break;
          case 1:
            ++backendKills;
            backend.Kill();
            [[fallthrough]];
          case 2:
            backend.Recover();
            break;
          default:
            break;
        }
      }
      if (game.KillNow()) {
        ++killed;
      } else {
        ADD_FAILURE() << "the game ended before it was killed: " << game.ReadLine();
      }
    }
    const std::optional<Saved> saved = ReadSaved(data / "Production");
    backend.Recover();

    // A start whose login found the backend not yet back plays offline, and its status holds no account: the next
    // start logs in.
    Result<Json> status = Failure{"no start"};
    for (int start = 0; start < kStartsToLogIn && !(status && status->contains("server")); ++start) {
      ChildProcess returned(Drive(data, kill, back, backend.Url()));
      const std::string statusLine = returned.ReadLine();
      ASSERT_EQ(returned.Wait(), 0) << "the game did not start again";
      status = ParseJson(statusLine);
      ASSERT_TRUE(status) << statusLine;
    }
    ASSERT_TRUE(status->contains("server")) << "the backend's account could not be read: " << status->dump();
    if (!saved) continue;

    countedTwice += ExpectAllThatWasSaved(kill, *saved, *status, true) ? 1 : 0;
  }
  RecordProperty("kills", killed);
  fmt::print(
      "{} kills over HTTP, with the backend stalled {} times and killed {} times; a gain counted twice after {}\n",
      killed, stalls, backendKills, countedTwice);
  EXPECT_EQ(countedTwice, 0);
}

/// The game itself, in a window: a kill leaves no lock or half-written file that keeps the next start from playing.
TEST(Kill, TheGameInAWindowStartsAgainAfterEachKill) {
  constexpr int kKills = 3;
  constexpr int kStartMilliseconds = 1500;
  const ChildProcess server({"Xvfb", "-displayfd", "1", "-screen", "0", "270x480x24"});
  const std::string display = "DISPLAY=:" + server.ReadLine();
  const TemporaryFolder folder;
  Random random(kKills);
  for (int kill = 0; kill <= kKills; ++kill) {
    ChildProcess game(
        {display, BuiltProgram("orbitra").string(), "--data-dir", folder.path().string(), "--size", "270x480"},
        ChildProcess::Stream::Errors);
    const int lifeMilliseconds = kill < kKills ? random.Range(100, 2 * kStartMilliseconds) : kStartMilliseconds;
    std::this_thread::sleep_for(std::chrono::milliseconds(lifeMilliseconds));
    std::string said;
    EXPECT_TRUE(game.KillNow()) << "start " << kill << " ended by itself";
    for (std::string line = game.ReadLine(); !line.empty(); line = game.ReadLine()) said += line + "\n";
    EXPECT_THAT(said, testing::Not(testing::HasSubstr("orbitra:"))) << said;
  }
}

}  // namespace
}  // namespace orbitra
