#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace orbitra {

class AdPlacementSdk;
class AdUnitSdk;
class Analytics;
class Attribution;
class AudioDevice;
class BackendClient;
class BackendTransport;
class Clock;
class Http;
class Device;
class DynamicLinks;
class Network;
class Notifications;
class ShareSheet;
class Shell;
class Preferences;

/// Everything outside the game that it talks to. Whoever starts the app may supply any of them; `App` puts the
/// desktop's own in every slot that is left empty. Answers arrive on the main thread, from `Poll`.
struct Services {
  /// The services of the running app.
  static Services& Get();

  /// Delivers the answers that have arrived. Called at the start of each frame.
  void Poll();
  /// In the background, where the game gets no frames: only what the system does on its own goes on, the reminders
  /// that fall due. Answers wait for the game's return.
  void PollInBackground();

  /// Where this installation keeps its files.
  std::filesystem::path dataFolder;
  /// The key of every protected text. Never log it.
  std::string contentKey;
  std::shared_ptr<Preferences> preferences;
  std::shared_ptr<Clock> clock;
  std::shared_ptr<Http> http;
  std::shared_ptr<BackendTransport> backendTransport;
  /// Made anew for each run, on `backendTransport`.
  std::shared_ptr<BackendClient> backend;
  std::shared_ptr<Device> device;
  std::shared_ptr<Network> network;
  std::shared_ptr<Analytics> analytics;
  std::shared_ptr<Attribution> attribution;
  std::shared_ptr<AdUnitSdk> adUnits;
  std::shared_ptr<AdPlacementSdk> adPlacements;
  /// Only records unless supplied: a run with no window opens, copies and shows nothing.
  std::shared_ptr<Shell> shell;
  std::shared_ptr<ShareSheet> shareSheet;
  std::shared_ptr<DynamicLinks> links;
  std::shared_ptr<Notifications> notifications;
  /// Silent unless supplied: only a run with a window opens the sound card.
  std::shared_ptr<AudioDevice> audio;
};

/// Makes a set of services the one that `Services::Get` answers, for as long as this lives.
class ServicesScope {
 public:
  explicit ServicesScope(Services& services);
  ServicesScope(const ServicesScope&) = delete;
  ServicesScope& operator=(const ServicesScope&) = delete;
  ~ServicesScope();
};

}  // namespace orbitra
