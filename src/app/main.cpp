#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cctype>
#include <cstdlib>
#include <exception>
#include <optional>
#include <random>

#include "app/App.h"
#include "app/DataFolderLock.h"
#include "app/Version.h"
#include "platform/audio/DeferredAudioDevice.h"
#include "platform/base/Log.h"
#include "platform/desktop/DesktopShell.h"
#include "platform/desktop/FramePacer.h"
#include "platform/desktop/MixerAudioDevice.h"
#include "platform/desktop/PlainLinks.h"
#include "platform/desktop/Window.h"
#include "platform/storage/ContentKey.h"

namespace orbitra {
namespace {

constexpr float kBackgroundWaitSeconds = 0.5f;

struct Options {
  std::string dataFolder = DefaultDataFolder();
  std::string settingsFile;
  std::string backendUrl;
  /// None for the largest window that fits on the screen.
  std::optional<std::string> size;
  std::string link;
};

/// The default file may be absent; one that was asked for may not.
Result<Settings> SettingsFrom(const std::string& chosenFile) {
  if (!chosenFile.empty()) return LoadSettings(chosenFile);
  return FileExists(DefaultSettingsFile()) ? LoadSettings(DefaultSettingsFile()) : Settings{};
}

int Fail(std::string_view reason) {
  fmt::print(stderr, "orbitra: {}\n", reason);
  return EXIT_FAILURE;
}

/// Started from the desktop, the player sees no line of text. Once they have read why this copy leaves, the one that
/// is playing comes to the front.
int LeaveToTheCopyThatPlays(const std::string& reason, const Path& dataFolder) {
  const int failed = Fail(reason);
  std::string message = reason;
  message.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(message.front())));
  // Without a display the line is all that can be said.
  static_cast<void>(Window::ShowMessageBox(ThisApp().productName, message + "."));
  DataFolderLock::Poke(dataFolder);
  return failed;
}

int Play(const Options& options) {
  std::optional<Vec2> size;
  if (options.size) {
    size = ParseWindowSize(*options.size);
    if (!size) return Fail(fmt::format("--size: \"{}\" is not a size such as 540x960", *options.size));
  }
  Result<Settings> settings = SettingsFrom(options.settingsFile);
  if (!settings) return Fail(settings.Error());
  if (!options.backendUrl.empty()) settings->backend.url = options.backendUrl;
  Result<DataFolderLock> lock = DataFolderLock::Take(options.dataFolder);
  if (!lock) return LeaveToTheCopyThatPlays(lock.Error(), options.dataFolder);
  // A key that would lose the player their progress stops the start before anything opens.
  const Result<std::string> key = FindContentKey(settings->contentKey, options.dataFolder);
  if (!key) {
    static_cast<void>(Window::ShowMessageBox(ThisApp().productName,
                                             fmt::format("{} cannot start: {}.", ThisApp().productName, key.Error())));
    return Fail(key.Error());
  }
  Result<Window> window = size ? Window::Open("Orbitra", *size) : Window::Open("Orbitra");
  if (!window) return Fail(window.Error());

  Services services;
  services.dataFolder = options.dataFolder;
  services.contentKey = *key;
  services.audio = std::make_shared<DeferredAudioDevice>(OpenAudioDevice);
  services.shell = std::make_shared<DesktopShell>(*window, ThisApp().productName);
  const auto links = std::make_shared<PlainLinks>();
  if (!options.link.empty()) links->Receive(options.link);
  services.links = links;
  App app(std::move(*settings), std::move(services), std::random_device()());

  const Engine& engine = app.GetEngine();
  Ref<Object> sceneOnScreen;
  const auto draw = [&] {
    window->Draw();
    if (sceneOnScreen == &engine.ActiveScene()) return;
    sceneOnScreen = engine.ActiveScene();
    Log::Info("{} is on screen", sceneOnScreen->Name());
  };
  for (FramePacer pacer;;) {
    if (engine.IsPaused()) {
      // Out of focus the game stands still, so the loop only listens to the desktop, now and then for a reminder.
      window->WaitForEvents(kBackgroundWaitSeconds);
      pacer.Restart();
    }
    const float frameSeconds = pacer.WaitForFrame(engine.targetFrameRate);
    window->DeliverEvents();
    if (engine.HasQuit()) return EXIT_SUCCESS;
    if (lock->WasPoked()) window->Raise();
    app.RunFrame(frameSeconds, draw);
  }
}

}  // namespace
}  // namespace orbitra

int main(int argc, char** argv) try {
  using namespace orbitra;

  Options options;
  CLI::App commandLine("Orbitra: hold to fire coloured balls through the turning rings.", "orbitra");
  commandLine.set_version_flag("--version", "orbitra " + ThisApp().version);
  commandLine.add_option("--data-dir", options.dataFolder, "Where progress is kept")->capture_default_str();
  commandLine.add_option("--settings", options.settingsFile, "A settings file")->default_str(DefaultSettingsFile());
  commandLine.add_option("--backend", options.backendUrl, "A backend's address, in place of the local backend");
  commandLine.add_option_function<std::string>(
      "--size", [&options](const std::string& size) { options.size = size; },
      "The window's first size, such as 540x960; by default the largest that fits on the screen");
  commandLine.add_option("--link", options.link, "An invitation link to start from");

  try {
    commandLine.parse(argc, argv);
    return Play(options);
  } catch (const CLI::Success& helpOrVersion) {
    return commandLine.exit(helpOrVersion);
  } catch (const std::exception& error) {
    return Fail(error.what());
  }
} catch (const std::exception& error) {
  // Setting up the command line, or printing its help, may fail as well.
  return orbitra::Fail(error.what());
}
