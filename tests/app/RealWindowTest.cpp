#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>
#include <sstream>

#include "app/App.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "drive/Script.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"
#include "platform/ui/Interface.h"
#include "play/levels/InGameHandler.h"
#include "play/levels/PlayBase.h"
#include "play/levels/ScoreHandler.h"
#include "support/ChildProcess.h"

namespace orbitra {
namespace {

/// A screen of its own for the game's window.
class Screen {
 public:
  explicit Screen(Vec2 size)
      : server_({"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", size.x, size.y)}) {
    setenv("DISPLAY", (":" + server_.ReadLine()).c_str(), true);
    unsetenv("SDL_VIDEODRIVER");
  }

 private:
  ChildProcess server_;
};

/// The game with the desktop's own services, in a window, under a mouse that another program moves.
struct WindowedGame {
  static constexpr int kWidth = 270;
  static constexpr int kHeight = 480;

  explicit WindowedGame(const Path& dataFolder) : app_({}, {.dataFolder = dataFolder}, 1) {}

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
    return std::system(fmt::format("xdotool mousemove {:.0f} {:.0f} {}", at.x, kHeight - at.y, actions).c_str()) == 0;
  }
  static std::optional<Vec2> PlaceOf(std::string_view button) {
    for (const Interface::Control& control : Interface::Get().Controls()) {
      if (control.path.ends_with(button) && control.CanBeTapped()) return control.center;
    }
    return std::nullopt;
  }
  bool Tap(std::string_view button) {
    if (!RunUntil([&] { return PlaceOf(button).has_value(); })) return false;
    return Mouse(*PlaceOf(button), "click 1");
  }

  const Result<Window>& Opened() const { return window_; }
  Engine& GetEngine() { return app_.GetEngine(); }

 private:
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
  ASSERT_TRUE(game.Mouse(game.GetEngine().screenSize / 2.0f, "mousedown 1"));
  EXPECT_TRUE(game.RunUntil([] { return AppController::Instance().scoreHandler->currentScore > 0; }));
}

TEST(RealWindow, EveryTapFiresOneBallThoughItsPressAndReleaseComeTogether) {
  constexpr int kTaps = 3;
  const TemporaryFolder folder;
  {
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
  game.RunUntil([&] { return base.RemainingTiles() <= tiles - kTaps; }, std::chrono::seconds(5));
  // A held finger would have fired again by now.
  game.RunFor(std::chrono::milliseconds(1000));
  EXPECT_EQ(base.RemainingTiles(), tiles - kTaps);
}

}  // namespace
}  // namespace orbitra
