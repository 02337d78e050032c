#include <fmt/core.h>
#include <gmock/gmock.h>

#include <chrono>
#include <cstdlib>

#include "app/App.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"
#include "platform/ui/Interface.h"
#include "play/levels/ScoreHandler.h"
#include "support/ChildProcess.h"

namespace orbitra {
namespace {

/// The game with the desktop's own services, in a window, under a mouse that another program moves.
TEST(RealWindow, ANewPlayerGetsFromTheStartToTheFirstShot) {
  constexpr int kWidth = 270;
  constexpr int kHeight = 480;
  const ChildProcess server(
      {"Xvfb", "-displayfd", "1", "-screen", "0", fmt::format("{}x{}x24", kWidth, kHeight), "-terminate"});
  setenv("DISPLAY", (":" + server.ReadLine()).c_str(), true);
  unsetenv("SDL_VIDEODRIVER");
  Result<Window> window = Window::Open("Orbitra", {kWidth, kHeight});
  ASSERT_TRUE(window) << window.Error();

  const TemporaryFolder folder;
  App app({}, {.dataFolder = folder.path()}, 1);
  const Engine& engine = app.GetEngine();
  FramePacer pacer;
  const auto runUntil = [&](const std::function<bool()>& isDone) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(2);
    do {
      window->DeliverEvents();
      app.RunFrame(pacer.WaitForFrame(engine.targetFrameRate), [&] { window->Draw(); });
    } while (!isDone() && std::chrono::steady_clock::now() < deadline);
    return isDone();
  };
  const auto mouse = [](Vec2 at, const char* action) {
    return std::system(fmt::format("xdotool mousemove {:.0f} {:.0f} {}", at.x, kHeight - at.y, action).c_str()) == 0;
  };
  const auto placeOf = [](std::string_view button) -> std::optional<Vec2> {
    for (const Interface::Control& control : Interface::Get().Controls()) {
      if (control.path.ends_with(button) && control.CanBeTapped()) return control.center;
    }
    return std::nullopt;
  };

  for (const char* button : {"/BtnOk", "/Guest", "/BtnPlay"}) {
    ASSERT_TRUE(runUntil([&] { return placeOf(button).has_value(); })) << button << " never came";
    ASSERT_TRUE(mouse(*placeOf(button), "click 1"));
  }
  ASSERT_TRUE(runUntil([] { return GameConstants::isIngame; }));
  ASSERT_TRUE(mouse(engine.screenSize / 2.0f, "mousedown 1"));
  EXPECT_TRUE(runUntil([] { return AppController::Instance().scoreHandler->currentScore > 0; }));
}

}  // namespace
}  // namespace orbitra
