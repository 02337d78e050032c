#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include "bench/Bench.h"
#include "bench/Workers.h"
#include "core/states/CGameFSM.h"
#include "drive/Script.h"
#include "platform/desktop/Window.h"
#include "platform/render/Camera.h"

namespace orbitra::bench {
namespace {

constexpr Vec2 kSize{540, 960};
/// On the tour of the levels only one frame of so many is drawn, besides the first of each scene.
constexpr int kSampleEvery = 60;
/// Memory may grow while the first levels bring in what every level needs; after that it must not.
constexpr int kSettledLevel = 5;
/// The tour plays at least so many levels, the first ones again when there are fewer, with a new player each time.
constexpr int kToured = 50;

/// Drawing every frame of a whole stage in software would take minutes; these many show its slow frames well enough.
constexpr int kTimedFrames = 10 * Engine::kDefaultFrameRate;
constexpr double kSlowFrameShare = 0.95;
constexpr double kMostFrameMilliseconds = 12;
constexpr double kMostDrawCalls = 150;
constexpr double kMostRulesMilliseconds = 0.1;
constexpr double kMostSceneLoadMilliseconds = 100;
constexpr double kMostMemoryMebibytes = 40;
constexpr double kKibibytesInMebibyte = 1024;
constexpr float kMinimisedSeconds = 1;
constexpr int kMinimiseAttempts = 100;
constexpr auto kMinimisePatience = std::chrono::milliseconds(10);

/// A line of /proc/self/status, in MiB.
double Memory(std::string_view key) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(key)) return std::stod(line.substr(key.size())) / kKibibytesInMebibyte;
  }
  return 0;
}

Window OpenWindow() {
  Result<Window> window = Window::Open("Orbitra", kSize);
  if (!window) throw std::runtime_error(window.Error());
  return std::move(*window);
}

/// The game in a real window, with every frame timed. The window stays while players come and go.
class TimedGame {
 public:
  explicit TimedGame(int drawEvery) : drawEvery_(drawEvery) { NewPlayer(); }

  /// A new player on a fresh data folder.
  void NewPlayer() {
    script_.reset();
    driver_.reset();
    driver_ = std::make_unique<drive::Driver>(drive::DriverOptions{.screenSize = kSize});
    driver_->aroundFrame = [this](const drive::Driver::Frame& frame) { Time(frame); };
    script_ = std::make_unique<drive::Script>(*driver_, ignored_);
  }

  void Play(const std::string& lines) {
    if (const Status played = script_->Run(lines); !played) throw std::runtime_error(played.Error());
  }

  /// Asks for the window to be minimised, as a player would, and waits until it is.
  bool Minimise() {
    SDL_MinimizeWindow(SDL_GL_GetCurrentWindow());
    for (int attempt = 0; attempt < kMinimiseAttempts; ++attempt) {
      window_.DeliverEvents();
      if ((SDL_GetWindowFlags(SDL_GL_GetCurrentWindow()) & SDL_WINDOW_MINIMIZED) != 0) return true;
      std::this_thread::sleep_for(kMinimisePatience);
    }
    return false;
  }

  std::vector<double> drawnFrames;
  /// The processor time of the same frames.
  std::vector<double> drawnFramesWork;
  std::vector<double> sceneLoads;
  double undrawnMilliseconds = 0;
  long undrawnFrames = 0;
  int mostDrawCalls = 0;
  long drawCalls = 0;

 private:
  void Time(const drive::Driver::Frame& frame) {
    const bool isFirstOfScene = std::exchange(isLoading_, false);
    const bool isDrawn = isFirstOfScene || (Engine::Get().FrameNumber() % drawEvery_ == 0 && !IsTimedEnough());
    const Ref<Object> scene = Engine::Get().ActiveScene();
    const Stopwatch stopwatch;
    const CpuStopwatch work;
    frame([&] {
      if (isDrawn) window_.Draw();
    });
    const double milliseconds = stopwatch.Milliseconds();
    if (isDrawn) drawCalls += window_.DrawCalls();

    // A load lasts from the frame that builds the scene until the scene has been drawn.
    if (isFirstOfScene) {
      sceneLoads.back() += milliseconds;
    } else if (scene != &Engine::Get().ActiveScene()) {
      sceneLoads.push_back(milliseconds);
      isLoading_ = true;
    } else if (isDrawn) {
      drawnFrames.push_back(milliseconds);
      drawnFramesWork.push_back(work.Milliseconds());
      mostDrawCalls = std::max(mostDrawCalls, window_.DrawCalls());
    } else {
      undrawnMilliseconds += milliseconds;
      ++undrawnFrames;
    }
  }

  /// A game that draws every frame has timed enough of them after `kTimedFrames`.
  bool IsTimedEnough() const { return drawEvery_ == 1 && std::ssize(drawnFrames) >= kTimedFrames; }

  const int drawEvery_;
  Window window_ = OpenWindow();
  bool isLoading_ = false;
  std::ostringstream ignored_;
  std::unique_ptr<drive::Driver> driver_;
  std::unique_ptr<drive::Script> script_;
};

int LevelCount() { return static_cast<int>(std::ssize(CGameFSM::Instance().m_AllLevelData.AllLevel)); }

/// What a perfect player's tour of the levels showed. It is passed between processes, so it holds only plain values.
struct Tour {
  bool isDone = false;
  int levels = 0;
  int heaviestLevel = 0;
  int mostDrawCalls = 0;
  double rulesMilliseconds = 0;
  double sceneLoad = 0;
  double slowSceneLoad = 0;
  int sceneLoads = 0;
  double peakMemory = 0;
  double growth = 0;
};

Tour PlayEveryLevel() {
  TimedGame game(kSampleEvery);
  Tour tour;
  double heaviest = 0;
  double settledMemory = 0;
  for (int played = 0; played < std::max(kToured, tour.levels);) {
    game.Play("to menu");
    tour.levels = LevelCount();
    for (int level = 1; level <= tour.levels && played < std::max(kToured, tour.levels); ++level, ++played) {
      game.Play("tap BtnPlay\nuntil page UIGame");
      game.drawnFramesWork.clear();
      game.Play("play level");
      // By the work of its frames: their time on the wall would follow whatever else the machine is doing.
      if (const double weight = Median(game.drawnFramesWork); played < tour.levels && weight > heaviest) {
        heaviest = weight;
        tour.heaviestLevel = level;
      }
      game.Play("to menu");
      if (played + 1 == kSettledLevel) settledMemory = Memory("VmRSS:");
    }
    game.NewPlayer();
  }
  tour.isDone = true;
  tour.mostDrawCalls = game.mostDrawCalls;
  tour.rulesMilliseconds = game.undrawnMilliseconds / static_cast<double>(game.undrawnFrames);
  tour.sceneLoad = Median(game.sceneLoads);
  tour.slowSceneLoad = Percentile(game.sceneLoads, kSlowFrameShare);
  tour.sceneLoads = static_cast<int>(game.sceneLoads.size());
  tour.peakMemory = Memory("VmHWM:");
  tour.growth = Memory("VmRSS:") - settledMemory;
  return tour;
}

/// Nothing but the sky, through the same multisampled pass.
double MemoryOfEmptyWindow() {
  Window window = OpenWindow();
  Engine engine;
  engine.screenSize = kSize;
  engine.StartScene().AddChild("Camera").Add<Camera>();
  for (int frame = 0; frame < Engine::kDefaultFrameRate; ++frame) window.Draw();
  return Memory("VmHWM:");
}

/// The slow frames of `action`, with every frame drawn up to `kTimedFrames`; 0 when the game could not be played.
double SlowFrame(const std::string& approach, const std::string& action) {
  TimedGame game(1);
  game.Play(approach);
  game.drawnFrames.clear();
  game.Play(action);
  return Percentile(game.drawnFrames, kSlowFrameShare);
}

struct Minimised {
  bool isMinimised = false;
  long drawCalls = 0;
};

/// A second of the map while the window is minimised.
Minimised WatchMinimised() {
  TimedGame game(1);
  game.Play("to menu");
  if (!game.Minimise()) return {};
  game.drawCalls = 0;
  game.Play(fmt::format("wait {}", kMinimisedSeconds));
  return {.isMinimised = true, .drawCalls = game.drawCalls};
}

}  // namespace

Status MeasureFrames(const BenchOptions& options) {
  const Tour tour = RunAlone(PlayEveryLevel);
  if (!tour.isDone) return Failure{"the tour of the levels broke off"};
  const double emptyWindow = RunAlone(MemoryOfEmptyWindow);
  const Minimised minimised = RunAlone(WatchMinimised);

  const std::string swipes = "wait 1\nswipe down\nwait 1\nswipe down\nwait 1\nswipe up\nwait 1\nswipe up\nwait 1";
  const std::string toLevel =
      fmt::format("account level={}\nto menu\ntap BtnPlay\nuntil page UIGame", tour.heaviestLevel);
  std::vector<double> level;
  std::vector<double> map;
  for (int run = 0; run < options.runs; ++run) {
    level.push_back(RunAlone([&] { return SlowFrame(toLevel, "play stage"); }));
    map.push_back(RunAlone([&] { return SlowFrame("account level=1\nto menu", swipes); }));
  }
  if (std::ranges::count(level, 0.0) + std::ranges::count(map, 0.0) > 0)
    return Failure{"the frames could not be timed"};

  const Target frame = Target::AtMost(kMostFrameMilliseconds);
  PrintFigure(fmt::format("Frame in the heaviest level ({}), 95th percentile", tour.heaviestLevel), Median(level), "ms",
              frame);
  PrintFigure("Frame on the map, 95th percentile", Median(map), "ms", frame);
  PrintFigure(fmt::format("Most draw calls, over {} levels", tour.levels), tour.mostDrawCalls, "",
              Target::AtMost(kMostDrawCalls));
  PrintFigure("Rules and physics without drawing, mean of a frame", tour.rulesMilliseconds, "ms",
              Target::AtMost(kMostRulesMilliseconds));
  const Target load = Target::AtMost(kMostSceneLoadMilliseconds);
  PrintFigure(fmt::format("Scene load, median of {}", tour.sceneLoads), tour.sceneLoad, "ms", load);
  PrintFigure("Scene load, 95th percentile", tour.slowSceneLoad, "ms", load);
  PrintFigure("Peak memory above an empty window", tour.peakMemory - emptyWindow, "MiB",
              Target::AtMost(kMostMemoryMebibytes));
  PrintFigure(fmt::format("Memory growth from the {}th level played to the {}th", kSettledLevel,
                          std::max(kToured, tour.levels)),
              tour.growth, "MiB", Target::AtMost(0));
  if (!minimised.isMinimised) return Failure{"the window could not be minimised: is a window manager running?"};
  PrintFigure("Draw calls in a second minimised", static_cast<double>(minimised.drawCalls), "", Target::AtMost(0));
  return kOk;
}

}  // namespace orbitra::bench
