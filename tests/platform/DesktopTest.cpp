#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/desktop/FramePacer.h"
#include "platform/desktop/Window.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Widgets.h"
#include "support/ChildProcess.h"

namespace orbitra {
namespace {

TEST(DesktopTest, ARealWindowTakesAClickAKeyAndANewSize) {
  const ChildProcess server({"Xvfb", "-displayfd", "1", "-screen", "0", "900x480x24", "-terminate"});
  const std::string display = server.ReadLine();
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  setenv("DISPLAY", (":" + display).c_str(), true);
  unsetenv("SDL_VIDEODRIVER");
  Result<Window> window = Window::Open("Test", {900, 480});
  ASSERT_TRUE(window) << window.Error();

  Engine engine;
  Object& canvas = engine.StartScene().AddChild("Canvas");
  canvas.Add<Canvas>();
  Button& button = BuildLayoutFromText(canvas, "pages/Page.json", R"({"children": [
      {"name": "Btn", "use": "button", "label": "Go", "anchor": "top-right", "at": [0, 0], "size": [300, 200]}]})")
                       .At<Button>("Btn");
  int clicks = 0;
  button.onClick.Add(&button, [&] { ++clicks; });

  const auto leadsTo = [&](const std::string& gesture, const std::function<bool()>& outcome) {
    constexpr int kPatienceFrames = 1200;
    EXPECT_EQ(std::system(("xdotool " + gesture).c_str()), 0);
    FramePacer pacer;
    for (int frame = 0; frame < kPatienceFrames && !outcome(); ++frame) {
      window->DeliverEvents();
      engine.RunFrame(pacer.WaitForFrame(engine.targetFrameRate), [&] { window->Draw(); });
    }
    return outcome();
  };

  // The frame is 270 pixels wide in the middle of the window, so the button covers x 510..585, y 0..50.
  ASSERT_TRUE(leadsTo("mousemove 0 0", [&] { return engine.screenSize == Vec2(270, 480); }));
  EXPECT_TRUE(leadsTo("mousemove 550 25 click 1", [&] { return clicks == 1; }));
  EXPECT_TRUE(leadsTo("mousemove 870 25 click 1 mousemove 550 25 click 3 key Escape",
                      [&] { return engine.input.WasKeyPressed(Key::Back); }));
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(leadsTo("search --name Test windowsize 210 450", [&] { return engine.screenSize == Vec2(210, 450); }));
}

TEST(DesktopTest, AStartThatCannotWorkGivesOneLineAndFails) {
  const TemporaryFolder folder;
  const Path settings = folder.path() / "broken.json";
  ASSERT_TRUE(WriteFile(settings, R"({"debug": "very"})"));
  const ChildProcess serverWithoutGl(
      {"Xvfb", "-displayfd", "1", "-extension", "GLX", "-screen", "0", "540x960x24", "-terminate"});
  const std::string withoutGl = "DISPLAY=:" + serverWithoutGl.ReadLine();
  constexpr const char* kNoDisplay = "DISPLAY=";

  struct Case {
    std::string display;
    std::string flag;
    std::string reason;
  };
  const Case cases[] = {
      {kNoDisplay, "--size=540x960", "no display"},
      {withoutGl, "--size=540x960", "OpenGL ES 3 is not available"},
      {kNoDisplay, "--size=huge", "huge"},
      {kNoDisplay, "--frobnicate", "--frobnicate"},
      {kNoDisplay, "--settings=" + settings.string(), "broken.json"},
  };
  for (const auto& [display, flag, reason] : cases) {
    ChildProcess game({"-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                       "XDG_CONFIG_HOME=" + folder.path().string(), display, BuiltProgram("orbitra"), "--data-dir",
                       folder.path(), flag},
                      ChildProcess::Stream::Errors);
    EXPECT_THAT(game.ReadLine(), testing::HasSubstr(reason));
    EXPECT_EQ(game.ReadLine(), "");
    EXPECT_EQ(game.Wait(), EXIT_FAILURE) << flag;
  }
}

}  // namespace
}  // namespace orbitra
