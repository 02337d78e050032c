#include <fmt/core.h>
#include <sys/mount.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <nlohmann/json.hpp>
#include <thread>

#include "app/DataFolderLock.h"
#include "backend/GameFixture.h"
#include "core/services/ToastManager.h"
#include "platform/storage/Secrets.h"
#include "support/ChildProcess.h"
#include "support/UnreadableFiles.h"

namespace orbitra {
namespace {

using testing::HasSubstr;

/// A file system of its own, small enough to fill, for as long as this lives.
class SmallMount {
 public:
  static constexpr const char* kSize = "size=4m";

  /// On a folder of its own, or on `at`, which it makes.
  explicit SmallMount(Path at = {}) : at_(at.empty() ? folder_.path() : std::move(at)) {
    std::filesystem::create_directories(at_);
    if (mount("tmpfs", at_.c_str(), "tmpfs", 0, kSize) != 0) reason_ = std::strerror(errno);
  }
  ~SmallMount() {
    if (reason_.empty()) umount2(at_.c_str(), MNT_DETACH);
  }

  /// Empty when it is mounted.
  const std::string& Reason() const { return reason_; }
  Path Data() const { return folder_.path() / "data"; }

  void Fill() const {
    const std::string block(64 * 1024, 'x');
    for (int part = 0; AppendToFile(at_ / "filler", block); ++part) {
    }
  }
  void Empty() const { std::filesystem::remove(at_ / "filler"); }
  bool MakeReadOnly() const { return mount(nullptr, at_.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, kSize) == 0; }

 private:
  TemporaryFolder folder_;
  Path at_;
  std::string reason_;
};

std::map<Path, std::string> FilesIn(const Path& folder) {
  std::map<Path, std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (!entry.is_regular_file()) continue;
    const Result<std::string> content = ReadFile(entry.path());
    files[entry.path()] = content ? *content : "";
  }
  return files;
}

/// The same, short enough to show when it differs.
std::map<Path, std::string> DigestsOf(const Path& folder) {
  std::map<Path, std::string> digests;
  for (const auto& [file, content] : FilesIn(folder)) digests[file] = Sha256Hex(content).substr(0, 12);
  return digests;
}

constexpr const char* kStageAndBack = "to menu\ntap BtnPlay\nplay stage\nto menu";

/// What a player has after a stage and the menu: a record, a login, a backend account.
void PlayAStage(const Path& data) {
  Game game({.dataFolder = data});
  game.Play(kStageAndBack);
}

struct CapturedLog {
  CapturedLog() {
    Log::Redirect([this](Log::Level, std::string_view line) { text += fmt::format("{}\n", line); });
  }
  ~CapturedLog() { Log::Redirect({}); }

  std::string text;
};

/// On a full or a read-only folder the player is told, the log says where and why, and every file that was there
/// before is still there, whole.
TEST(DataFolder, WhenItCannotBeWrittenThePlayerHearsAndTheOldFilesStayWhole) {
  for (const bool isReadOnly : {false, true}) {
    SCOPED_TRACE(isReadOnly ? "read-only" : "full");
    const SmallMount mounted;
    if (!mounted.Reason().empty()) GTEST_SKIP() << "cannot mount a small file system here: " << mounted.Reason();
    PlayAStage(mounted.Data());
    mounted.Fill();
    if (isReadOnly) {
      ASSERT_TRUE(mounted.MakeReadOnly()) << std::strerror(errno);
    }
    const std::map<Path, std::string> before = FilesIn(mounted.Data());

    const CapturedLog log;
    {
      Game game({.dataFolder = mounted.Data()});
      const std::string reason = isReadOnly ? "the data folder is read-only" : "the disk is full";
      game.driver.WaitUntil(
          [&] { return AppController::Instance().toastManager->Message() == "Progress not saved: " + reason; },
          "the player to be told");
      game.Play(kStageAndBack);
      EXPECT_THAT(log.text,
                  HasSubstr(fmt::format("Progress is not being saved in {}: {}", mounted.Data().string(), reason)));
    }
    for (const auto& [file, content] : before) {
      const Result<std::string> now = ReadFile(file);
      ASSERT_TRUE(now) << now.Error();
      // A journal may still take whole entries where its last block has room.
      if (file.extension() == ".jsonl") {
        EXPECT_TRUE(now->starts_with(content) && now->ends_with('\n')) << file << " lost or cut an entry";
      } else {
        EXPECT_EQ(*now, content) << file << " is not as it was";
      }
    }
  }
}

/// A sync while the game's files cannot be written: the backend could take the changes, but the game could not keep
/// their settling, and would send them again at its next start. So they are not sent until they can be settled.
TEST(DataFolder, WhatWaitsIsNotSentWhileItsAnswerCouldNotBeKept) {
  const TemporaryFolder folder;
  const Path data = folder.path() / "data";
  // Only the game's files are full: the backend's database beside them has room.
  const SmallMount mounted(data / "Production");
  if (!mounted.Reason().empty()) GTEST_SKIP() << "cannot mount a small file system here: " << mounted.Reason();
  Game game({.dataFolder = data});
  game.StartAs("coins=1000");
  game.Play("network off");
  Game::Fsm().UpdateCurrency(220, CurrencyType::Coins, "Add");
  // The video counters go as a whole value with the delta folded in, which must be kept too before it goes.
  Game::Store().m_InGameData.m_RvData = {.rvk = 1};
  Game::Fsm().SendInGameDataToServer();
  const auto videosOnDevice = [] {
    return Game::Fsm().m_playerData.m_RVData.rvk + Game::Store().offLineData.m_RVData.rvk;
  };
  mounted.Fill();
  game.Play("network on");
  Game::Fsm().SyncOfflineData();
  game.driver.Wait(0.3f);
  EXPECT_EQ(game.OnServer().m_Coins, 1000) << "sent with nothing to keep its answer in";
  EXPECT_EQ(game.OnServer().m_RVData.rvk, 0) << "sent with nothing to keep its answer in";
  EXPECT_EQ(Game::Store().GetTotalCoin(), 1220);

  mounted.Empty();
  for (int start = 0; start < 2; ++start) {
    game.Restart();
    game.driver.Wait(0.3f);
    EXPECT_EQ(game.OnServer().m_Coins, 1220);
    EXPECT_EQ(Game::Store().GetTotalCoin(), 1220);
    EXPECT_EQ(game.OnServer().m_RVData.rvk, 1);
    EXPECT_EQ(videosOnDevice(), 1);
  }
}

/// A folder that cannot be written costs the player no wait and no window: a new player gets a key for the run, a
/// returning one plays on what is there, and both are told that progress is not saved where they look, at the menu.
TEST(DataFolder, WhenItIsReadOnlyThePlayerPlaysAtOnceAndHearsOfItAtTheMenu) {
  constexpr float kStartSeconds = 4;
  constexpr float kNoticeSeconds = 1;
  for (const bool isReturning : {false, true}) {
    SCOPED_TRACE(isReturning ? "a returning player" : "a new player");
    const SmallMount mounted;
    if (!mounted.Reason().empty()) GTEST_SKIP() << "cannot mount a small file system here: " << mounted.Reason();
    std::string playerId;
    if (isReturning) {
      PlayAStage(mounted.Data());
      const Result<Json> login = ParseJson(*ReadFile(mounted.Data() / "Production/DeviceLoginResult"));
      playerId = login->at("PlayFabId").get<std::string>();
    } else {
      std::filesystem::create_directories(mounted.Data());
    }
    ASSERT_TRUE(mounted.MakeReadOnly()) << std::strerror(errno);
    const std::map<Path, std::string> before = DigestsOf(mounted.Data());

    const CapturedLog log;
    Game game({.dataFolder = mounted.Data()});
    // For each arrival at the main menu: the seconds since the start, and whether the notice showed soon after.
    std::vector<std::pair<float, bool>> arrivals;
    float seconds = 0;
    float secondsInMenu = -1;
    game.driver.aroundFrame = [&](const drive::Driver::Frame& frame) {
      frame({});
      seconds += drive::Driver::kFrameSeconds;
      const bool isInMenu = Game::Fsm().CurrentStateEvent() == StateEvents::MAINMENU_STATE;
      if (isInMenu && secondsInMenu < 0) arrivals.emplace_back(seconds, false);
      secondsInMenu = isInMenu ? std::max(secondsInMenu, 0.0f) + drive::Driver::kFrameSeconds : -1;
      const std::string& notice = AppController::Instance().toastManager->Message();
      if (isInMenu && secondsInMenu < kNoticeSeconds && notice.starts_with("Progress not saved")) {
        arrivals.back().second = true;
      }
    };
    game.Play(kStageAndBack);

    ASSERT_EQ(arrivals.size(), 2u);
    EXPECT_LT(arrivals[0].first, kStartSeconds);
    for (const auto& [second, isTold] : arrivals) EXPECT_TRUE(isTold) << "at the menu after " << second << " s";
    if (isReturning) {
      EXPECT_EQ(game.driver.backend->ReadAccount().value().login.PlayFabId, playerId);
    }
    EXPECT_EQ(DigestsOf(mounted.Data()), before);
    EXPECT_THAT(log.text, testing::Not(HasSubstr("cannot remove"))) << "of a file that is not there";
  }
}

/// A key that opens none of the saved files is what is wrong, not the files: the game names where the key came from
/// and leaves before it changes anything. With the key back, the player is as they were.
TEST(DataFolder, AKeyThatOpensNoneOfTheSavedFilesStopsTheStartAndTheyStayAsTheyAre) {
  const TemporaryFolder folder;
  const Path data = folder.path() / "data";
  PlayAStage(data);
  const Path keyFile = data / "content-key";
  const std::string playersKey = *ReadFile(keyFile);
  const std::string otherKey(32, 'o');
  const Path settings = folder.path() / "settings.json";
  ASSERT_TRUE(WriteFile(settings, fmt::format(R"({{"contentKey": "{}"}})", otherKey)));
  const Path noSettings = folder.path() / "none.json";
  ASSERT_TRUE(WriteFile(noSettings, "{}"));
  // It is there as soon as the game has run once from the desktop.
  ASSERT_TRUE(WriteFile(data / DataFolderLock::kFileName, ""));

  struct Case {
    std::string environment;
    Path settingsFile;
    std::optional<std::string> keyFileHolds;
    std::string reason;
  };
  const std::string opensNone = "opens none of the ";
  const Case cases[] = {
      {"ORBITRA_CONTENT_KEY=" + otherKey, noSettings, playersKey, "the key in ORBITRA_CONTENT_KEY " + opensNone},
      {"", settings, playersKey, R"(the key of the setting "contentKey" )" + opensNone},
      {"", noSettings, otherKey, fmt::format("the key in {} {}", keyFile.string(), opensNone)},
      {"", noSettings, "short\n",
       keyFile.string() + " is damaged (the key must be 32 characters long, not 5), and the "},
      {"", noSettings, std::nullopt, keyFile.string() + " is missing, and the "},
  };
  for (const auto& [environment, settingsFile, keyFileHolds, reason] : cases) {
    SCOPED_TRACE(reason);
    ASSERT_TRUE(keyFileHolds ? WriteFile(keyFile, *keyFileHolds) : RemoveFile(keyFile));
    const std::map<Path, std::string> before = DigestsOf(data);
    ChildProcess game({"-u", "ORBITRA_CONTENT_KEY", environment.empty() ? "KEPT=1" : environment,
                       "DISPLAY=", "XDG_CONFIG_HOME=" + folder.path().string(), BuiltProgram("orbitra").string(),
                       "--data-dir", data.string(), "--settings", settingsFile.string()},
                      ChildProcess::Stream::Errors);
    const std::string line = game.ReadLine();
    EXPECT_THAT(line, HasSubstr("orbitra: " + reason));
    EXPECT_THAT(line, HasSubstr(fmt::format("saved files in {}, which are kept as they are", data.string())));
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    EXPECT_EQ(DigestsOf(data), before);
  }

  ASSERT_TRUE(WriteFile(keyFile, playersKey));
  const std::map<Path, std::string> before = DigestsOf(data);
  Game withAnotherKey({.dataFolder = data, .settings = {.contentKey = otherKey}});
  EXPECT_THAT([&] { withAnotherKey.driver.Start(); },
              testing::ThrowsMessage<std::runtime_error>(HasSubstr(R"(the key of the setting "contentKey" )")));
  EXPECT_EQ(DigestsOf(data), before);

  const CapturedLog log;
  PlayAStage(data);
  EXPECT_THAT(log.text, testing::Not(HasSubstr("File is corrupt.")));
}

/// The first copy holds the folder; the second says which folder, and leaves before it opens a window.
TEST(DataFolder, ASecondCopyOfTheGameOnItSaysSoAndLeaves) {
  const TemporaryFolder folder;
  Result<DataFolderLock> first = DataFolderLock::Take(folder.path());
  ASSERT_TRUE(first) << first.Error();
  EXPECT_FALSE(DataFolderLock::Take(folder.path()));
  EXPECT_FALSE(first->WasPoked());

  ChildProcess second({"DISPLAY=", BuiltProgram("orbitra").string(), "--data-dir", folder.path().string()},
                      ChildProcess::Stream::Errors);
  EXPECT_EQ(second.ReadLine(), fmt::format("orbitra: another copy of the game is using {}", folder.path().string()));
  EXPECT_EQ(second.Wait(), 1);
  EXPECT_TRUE(first->WasPoked()) << "the first copy would not come to the front";
  EXPECT_FALSE(first->WasPoked());
}

/// A lock file that is there but cannot be opened may be held all the same, so it keeps a second copy out too.
TEST(DataFolder, ALockFileThatCannotBeOpenedKeepsACopyOut) {
  const TemporaryFolder folder;
  const Path file = folder.path() / DataFolderLock::kFileName;
  ASSERT_TRUE(WriteFile(file, ""));
  const UnreadableFiles unreadable({file});
  const Result<DataFolderLock> lock = DataFolderLock::Take(folder.path());
  ASSERT_FALSE(lock);
  EXPECT_EQ(lock.Error(), fmt::format("cannot lock {}: Permission denied", file.string()));
}

/// What a command prints, without its last line break.
std::string OutputOf(const std::string& command) {
  std::string output;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    for (int letter = 0; (letter = std::fgetc(pipe)) != EOF;) output += static_cast<char>(letter);
    pclose(pipe);
  }
  if (output.ends_with('\n')) output.pop_back();
  return output;
}

bool Becomes(const std::function<bool()>& isDone) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!isDone() && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return isDone();
}

/// Started from the desktop, where nobody reads a line of text: the second copy says why in a box of its own, and once
/// the player has closed it the first copy's window comes to the front, even from the task bar.
TEST(DataFolder, ASecondCopyStartedFromTheDesktopSaysSoInABoxAndBringsTheFirstBack) {
  // Not ended by the last client to leave: each look through xdotool is one.
  const ChildProcess server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24"});
  const std::string display = "DISPLAY=:" + server.ReadLine();
  ASSERT_NE(display, "DISPLAY=:") << "Xvfb did not start";
  setenv("DISPLAY", display.substr(display.find(':')).c_str(), true);
  // The game must not come up before the window manager manages windows, which gives a new window the focus. It runs
  // what it is given to start with once it does.
  const ChildProcess windowManager({display, "openbox", "--startup", "echo ready"});
  for (std::string line = "-"; line != "ready";) {
    line = windowManager.ReadLine();
    ASSERT_FALSE(line.empty()) << "the window manager did not start";
  }
  const TemporaryFolder folder;
  const auto game = [&](ChildProcess::Stream heard) {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{display, "SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + folder.path().string(),
                                 BuiltProgram("orbitra"), "--data-dir", folder.path() / "data", "--size", "270x480"},
        heard);
  };
  const auto active = [] { return OutputOf("xdotool getactivewindow 2>/dev/null"); };

  const auto first = game(ChildProcess::Stream::Output);
  std::string window;
  ASSERT_TRUE(Becomes([&] { return !(window = OutputOf("xdotool search --name '^Orbitra$'")).empty(); }));
  ASSERT_TRUE(Becomes([&] { return active() == window; }));
  ASSERT_EQ(std::system(("xdotool windowminimize --sync " + window).c_str()), 0);

  const auto second = game(ChildProcess::Stream::Errors);
  EXPECT_THAT(second->ReadLine(), HasSubstr("another copy of the game is using"));
  ASSERT_TRUE(Becomes([&] { return !active().empty() && active() != window; })) << "no message box came up";
  ASSERT_EQ(std::system("xdotool key Return"), 0);
  EXPECT_EQ(second->Wait(), 1);
  EXPECT_TRUE(Becomes([&] { return active() == window; })) << "the first copy stayed in the task bar";
}

}  // namespace
}  // namespace orbitra
