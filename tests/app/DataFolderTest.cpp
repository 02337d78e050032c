#include <fmt/core.h>
#include <sys/mount.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <thread>

#include "app/DataFolderLock.h"
#include "backend/GameFixture.h"
#include "core/services/ToastManager.h"
#include "support/ChildProcess.h"

namespace orbitra {
namespace {

using testing::HasSubstr;

/// A file system of its own, small enough to fill, for as long as this lives.
class SmallMount {
 public:
  static constexpr const char* kSize = "size=4m";

  SmallMount() {
    if (mount("tmpfs", folder_.path().c_str(), "tmpfs", 0, kSize) != 0) reason_ = std::strerror(errno);
  }
  ~SmallMount() {
    if (reason_.empty()) umount2(folder_.path().c_str(), MNT_DETACH);
  }

  /// Empty when it is mounted.
  const std::string& Reason() const { return reason_; }
  Path Data() const { return folder_.path() / "data"; }

  void Fill() const {
    const std::string block(64 * 1024, 'x');
    for (int part = 0; AppendToFile(folder_.path() / "filler", block); ++part) {
    }
  }
  bool MakeReadOnly() const {
    return mount(nullptr, folder_.path().c_str(), nullptr, MS_REMOUNT | MS_RDONLY, kSize) == 0;
  }

 private:
  TemporaryFolder folder_;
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
  const ChildProcess windowManager({display, "openbox"});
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
