#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>

#include "app/App.h"
#include "platform/base/Clock.h"
#include "platform/desktop/PlainLinks.h"
#include "platform/services/Device.h"
#include "platform/services/Shell.h"

namespace orbitra {
class SimulatedTransport;
}

namespace orbitra::drive {

class BackendLink;

/// A command could not do, or did not find, what it was asked.
class ScriptFailure : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct DriverOptions {
  /// A fresh temporary folder when empty.
  Path dataFolder;
  std::uint64_t seed = 1;
  Vec2 screenSize{540, 960};
  Settings settings;
};

/// The real app on a virtual clock, with no window, and a finger to touch it with. It runs as fast as it can. The app
/// starts when it is first needed, so what it will find can be arranged until then.
class Driver {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;
  static constexpr float kPatienceSeconds = 60;

  explicit Driver(DriverOptions options = {});
  ~Driver();

  bool HasStarted() const { return app_.has_value(); }
  /// The app has ended itself, as from its exit page.
  bool HasQuit() const { return app_ && Engine::Get().HasQuit(); }
  /// Frames run since the driver began, over restarts too.
  std::uint64_t FramesRun() const { return framesRun_; }
  /// Starts the app, and runs its first frame, unless it is running.
  void Start();
  /// Ends the app with no chance to save or to hear pending answers.
  void Kill();
  void Restart();

  void RunFrame(const std::function<void()>& draw = {});
  void Wait(float seconds);
  /// Fails with "waited in vain for " and `what`.
  void WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds = kPatienceSeconds);

  /// Queues input for the next frame.
  void Send(InputEvent event);
  /// The pixels of a spot as a script names it: shares of the screen from its left and from its top.
  Vec2 PixelsAt(float fromLeft, float fromTop) const;
  /// Positions are in pixels from the bottom left. Each of these runs the frames that deliver it.
  void Press(Vec2 position);
  void Release();
  void Tap(Vec2 position);
  void Drag(Vec2 from, Vec2 to);
  /// A drag from the middle, a quarter of the screen in `direction` (a unit step along an axis).
  void Swipe(Vec2 direction);
  void PressKey(Key key);
  /// As typed into the focused field, in one frame.
  void Type(std::string text);
  /// Sends the app to the background, or brings it back, as a player's switch to another app does.
  void SetInBackground(bool isAway);

  /// State that a group of commands keeps from line to line, over restarts too.
  template <class T>
  T& Kept() {
    std::shared_ptr<void>& slot = kept_[typeid(T)];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
  }

  /// When set, it is handed each frame to run, with whatever it wants drawn.
  using Frame = std::function<void(const std::function<void()>& draw)>;
  std::function<void(const Frame&)> aroundFrame;
  /// When set, it is called after every frame, as by eyes that follow the game.
  std::function<void()> afterFrame;

  DriverOptions options;
  const std::shared_ptr<ManualClock> clock = std::make_shared<ManualClock>();
  const std::shared_ptr<SwitchedNetwork> network = std::make_shared<SwitchedNetwork>();
  const std::shared_ptr<RecordingShell> shell = std::make_shared<RecordingShell>();
  const std::shared_ptr<PlainLinks> links = std::make_shared<PlainLinks>();
  /// The backend, and the road on which the app reaches it.
  std::unique_ptr<BackendLink> backend;
  std::shared_ptr<SimulatedTransport> transport;
  /// Handed to every start of the app.
  Services services;

 private:
  void DeliverInput();

  std::optional<TemporaryFolder> temporaryFolder_;
  std::map<std::type_index, std::shared_ptr<void>> kept_;
  std::optional<App> app_;
  std::uint64_t starts_ = 0;
  std::uint64_t framesRun_ = 0;
};

}  // namespace orbitra::drive
