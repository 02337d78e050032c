/*
 * These tests open the game's window on a virtual X display and check how it is sized and how it
 * answers a mouse. A test first brings up a display, which points the process's DISPLAY at itself,
 * then opens a window there, so that order matters. The input tests run the app frame by frame
 * until a condition holds or time runs out, and send clicks through xdotool. The sizing tests read
 * the window's geometry back through SDL, or through xdotool for the game as a separate process,
 * and compare it with the screen's. Some also capture the log, to see that a changed size is
 * reported.
 */
#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <thread>

#include "app/App.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "drive/Script.h"
#include "platform/base/Log.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Interface.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/PlayBase.h"
#include "play/levels/ScoreHandler.h"
#include "support/ChildProcess.h"

namespace orbitra {
namespace {

/// A screen of its own for the game's window, with a window manager to frame it when asked for.
class Screen {
 public:
  enum class Frames { No, Yes };

  // Xvfb picks a free display number itself and, through -displayfd 1, prints it once it accepts
  // connections. Reading that line is therefore also the wait for the server. DISPLAY is set for
  // the whole process, so SDL, the window manager and xdotool all inherit it, and a window must be
  // opened after this.
  explicit Screen(Vec2 size, Frames frames = Frames::No)
      : server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)}) {
    setenv("DISPLAY", (":" + server_.ReadLine()).c_str(), true);
    // An inherited driver such as dummy would keep SDL from opening a window on this display.
    unsetenv("SDL_VIDEODRIVER");
    if (frames == Frames::No) return;
    // It runs what it is given to start with once it manages windows, and tells of its own settings before that.
    windowManager_ = std::make_unique<ChildProcess>(std::vector<std::string>{"openbox", "--startup", "echo ready"});
    std::string line;
    // An empty line ends the wait as well, and leaves the screen unframed for the test to assert
    // on.
    do {
      line = windowManager_->ReadLine();
    } while (!line.empty() && line != "ready");
    isFramed_ = line == "ready";
  }

  bool IsFramed() const { return isFramed_; }

 private:
  // Declared before the window manager, so that the server is stopped after its client.
  ChildProcess server_;
  std::unique_ptr<ChildProcess> windowManager_;
  bool isFramed_ = false;
};

/// What the game logs while this lives.
struct LogLines {
  LogLines() {
    Log::SetEnabled(true);
    Log::Redirect([this](Log::Level, std::string_view line) { lines.emplace_back(line); });
  }
  // The log's sink holds this object's address, so a copy would leave the sink filling the first
  // one.
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;
  ~LogLines() { Log::Redirect({}); }

  std::vector<std::string> lines;
};

/// Where the window is, as the desktop has it, frame and all.
struct Placement {
  // The top left of the content, with y growing downwards; the frame lies outside it, so the title
  // bar starts at corner.y minus borders.top.
  Vec2 corner;
  Vec2 size;
  WindowBorders borders;
  Vec2 drawable;
};

// Asks about the window whose GL context is current on this thread, so one must be open. The
// borders read zero until a window manager has framed it.
Placement PlacementOfTheWindow() {
  SDL_Window* window = SDL_GL_GetCurrentWindow();
  int x = 0, y = 0, width = 0, height = 0, top = 0, left = 0, bottom = 0, right = 0, pixelWidth = 0, pixelHeight = 0;
  SDL_GetWindowPosition(window, &x, &y);
  SDL_GetWindowSize(window, &width, &height);
  SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  SDL_GL_GetDrawableSize(window, &pixelWidth, &pixelHeight);
  return {Vec2(x, y), Vec2(width, height),
          WindowBorders{static_cast<float>(top), static_cast<float>(left), static_cast<float>(bottom),
                        static_cast<float>(right)},
          Vec2(pixelWidth, pixelHeight)};
}

/// Hands the window the desktop's events until the desktop has framed it, and a moment longer for it to settle. After
/// each delivery the engine must have the window's size: a frame drawn at a size that the window has left is drawn,
/// and its pictures rasterised, for nothing.
Placement SettledPlacementOf(Window& window) {
  constexpr int kSettlingRounds = 20;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  // Only rounds that see a title bar count, so the window gets at least 20 waits of 10 ms after
  // framing. A window that stays unframed runs to the deadline and comes back with a zero top
  // border, which the callers assert on.
  for (int round = 0; round < kSettlingRounds && std::chrono::steady_clock::now() < deadline;) {
    window.DeliverEvents();
    const Vec2 drawable = PlacementOfTheWindow().drawable;
    if (Engine::Get().screenSize != drawable) {
      ADD_FAILURE() << fmt::format("the engine would draw at {}x{} in a window of {}x{}", Engine::Get().screenSize.x,
                                   Engine::Get().screenSize.y, drawable.x, drawable.y);
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    if (PlacementOfTheWindow().borders.top > 0) ++round;
  }
  return PlacementOfTheWindow();
}

/// The game with the desktop's own services, in a window, under a mouse that another program moves.
struct WindowedGame {
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  explicit WindowedGame(const Path& dataFolder) : app_({}, {.dataFolder = dataFolder}, 1) {}

  // Runs at least one frame before asking, and asks once more after the loop, so the condition
  // must bear being evaluated repeatedly. The window is dereferenced here, so a test has to check
  // Opened() first.
  bool RunUntil(const std::function<bool()>& isDone, std::chrono::seconds patience = std::chrono::minutes(2)) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    do {
      window_->DeliverEvents();
      app_.RunFrame(pacer_.WaitForFrame(app_.GetEngine().targetFrameRate), [&] { window_->Draw(); });
    } while (!isDone() && std::chrono::steady_clock::now() < deadline);
    return isDone();
  }
  void RunFor(std::chrono::milliseconds time) {
    const auto end = std::chrono::steady_clock::now() + time;
    RunUntil([&] { return std::chrono::steady_clock::now() >= end; });
  }

  /// `xdotool` commands after moving the mouse there; a command brings all its events at once.
  static bool Mouse(Vec2 at, const std::string& actions) {
    // The game's y grows upwards and the screen's downwards: y 100 in the game is 380 on a screen
    // 480 high. No other offset is needed, because the window is as large as the screen and has no
    // frame.
    return std::system(fmt::format("xdotool mousemove {:.0f} {:.0f} {}", at.x, kHeight - at.y, actions).c_str()) == 0;
  }
  // Matches the end of the path, so the slash in "/Guest" keeps a control whose name merely ends
  // in Guest from matching.
  static std::optional<Vec2> PlaceOf(std::string_view button) {
    for (const Interface::Control& control : Interface::Get().Controls()) {
      if (control.path.ends_with(button) && control.CanBeTapped()) return control.center;
    }
    return std::nullopt;
  }
  bool Tap(std::string_view button) {
    // The place is looked up again for the click; no frame runs in between, so it is still there.
    // The game sees the click only when a later run delivers events.
    if (!RunUntil([&] { return PlaceOf(button).has_value(); })) return false;
    return Mouse(*PlaceOf(button), "click 1");
  }

  const Result<Window>& Opened() const { return window_; }
  Engine& GetEngine() { return app_.GetEngine(); }

 private:
  // The order of these members matters: the screen sets DISPLAY before the window opens on it, and
  // the app is destroyed before both.
  Screen screen_{{kWidth, kHeight}};
  Result<Window> window_ = Window::Open("Orbitra", {kWidth, kHeight});
  App app_;
  FramePacer pacer_;
};

TEST(RealWindow, ANewPlayerGetsFromTheStartToTheFirstShot) {
  const TemporaryFolder folder;
  WindowedGame game(folder.path());
  ASSERT_TRUE(game.Opened()) << game.Opened().Error();
  for (const char* button : {"/BtnOk", "/Guest", "/BtnPlay"}) ASSERT_TRUE(game.Tap(button)) << button << " never came";
  ASSERT_TRUE(game.RunUntil([] { return GameConstants::isIngame; }));
  // The button is pressed and not released, so the finger stays down while the score is awaited.
  ASSERT_TRUE(game.Mouse(game.GetEngine().screenSize / 2.0f, "mousedown 1"));
  EXPECT_TRUE(game.RunUntil([] { return AppController::Instance().scoreHandler->currentScore > 0; }));
}

TEST(RealWindow, EveryTapFiresOneBallThoughItsPressAndReleaseComeTogether) {
  constexpr int kTaps = 3;
  const TemporaryFolder folder;
  {
    // The scope ends the scripted driver, which prepares an account at level 1, before the
    // windowed game starts on the same folder.
    drive::Driver driver({.dataFolder = folder.path()});
    std::ostringstream output;
    ASSERT_TRUE(drive::Script(driver, output).Run("account level=1"));
  }
  WindowedGame game(folder.path());
  ASSERT_TRUE(game.Opened()) << game.Opened().Error();
  ASSERT_TRUE(game.Tap("/BtnPlay"));
  ASSERT_TRUE(game.RunUntil([] { return GameConstants::isIngame; }));
  const PlayBase& base = *InGameHandler::Get().CurrentBase();
  const int tiles = base.RemainingTiles();
  ASSERT_GT(tiles, kTaps);

  ASSERT_TRUE(game.Mouse(game.GetEngine().screenSize / 2.0f, fmt::format("click --repeat {} --delay 0 1", kTaps)));
  // The result is ignored, because the exact count below decides: too many tiles left means a tap
  // was lost, too few that one fired twice.
  game.RunUntil([&] { return base.RemainingTiles() <= tiles - kTaps; }, std::chrono::seconds(5));
  // A held finger would have fired again by now.
  game.RunFor(std::chrono::milliseconds(1000));
  EXPECT_EQ(base.RemainingTiles(), tiles - kTaps);
}

TEST(RealWindow, TheFirstWindowIsAsLargeAsFitsOnTheScreenFrameAndAll) {
  for (const Vec2& size : {Vec2(1280, 720), Vec2(3840, 2160), Vec2(1080, 1920)}) {
    SCOPED_TRACE(fmt::format("{}x{}", size.x, size.y));
    const Screen screen(size, Screen::Frames::Yes);
    ASSERT_TRUE(screen.IsFramed()) << "the window manager did not start";
    Result<Window> window = Window::Open("Orbitra");
    ASSERT_TRUE(window) << window.Error();
    // SettledPlacementOf reads Engine::Get(), and no App provides an engine here.
    Engine engine;
    const Placement placed = SettledPlacementOf(*window);
    const WindowBorders& frame = placed.borders;
    ASSERT_GT(frame.top, 0) << "the window has no title bar";

    const Vec2 outerCorner = placed.corner - Vec2(frame.left, frame.top);
    const Vec2 outerSize = placed.size + Vec2(frame.left + frame.right, frame.top + frame.bottom);
    EXPECT_GE(outerCorner.x, 0);
    EXPECT_GE(outerCorner.y, 0);
    EXPECT_LE(outerCorner.x + outerSize.x, size.x);
    EXPECT_LE(outerCorner.y + outerSize.y, size.y);
    // The window keeps its shape, so only one side can be expected to fill the screen: on 1280x720
    // the framed height must reach at least 716.4.
    EXPECT_GE(std::max(outerSize.x / size.x, outerSize.y / size.y), 0.995f);
    EXPECT_NEAR(placed.size.x / placed.size.y, 9.0f / 16, 0.005f);

    // Drawn at the screen's own pixels, with the pages across the whole window.
    window->DeliverEvents();
    EXPECT_GE(placed.drawable.x, placed.size.x);
    EXPECT_EQ(engine.screenSize, placed.drawable);
    EXPECT_FLOAT_EQ(Canvas::ToScreen({Canvas::kWidth / 2, 0}).x, engine.screenSize.x);
    EXPECT_GT(Canvas::PixelsPerUnit(), size.y > 2000 ? 1 : 0.3f);
  }
}

TEST(RealWindow, AScreenThatReadsTooSmallGetsAWindowThatFitsAnyScreenAndSaysSo) {
  // Capturing starts before the window opens, since the message comes from opening it.
  const LogLines log;
  const Screen screen({120, 120});
  Result<Window> window = Window::Open("Orbitra");
  ASSERT_TRUE(window) << window.Error();
  EXPECT_EQ(PlacementOfTheWindow().size, Vec2(360, 640));
  EXPECT_THAT(log.lines,
              testing::Contains(testing::AllOf(testing::HasSubstr("120x120"), testing::HasSubstr("360x640"))));
}

TEST(RealWindow, ASizeTooLargeForTheScreenShrinksToFitFrameAndAllKeepingItsShapeAndSaysSo) {
  const Vec2 screenSize(1366, 768);
  const LogLines log;
  const Screen screen(screenSize, Screen::Frames::Yes);
  ASSERT_TRUE(screen.IsFramed()) << "the window manager did not start";
  Result<Window> window = Window::Open("Orbitra", {540, 960});
  ASSERT_TRUE(window) << window.Error();
  Engine engine;
  const Placement placed = SettledPlacementOf(*window);
  const WindowBorders& frame = placed.borders;
  ASSERT_GT(frame.top, 0) << "the window has no title bar";
  EXPECT_GE(placed.corner.y - frame.top, 0) << "the title bar is out of reach";
  EXPECT_LE(placed.corner.y + placed.size.y + frame.bottom, screenSize.y);
  // The lower bound keeps the window from shrinking needlessly: on 768 rows the content must keep
  // at least 691.2, which leaves room for the frame.
  EXPECT_GE(placed.size.y, screenSize.y * 0.9f);
  EXPECT_NEAR(placed.size.x / placed.size.y, 540.0f / 960, 0.005f);
  EXPECT_THAT(log.lines,
              testing::Contains(testing::HasSubstr("A window of 540x960 does not fit on the screen's 1366x768")));
}

TEST(RealWindow, TheSizeOnTheCommandLineWinsOverTheScreen) {
  const Screen screen({1280, 720});
  const TemporaryFolder folder;
  struct Case {
    std::vector<std::string> flags;
    std::string size;
  };
  // Without a flag the window takes the full height of the unframed screen, and 720 * 9 / 16 gives
  // 405.
  for (const auto& [flags, size] : {Case{{}, "405x720"}, Case{{"--size", "360x640"}, "360x640"}}) {
    // The fresh configuration folder keeps settings of whoever runs the test from changing the
    // size.
    std::vector<std::string> command = {"SDL_AUDIODRIVER=dummy", "XDG_CONFIG_HOME=" + folder.path().string(),
                                        BuiltProgram("orbitra"), "--data-dir", folder.path()};
    command.insert(command.end(), flags.begin(), flags.end());
    ChildProcess game(command);
    // With --sync the search waits for the window to appear, and timeout bounds that wait at 60
    // seconds.
    const ChildProcess geometry(
        {"timeout", "60", "xdotool", "search", "--sync", "--name", "^Orbitra$", "getwindowgeometry"});
    // The window's id and its position are printed ahead of the geometry.
    geometry.ReadLine();
    geometry.ReadLine();
    EXPECT_THAT(geometry.ReadLine(), testing::HasSubstr("Geometry: " + size));
    // The game must be gone before the next case, whose search by title could otherwise find this
    // window.
    game.KillNow();
  }
}

}  // namespace
}  // namespace orbitra
