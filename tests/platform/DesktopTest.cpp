#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
// Xlib names types and values that the game names too.
#undef None
#undef Status
#include <dbus/dbus.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <net/if.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>

#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/Frame.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/LateLibrary.h"
#include "platform/desktop/Window.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widgets.h"
#include "support/ChildProcess.h"

namespace orbitra {
namespace {

TEST(DesktopTest, ARealWindowTakesAClickAKeyAndANewSize) {
  // With -displayfd 1 the server picks a free display and prints its number once it is ready, so
  // reading that line also waits for it. -terminate makes it exit when its last client leaves. It
  // is declared before the window and so outlives it.
  const ChildProcess server({"Xvfb", "-displayfd", "1", "-screen", "0", "900x480x24", "-terminate"});
  const std::string display = server.ReadLine();
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  setenv("DISPLAY", (":" + display).c_str(), true);
  // A driver forced by the environment could keep SDL from using the X server just started.
  unsetenv("SDL_VIDEODRIVER");
  Result<Window> window = Window::Open("Test", {900, 480});
  ASSERT_TRUE(window) << window.Error();

  Engine engine;
  Object& canvas = engine.StartScene().AddChild("Canvas");
  canvas.Add<Canvas>();
  // The button's 300 by 200 layout units come out as 75 by 50 pixels, four units to a pixel at
  // this window size.
  Button& button = BuildLayoutFromText(canvas, "pages/Page.json", R"({"children": [
      {"name": "Btn", "use": "button", "label": "Go", "anchor": "top-right", "at": [0, 0], "size": [300, 200]}]})")
                       .At<Button>("Btn");
  int clicks = 0;
  button.onClick.Add(&button, [&] { ++clicks; });

  // Performs a gesture with xdotool, then runs whole frames until the outcome holds or 1200 frames
  // have passed. The gesture reaches the window through the X server some time later, so one frame
  // would not do. The outcome is asked again for the result, so asking must not change it.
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
  // x 550 lies within 510..585 and y 25 within 0..50, so this click lands on the button.
  EXPECT_TRUE(leadsTo("mousemove 550 25 click 1", [&] { return clicks == 1; }));
  // Neither a left click in the margin, at x 870, nor a right click on the button may count.
  // Escape is sent last: once it has arrived, the clicks before it have been delivered too, so the
  // unchanged count means something.
  EXPECT_TRUE(leadsTo("mousemove 870 25 click 1 mousemove 550 25 click 3 key Escape",
                      [&] { return engine.input.WasKeyPressed(Key::Back); }));
  EXPECT_EQ(clicks, 1);
  // This size needs no margins, so the frame takes up the whole window.
  EXPECT_TRUE(leadsTo("search --name Test windowsize 210 450", [&] { return engine.screenSize == Vec2(210, 450); }));
}

/// What the window shows, as the X server has it, row by row from the top.
std::vector<Rgba> PixelsOnScreen(Vec2 size) {
  SDL_SysWMinfo desktop{};
  // SDL compares this version with its own before it fills the structure, and refuses the call if
  // it is not set.
  SDL_VERSION(&desktop.version);
  if (SDL_GetWindowWMInfo(SDL_GL_GetCurrentWindow(), &desktop) == SDL_FALSE) return {};
  // A connection of its own, so the picture comes from the server and not from anything SDL or GL
  // keeps on the client side.
  Display* display = XOpenDisplay(nullptr);
  XImage* image = XGetImage(display, desktop.info.x11.window, 0, 0, static_cast<unsigned>(size.x),
                            static_cast<unsigned>(size.y), AllPlanes, ZPixmap);
  std::vector<Rgba> pixels;
  for (int y = 0; image != nullptr && y < image->height; ++y) {
    for (int x = 0; x < image->width; ++x) {
      const unsigned long pixel = XGetPixel(image, x, y);
      // The screen is 24 bits deep, with red in the highest byte: 0xE03020 gives 224, 48 and 32. X
      // has no alpha to report, so it is set to opaque.
      pixels.push_back({static_cast<std::uint8_t>(pixel >> 16), static_cast<std::uint8_t>(pixel >> 8),
                        static_cast<std::uint8_t>(pixel), 255});
    }
  }
  // Without an image the result stays empty, which the caller's check of the size catches.
  if (image != nullptr) XDestroyImage(image);
  XCloseDisplay(display);
  return pixels;
}

TEST(DesktopTest, AWindowShowsTheFrameItDrewInTheMiddleOfItsMargins) {
  // The screen is larger than both window sizes tried below, so no part of the window lies outside
  // it, where it could not be read back.
  const ChildProcess server({"Xvfb", "-displayfd", "1", "-screen", "0", "800x900x24", "-terminate"});
  const std::string display = server.ReadLine();
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  setenv("DISPLAY", (":" + display).c_str(), true);
  unsetenv("SDL_VIDEODRIVER");
  Result<Window> window = Window::Open("Test", {400, 480});
  ASSERT_TRUE(window) << window.Error();

  Engine engine;
  engine.StartScene().AddChild("Camera").Add<Camera>();
  Object& canvas = engine.StartScene().AddChild("Canvas");
  canvas.Add<Canvas>();
  BuildLayoutFromText(canvas, "pages/Page.json", R"({"children": [
      {"color": "#E03020", "anchor": "top-left", "at": [40, -40], "size": [120, 80]}]})");

  // Too wide, then too tall, for the frame: the margins are at the sides, then above and below.
  const Vec2 sizes[] = {{400, 480}, {300, 680}};
  const Color margin = Color::Hex(0x14244B);
  for (const Vec2& size : sizes) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), static_cast<int>(size.x), static_cast<int>(size.y));
    const Frame frame = Frame::Within(size);
    // The resize arrives as an event. Up to 200 rounds of 5 ms give it about a second before the
    // assertion below fails.
    for (int round = 0; round < 200 && engine.screenSize != frame.size; ++round) {
      window->DeliverEvents();
      SDL_Delay(5);
    }
    ASSERT_EQ(engine.screenSize, frame.size);
    window->Draw();
    // Taken right after Draw, before anything else can change the window.
    const std::vector<Rgba> shown = PixelsOnScreen(size);
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(size.x * size.y));

    const TemporaryFolder folder;
    ASSERT_TRUE(window->SavePng(folder.path() / "frame.png"));
    const Vec2 frameSize = frame.size;
    // The saved picture serves as the reference for the inside of the frame, drawn at the frame's
    // own size so that pixels match one to one.
    const Bitmap drawn = Sprite::Decode(*ReadFile(folder.path() / "frame.png"))->Rasterize(frameSize.x, frameSize.y);
    // GL counts rows from the bottom, X from the top.
    const glm::ivec2 corner(frame.corner.x, size.y - frame.corner.y - frameSize.y);
    int wrong = 0;
    for (int y = 0; y < size.y; ++y) {
      for (int x = 0; x < size.x; ++x) {
        const Rgba seen = shown[static_cast<std::size_t>(y * size.x + x)];
        const bool isFrame = x >= corner.x && x < corner.x + frameSize.x && y >= corner.y && y < corner.y + frameSize.y;
        // Inside the frame the reference is read relative to its corner; outside, the margin
        // colour 0x14244B has to be exactly 20, 36, 75.
        const Rgba meant = isFrame ? drawn.At(x - corner.x, y - corner.y)
                                   : Rgba{static_cast<std::uint8_t>(std::lround(margin.r * 255)),
                                          static_cast<std::uint8_t>(std::lround(margin.g * 255)),
                                          static_cast<std::uint8_t>(std::lround(margin.b * 255)), 255};
        if (seen.r != meant.r || seen.g != meant.g || seen.b != meant.b) {
          // Reports the first three places only, since a shifted frame would be wrong in
          // thousands; the total is checked after the loop.
          if (++wrong <= 3) ADD_FAILURE() << fmt::format("at {}, {} of {}x{}", x, y, size.x, size.y);
        }
      }
    }
    EXPECT_EQ(wrong, 0) << size.x << "x" << size.y;
  }
}

/// A session bus of its own, with nothing on it that could be started on demand.
class SessionBus {
 public:
  // Writes a configuration that puts the socket in the temporary folder and lets any client own
  // names and talk to any other, then starts the daemon with it. The daemon prints its address
  // once it listens, so reading that line also waits for it. If the file cannot be written, no
  // daemon is started and the address stays empty.
  SessionBus() {
    const Path config = folder_.path() / "bus.conf";
    const Status written = WriteFile(
        config, fmt::format(R"(<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
        "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
        <busconfig><type>session</type><listen>unix:dir={}</listen>
        <policy context="default"><allow send_destination="*"/><allow receive_sender="*"/><allow own="*"/></policy>
        </busconfig>)",
                            folder_.path().string()));
    if (!written) return;
    daemon_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{"dbus-daemon", "--nofork", "--print-address=1", "--config-file=" + config.string()});
    address_ = daemon_->ReadLine();
  }

  /// Empty when the bus could not be started.
  const std::string& Address() const { return address_; }

 private:
  // Declared before the daemon so that it is destroyed after it: the folder holds the
  // configuration and the socket.
  TemporaryFolder folder_;
  std::unique_ptr<ChildProcess> daemon_;
  std::string address_;
};

/// The desktop's notification service, as far as the game uses it. It numbers the notices and notes every call.
class NotificationService {
 public:
  static constexpr const char* kName = "org.freedesktop.Notifications";

  // The connection is private because the shell under test lives in the same process, and the two
  // must not share one. A connection opened by address has to register with the bus before it can
  // do anything else. The name is requested, and the bus's reply awaited, before the constructor
  // returns, so a notice sent afterwards finds the service.
  explicit NotificationService(const std::string& address)
      : connection_(dbus_connection_open_private(address.c_str(), nullptr)) {
    dbus_bus_register(connection_, nullptr);
    dbus_bus_request_name(connection_, kName, DBUS_NAME_FLAG_DO_NOT_QUEUE, nullptr);
    // Started last, when every member that Serve uses has been initialized.
    thread_ = std::thread([this] { Serve(); });
  }
  NotificationService(const NotificationService&) = delete;
  NotificationService& operator=(const NotificationService&) = delete;
  ~NotificationService() {
    // The thread has to be joined before the connection is closed, since it reads from it. A
    // private connection must be closed explicitly before its last reference is dropped.
    isServing_ = false;
    thread_.join();
    dbus_connection_close(connection_);
    dbus_connection_unref(connection_);
  }

  // Returns a copy made under the lock, as the serving thread may add a call at any moment.
  std::vector<std::string> Calls() {
    const std::scoped_lock lock(mutex_);
    return calls_;
  }

 private:
  void Serve() {
    constexpr int kPollMs = 10;
    while (isServing_) {
      // Waits at most 10 ms for traffic, so a cleared isServing_ is noticed soon. It only fills
      // the queue; the inner loop empties it.
      dbus_connection_read_write(connection_, kPollMs);
      while (DBusMessage* call = dbus_connection_pop_message(connection_)) {
        Answer(call);
        dbus_message_unref(call);
      }
    }
  }

  void Answer(DBusMessage* call) {
    // The bus also sends signals, for instance when the name is acquired, and those expect no
    // reply.
    if (dbus_message_get_type(call) != DBUS_MESSAGE_TYPE_METHOD_CALL) return;
    // A method this class does not know still gets an empty reply, so the caller is not left
    // waiting.
    DBusMessage* reply = dbus_message_new_method_return(call);
    if (dbus_message_is_method_call(call, kName, "Notify")) {
      // The strings point into the message, so they are valid only until Serve releases it; the
      // formatted note is a copy.
      const char* app = nullptr;
      dbus_uint32_t replaces = 0;
      const char* icon = nullptr;
      const char* title = nullptr;
      const char* text = nullptr;
      // Notify carries further arguments after these five. Reading may stop early, and the rest is
      // ignored.
      dbus_message_get_args(call, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32, &replaces, DBUS_TYPE_STRING, &icon,
                            DBUS_TYPE_STRING, &title, DBUS_TYPE_STRING, &text, DBUS_TYPE_INVALID);
      // Noted before the reply is sent, so a client that has waited for its reply will find the
      // call in Calls.
      Note(fmt::format("Notify {}: {}: {}", app, title, text));
      // Numbering begins at 1, so 0 is never given out as the id of a notice.
      const dbus_uint32_t id = ++lastId_;
      dbus_message_append_args(reply, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
    } else if (dbus_message_is_method_call(call, kName, "CloseNotification")) {
      dbus_uint32_t id = 0;
      dbus_message_get_args(call, nullptr, DBUS_TYPE_UINT32, &id, DBUS_TYPE_INVALID);
      Note(fmt::format("CloseNotification {}", id));
    }
    dbus_connection_send(connection_, reply, nullptr);
    // Sending only queues the reply; the flush writes it out now instead of on the next round.
    dbus_connection_flush(connection_);
    dbus_message_unref(reply);
  }

  void Note(std::string call) {
    const std::scoped_lock lock(mutex_);
    calls_.push_back(std::move(call));
  }

  DBusConnection* connection_;
  std::thread thread_;
  std::atomic<bool> isServing_ = true;
  std::mutex mutex_;
  std::vector<std::string> calls_;
  dbus_uint32_t lastId_ = 0;
};

TEST(DesktopTest, TheNetworkIsReachedThroughAnInterfaceThatIsUpAndRunningAndNotTheLoopback) {
  // Up and running like a real connection, so only the loopback flag can rule it out.
  const NetworkInterface loopback{"lo", IFF_UP | IFF_RUNNING | IFF_LOOPBACK};
  const std::tuple<const char*, std::vector<NetworkInterface>, bool> cases[] = {
      {"none listed", {}, false},
      {"only the loopback", {loopback}, false},
      {"no cable", {loopback, {"eth0", IFF_UP}}, false},
      {"switched off", {loopback, {"eth0", IFF_RUNNING}}, false},
      {"a cable", {loopback, {"eth0", IFF_UP | IFF_RUNNING | IFF_BROADCAST}}, true},
      {"a radio", {{"wlan0", IFF_UP | IFF_RUNNING}, loopback}, true},
  };
  const auto clock = std::make_shared<ManualClock>();
  for (const auto& [name, interfaces, isReachable] : cases) {
    // A new object for each case, because one keeps its last finding for a while and would carry
    // it into the next.
    DesktopNetwork network(clock, [&] { return interfaces; });
    EXPECT_EQ(network.IsReachable(), isReachable) << name;
  }

  // Asked every frame, it looks again only once a second has passed, or the clock was set back.
  std::vector<NetworkInterface> interfaces = {loopback, {"eth0", IFF_UP}};
  int looks = 0;
  DesktopNetwork network(clock, [&] {
    ++looks;
    return interfaces;
  });
  EXPECT_FALSE(network.IsReachable());
  // The cable is in, but half the interval later the old finding still stands; only when the whole
  // interval has passed is there a second look.
  interfaces[1].flags |= IFF_RUNNING;
  clock->Advance(DesktopNetwork::kCheckSeconds / 2);
  EXPECT_FALSE(network.IsReachable());
  clock->Advance(DesktopNetwork::kCheckSeconds / 2);
  EXPECT_TRUE(network.IsReachable());
  interfaces[1].flags = IFF_UP;
  // After a step back the time of the last look lies in the future. Without a special case the
  // finding would stay unchanged for an hour.
  clock->Advance(-3600);
  EXPECT_FALSE(network.IsReachable());
  // One look at the start, one after the full interval and one after the clock went back; the
  // question asked halfway took none.
  EXPECT_EQ(looks, 3);
}

TEST(DesktopTest, ANoticeIsShownAndWithdrawnThroughTheDesktopsNotificationService) {
  // The service answers on a thread of its own while the shell calls from this one, so libdbus has
  // to be told to lock before either connects.
  dbus_threads_init_default();
  const SessionBus bus;
  ASSERT_FALSE(bus.Address().empty()) << "dbus-daemon did not start";
  // Set before the shell exists, so that it finds this bus and not that of the desktop the tests
  // run on.
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), true);
  Result<Window> window = Window::OpenOffscreen();
  ASSERT_TRUE(window) << window.Error();
  DesktopShell shell(*window, "Orbitra");

  // The bus is running but nobody owns the notification name yet, which has to come back as an
  // error and not as a wait.
  const Result<Shell::NoticeId> unheard = shell.ShowNotice("Orbitra", "Nobody shows this.");
  ASSERT_FALSE(unheard);
  EXPECT_EQ(unheard.Error(), "the desktop has no notification service");

  NotificationService service(bus.Address());
  const Result<Shell::NoticeId> shown = shell.ShowNotice("Orbitra", "Level 7 is waiting for you!");
  ASSERT_TRUE(shown) << shown.Error();
  // The bus would end the process over a text that is not UTF-8.
  EXPECT_TRUE(shell.ShowNotice("Orbitra", "Zo\xEB"));
  shell.WithdrawNotice(*shown);
  // The second notice was sent with a byte that is not valid UTF-8: it is still shown, but its
  // text is empty. Only the first one is withdrawn, by the id the service gave it.
  EXPECT_THAT(service.Calls(),
              testing::ElementsAre("Notify Orbitra: Orbitra: Level 7 is waiting for you!",
                                   "Notify Orbitra: Orbitra: ", fmt::format("CloseNotification {}", *shown)));
}

/// The desktop's opener may find nothing to open a link with, or may not be there at all; either is heard, and a link
/// reaches it as one argument.
TEST(DesktopTest, ALinkThatTheDesktopCannotOpenIsHeardOf) {
  Result<Window> window = Window::OpenOffscreen();
  ASSERT_TRUE(window) << window.Error();
  DesktopShell shell(*window, "Orbitra");
  const TemporaryFolder folder;
  const char* path = std::getenv("PATH");
  const std::string keptPath = path != nullptr ? path : "";
  // The folder is still empty, so the first attempt finds no opener. Scripts put there later are
  // the only programs found by name.
  setenv("PATH", folder.path().c_str(), true);
  // Replaces the opener with a shell script. It names /bin/sh by its full path and may use only
  // the shell's built-in commands, since PATH leads nowhere else.
  const auto opener = [&](const std::string& script) {
    const Path file = folder.path() / "xdg-open";
    ASSERT_TRUE(WriteFile(file, "#!/bin/sh\n" + script + "\n"));
    std::filesystem::permissions(file, std::filesystem::perms::owner_all);
  };
  // A shell would split this at the & and run the part in $( ), so it arrives intact only if no
  // shell is in between.
  const std::string link = "https://orbitra.example.com/privacy?a=1&b=$(true)";
  CallbackOwner owner;
  // Success is not reported, so an empty result means that three seconds of polling brought no
  // failure. That wait also gives the script time to finish writing its file.
  const auto failureOf = [&] {
    std::optional<std::string> failure;
    shell.OpenUrl(link, {&owner, [&](const std::string& reason) { failure = reason; }});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (!failure && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      shell.Poll();
    }
    return failure.value_or("");
  };

  EXPECT_EQ(failureOf(), "xdg-open could not be started: No such file or directory");
  opener("exit 3");
  EXPECT_EQ(failureOf(), "xdg-open gave up with 3");
  // Writes the number of arguments and the first one, separated by a bar.
  opener(fmt::format("printf '%s|%s' \"$#\" \"$1\" > {}/heard", folder.path().string()));
  EXPECT_EQ(failureOf(), "");
  const Result<std::string> heard = ReadFile(folder.path() / "heard");
  EXPECT_EQ(heard ? *heard : heard.Error(), "1|" + link);
  setenv("PATH", keptPath.c_str(), true);
}

TEST(DesktopTest, AnInvitationOnTheCommandLineIsKeptForTheBackend) {
  const ChildProcess server({"Xvfb", "-displayfd", "1", "-screen", "0", "270x480x24", "-terminate"});
  const std::string display = server.ReadLine();
  ASSERT_FALSE(display.empty()) << "Xvfb did not start";
  const TemporaryFolder folder;
  // The test and the game are given the same key, without which the test could not read the
  // preferences the game saves.
  const std::string key(32, 'k');
  // The entries with an equals sign ahead of the program set its environment. In the link %20 is a
  // space and %26 an ampersand, which belongs to the name and must not begin another parameter:
  // Blue%20Fox%26bcc is stored as Blue Fox&bcc.
  const ChildProcess game({"DISPLAY=:" + display, "SDL_AUDIODRIVER=dummy", "ORBITRA_CONTENT_KEY=" + key,
                           "XDG_CONFIG_HOME=" + folder.path().string(), BuiltProgram("orbitra"), "--data-dir",
                           folder.path(), "--size", "270x480", "--link",
                           "https://orbitra.example.com/referral?referralCode=ABC123&refName=Blue%20Fox%26bcc"});

  // Each save replaces the file whole, so it can be read while the game runs.
  const auto invitation = [&] {
    // Opened anew at each call so that it reads what the game has saved since the last one.
    const Preferences stored(folder.path() / "preferences", key);
    return stored.GetString("FriendCode") + " from " + stored.GetString("FriendName");
  };
  // The game has to start completely before it saves anything, so the limit is generous; the loop
  // ends as soon as the value is there.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes(1);
  while (invitation() != "ABC123 from Blue Fox&bcc" && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  EXPECT_EQ(invitation(), "ABC123 from Blue Fox&bcc");
}

TEST(DesktopTest, ALibraryOpenedLateNamesWhatItLacks) {
  const Result<LateLibrary> missing = LateLibrary::Open("liborbitra-nothing.so.1");
  ASSERT_FALSE(missing);
  EXPECT_THAT(missing.Error(), testing::HasSubstr("liborbitra-nothing.so.1 cannot be loaded"));

  const Result<LateLibrary> c = LateLibrary::Open("libc.so.6");
  ASSERT_TRUE(c) << c.Error();
  using Length = std::size_t (*)(const char*);
  // The type given to Find is not checked against the library, so it must match the function's
  // real signature. Calling it below shows that the right address was found.
  const Result<Length> length = c->Find<Length>("strlen");
  ASSERT_TRUE(length) << length.Error();
  EXPECT_EQ((*length)("late"), 4U);
  // The message names both the library and the missing function, so a log line alone tells what is
  // lacking.
  EXPECT_EQ(c->Find<Length>("orbitra_nothing").Error(), "libc.so.6 has no orbitra_nothing");
}

TEST(DesktopTest, AStartThatCannotWorkGivesOneLineAndFails) {
  const TemporaryFolder folder;
  const Path settings = folder.path() / "broken.json";
  // Valid JSON, but debug has a text for a value, so the file can be read and is refused for its
  // content.
  ASSERT_TRUE(WriteFile(settings, R"({"debug": "very"})"));
  // Neither GLX on the display nor an EGL driver to draw with. The server outlives its clients, since the game tries
  // EGL before GLX.
  const ChildProcess serverWithoutGl({"Xvfb", "-displayfd", "1", "-extension", "GLX", "-screen", "0", "540x960x24"});
  const std::string withoutGl = "DISPLAY=:" + serverWithoutGl.ReadLine();
  // Points the EGL loader at a driver list that does not exist, so it finds no driver on any
  // machine.
  const std::string withoutEgl = "__EGL_VENDOR_LIBRARY_FILENAMES=" + (folder.path() / "none.json").string();
  constexpr const char* kNoDisplay = "DISPLAY=";

  struct Case {
    std::string display;
    std::string flag;
    std::string reason;
  };
  // The last three cases have no display either, yet the line must name the bad argument or file:
  // the command line and settings are checked before a window is opened.
  const Case cases[] = {
      {kNoDisplay, "--size=540x960", "no display"},
      {withoutGl, "--size=540x960", "OpenGL ES 3 is not available"},
      {kNoDisplay, "--size=huge", "huge"},
      {kNoDisplay, "--frobnicate", "--frobnicate"},
      {kNoDisplay, "--settings=" + settings.string(), "broken.json"},
  };
  for (const auto& [display, flag, reason] : cases) {
    // The -u entries remove variables that could lead the game to a Wayland desktop or another
    // video driver, where it might start after all.
    ChildProcess game({"-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy", withoutEgl,
                       "XDG_CONFIG_HOME=" + folder.path().string(), display, BuiltProgram("orbitra"), "--data-dir",
                       folder.path(), flag},
                      ChildProcess::Stream::Errors);
    EXPECT_THAT(game.ReadLine(), testing::HasSubstr(reason));
    // An empty second line means that nothing follows the first, so the reason is not buried in
    // other output.
    EXPECT_EQ(game.ReadLine(), "");
    EXPECT_EQ(game.Wait(), EXIT_FAILURE) << flag;
  }
}

}  // namespace
}  // namespace orbitra
