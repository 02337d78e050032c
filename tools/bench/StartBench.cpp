#include <fmt/core.h>

#include <poll.h>

#include <csignal>
#include <cstdio>
#include <memory>
#include <sstream>

#include "bench/Bench.h"
#include "bench/Workers.h"
#include "drive/Script.h"

namespace orbitra::bench {
namespace {

constexpr double kFirstFrameMilliseconds = 250;
constexpr double kMenuMilliseconds = 1000;
/// Far enough on that the map has much to show.
constexpr int kReturningPlayersLevel = 12;
/// A game that says nothing for so long is taken to hang.
constexpr int kPatienceMilliseconds = 30'000;

struct StartTimes {
  double firstFrame = 0;
  double menu = 0;
};

/// Starts the real program and times the lines with which its log tells that a scene has been drawn.
Result<StartTimes> TimeStart(const Path& folder) {
  const Path program = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "orbitra";
  const std::string command = fmt::format("echo $$; exec '{0}' --data-dir '{1}' --settings '{1}/settings.json' 2>&1",
                                          program.string(), folder.string());
  const Stopwatch stopwatch;
  const std::unique_ptr<FILE, int (*)(FILE*)> log(popen(command.c_str(), "r"), pclose);
  char line[1024] = "";
  if (!log || std::fgets(line, sizeof line, log.get()) == nullptr) return Failure{"cannot start " + program.string()};
  const pid_t game = std::stoi(line);
  // Unbuffered, so that whatever has come is seen by `poll` and not held back in the stream.
  std::setvbuf(log.get(), nullptr, _IONBF, 0);

  StartTimes times;
  pollfd output{.fd = fileno(log.get()), .events = POLLIN};
  while (poll(&output, 1, kPatienceMilliseconds) > 0 && std::fgets(line, sizeof line, log.get()) != nullptr) {
    const std::string_view text = line;
    if (text.ends_with("Start is on screen\n")) times.firstFrame = stopwatch.Milliseconds();
    if (!text.ends_with("Menu is on screen\n")) continue;
    times.menu = stopwatch.Milliseconds();
    kill(game, SIGKILL);
    if (times.firstFrame == 0) return Failure{"the game showed its menu, but never said that it had drawn a frame"};
    return times;
  }
  kill(game, SIGKILL);
  return Failure{fmt::format("the game ended, or fell silent, before its menu; its last line: {}", line)};
}

}  // namespace

Status MeasureStart(const BenchOptions& options) {
  const TemporaryFolder folder;
  // The player's first visit, in a process of its own, leaves the files that every start finds.
  const bool isReturning = RunAlone([&] {
    drive::Driver driver({.dataFolder = folder.path()});
    std::ostringstream ignored;
    const Status played =
        drive::Script(driver, ignored).Run(fmt::format("account level={}\nto menu", kReturningPlayersLevel));
    if (!played) fmt::print(stderr, "{}\n", played.Error());
    return static_cast<bool>(played);
  });
  if (!isReturning) return Failure{"cannot make a returning player"};
  if (Status written = WriteFile(folder.path() / "settings.json", R"({"debug": true})"); !written) return written;

  std::vector<double> firstFrames;
  std::vector<double> menus;
  for (int run = 0; run < options.runs; ++run) {
    const Result<StartTimes> times = TimeStart(folder.path());
    if (!times) return Failure{times.Error()};
    firstFrames.push_back(times->firstFrame);
    menus.push_back(times->menu);
  }
  PrintFigure("First frame after the start", Median(firstFrames), "ms", Target::AtMost(kFirstFrameMilliseconds));
  PrintFigure("A returning player's menu after the start", Median(menus), "ms", Target::AtMost(kMenuMilliseconds));
  return kOk;
}

}  // namespace orbitra::bench
