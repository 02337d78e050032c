#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// Xlib names a type of its own so.
#undef Status
#include <fmt/core.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "bench/Bench.h"
#include "platform/storage/Files.h"

namespace orbitra::bench {
namespace {

using namespace std::chrono_literals;

/// How long a program may take to show anything before it is taken to hang.
constexpr auto kPatience = 30s;
/// The start's peak memory is read this long after the first frame: long enough for each program to finish loading
/// what its first page needs (on software GL a peer's title screen takes a few seconds).
constexpr auto kSettle = 5s;
/// How often the window is looked at while the program starts.
constexpr auto kLookEvery = 1ms;
/// A frame is lit when at least this share of its pixels is not black.
constexpr double kLitShare = 0.1;
/// Channels summing to no more than this are black.
constexpr int kBlackest = 24;
/// Pixels looked at across and down the window.
constexpr int kSamples = 48;

struct Program {
  std::string name;
  /// The command line, given the program's own empty folder.
  std::function<std::vector<std::string>(const Path& home)> command;
};

std::vector<Program> Programs() {
  const Path folder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  return {
      {"Orbitra", [folder](const Path&) { return std::vector<std::string>{(folder / "orbitra").string()}; }},
      {"Extreme Tux Racer", [](const Path&) { return std::vector<std::string>{"/usr/games/etr"}; }},
      {"Neverball", [](const Path&) { return std::vector<std::string>{"/usr/games/neverball"}; }},
  };
}

struct StartFigures {
  double firstFrameMilliseconds = 0;
  double peakMebibytes = 0;
};

/// The X server, to find a program's window by its process and look at what it shows.
class Screen {
 public:
  // Windows come and go while a program starts, so one may be gone by the time it is read: that is no error to stop
  // the measure for.
  Screen() : display_(XOpenDisplay(nullptr), XCloseDisplay) {
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
  }

  bool IsOpen() const { return display_ != nullptr; }

  /// Whether a window of that process shows a lit frame.
  bool ShowsLitFrame(pid_t process) {
    std::vector<Window> windows;
    FindWindows(DefaultRootWindow(display_.get()), process, windows);
    return std::ranges::any_of(windows, [&](Window window) { return IsLit(window); });
  }

 private:
  std::optional<pid_t> ProcessOf(Window window) {
    const Atom property = XInternAtom(display_.get(), "_NET_WM_PID", True);
    if (property == None) return std::nullopt;
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display_.get(), window, property, 0, 1, False, XA_CARDINAL, &type, &format, &count, &after,
                           &data) != Success ||
        data == nullptr) {
      return std::nullopt;
    }
    std::optional<pid_t> process;
    if (count == 1 && format == 32) process = static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data));
    XFree(data);
    return process;
  }

  /// A window manager puts a program's window inside a frame of its own, so the search goes down the tree.
  void FindWindows(Window parent, pid_t process, std::vector<Window>& found) {
    Window root = 0;
    Window parentOfParent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    if (XQueryTree(display_.get(), parent, &root, &parentOfParent, &children, &count) == 0) return;
    for (unsigned index = 0; index < count; ++index) {
      if (ProcessOf(children[index]) == process) found.push_back(children[index]);
      FindWindows(children[index], process, found);
    }
    if (children != nullptr) XFree(children);
  }

  /// Only the rows that are sampled are fetched: a whole window is megabytes, and copying it every look kept the X
  /// server, which every starting program waits on, busy for most of each millisecond.
  bool IsLit(Window window) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_.get(), window, &attributes) == 0 || attributes.map_state != IsViewable) {
      return false;
    }
    int lit = 0;
    for (int row = 0; row < kSamples; ++row) {
      const int y = (2 * row + 1) * attributes.height / (2 * kSamples);
      XImage* image = XGetImage(display_.get(), window, 0, y, attributes.width, 1, AllPlanes, ZPixmap);
      if (image == nullptr) return false;
      for (int column = 0; column < kSamples; ++column) {
        const unsigned long pixel = XGetPixel(image, (2 * column + 1) * attributes.width / (2 * kSamples), 0);
        const int sum = static_cast<int>((pixel >> 16 & 0xff) + (pixel >> 8 & 0xff) + (pixel & 0xff));
        if (sum > kBlackest) ++lit;
      }
      XDestroyImage(image);
    }
    return lit >= kLitShare * kSamples * kSamples;
  }

  std::unique_ptr<Display, int (*)(Display*)> display_;
};

/// None once the process has ended, when the system keeps no figure for it.
std::optional<double> PeakMebibytes(pid_t process) {
  std::ifstream status(fmt::format("/proc/{}/status", process));
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with("VmHWM:")) return std::strtod(line.c_str() + 6, nullptr) / 1024;
  }
  return std::nullopt;
}

/// Starts the program with a home, settings and data folder of its own, all empty, and a sound device that plays into
/// nothing, for SDL and for OpenAL alike: with no device at all, a game that speaks OpenAL logs an error for every
/// sound it makes, and now and then crashes.
pid_t Start(const Program& program, const Path& home) {
  const std::vector<std::string> command = program.command(home);
  // Else the child would print what the parent has not printed yet.
  std::fflush(stdout);
  const pid_t child = fork();
  if (child != 0) return child;
  for (const char* name : {"config", "data", "cache"}) std::filesystem::create_directories(home / name);
  setenv("HOME", home.c_str(), 1);
  setenv("XDG_CONFIG_HOME", (home / "config").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  setenv("ALSOFT_DRIVERS", "null", 1);
  freopen("/dev/null", "w", stdout);
  freopen("/dev/null", "w", stderr);
  std::vector<char*> arguments;
  for (const std::string& argument : command) arguments.push_back(const_cast<char*>(argument.c_str()));
  arguments.push_back(nullptr);
  execv(arguments.front(), arguments.data());
  _exit(127);
}

Result<StartFigures> MeasureOnce(Screen& screen, const Program& program) {
  const TemporaryFolder home;
  const Stopwatch stopwatch;
  const pid_t process = Start(program, home.path());
  const auto stop = [process] {
    kill(process, SIGKILL);
    waitpid(process, nullptr, 0);
  };
  StartFigures figures;
  while (!screen.ShowsLitFrame(process)) {
    if (waitpid(process, nullptr, WNOHANG) == process)
      return Failure{program.name + " ended before it showed anything"};
    if (stopwatch.Milliseconds() > std::chrono::duration<double, std::milli>(kPatience).count()) {
      stop();
      return Failure{program.name + " showed nothing for " + Number(kPatience.count()) + " s"};
    }
    std::this_thread::sleep_for(kLookEvery);
  }
  figures.firstFrameMilliseconds = stopwatch.Milliseconds();
  std::this_thread::sleep_for(kSettle);
  const std::optional<double> peak = PeakMebibytes(process);
  stop();
  // A program that has ended has no memory to read, which is no figure of 0.
  if (!peak) return Failure{program.name + " ended before its memory was read"};
  figures.peakMebibytes = *peak;
  return figures;
}

}  // namespace

Status MeasurePeers(const BenchOptions& options) {
  Screen screen;
  if (!screen.IsOpen()) return Failure{"there is no display to start the games on"};
  const std::vector<Program> programs = Programs();
  for (const Program& program : programs) {
    const std::string file = program.command(Path{}).front();
    if (access(file.c_str(), X_OK) != 0) return Failure{fmt::format("{} is not installed ({})", program.name, file)};
  }

  // The programs take turns, so that whatever else the machine does weighs on each alike.
  std::vector<std::vector<double>> firstFrames(programs.size());
  std::vector<std::vector<double>> peaks(programs.size());
  for (int run = 0; run < options.runs; ++run) {
    for (std::size_t index = 0; index < programs.size(); ++index) {
      const Result<StartFigures> figures = MeasureOnce(screen, programs[index]);
      if (!figures) return Failure{figures.Error()};
      firstFrames[index].push_back(figures->firstFrameMilliseconds);
      peaks[index].push_back(figures->peakMebibytes);
    }
  }

  // Orbitra is first; the best of the peers' figures is its target.
  const auto print = [&](const std::vector<std::vector<double>>& values, std::string_view what, std::string_view unit) {
    double best = std::numeric_limits<double>::infinity();
    for (std::size_t index = 1; index < values.size(); ++index) best = std::min(best, Median(values[index]));
    for (std::size_t index = 1; index < values.size(); ++index) {
      fmt::print("{:<62}{:>8} {}\n", fmt::format("{}: {}", programs[index].name, what), Number(Median(values[index])),
                 unit);
    }
    const double ours = Median(values.front());
    PrintFigure(fmt::format("{}: {}, x{} of the best peer", programs.front().name, what, Number(ours / best)), ours,
                unit, Target::AtMost(best));
  };
  print(firstFrames, "first lit frame", "ms");
  print(peaks, fmt::format("peak memory {} s after it", kSettle.count()), "MiB");
  return kOk;
}

}  // namespace orbitra::bench
