/*
 * Runs the app frame by frame on a virtual clock and turns touches, keys and text into engine
 * events. Start creates the app on first need, and RunFrame moves the clock, runs the app and
 * calls the hooks. Touches and keys queue their events and then run frames until the queue is
 * empty or the game has quit.
 */
#include "drive/Driver.h"

#include <fmt/core.h>

#include <cmath>

#include "drive/BackendLink.h"
#include "local_backend/SimulatedTransport.h"
#include "platform/services/Http.h"

namespace orbitra::drive {
namespace {

// Rounds to the nearest frame: 0.1 s is 6 frames, and less than half a frame is none.
long FramesIn(float seconds) { return std::lround(seconds / Driver::kFrameSeconds); }

}  // namespace

Driver::Driver(DriverOptions options) : options(std::move(options)) {
  if (this->options.dataFolder.empty()) this->options.dataFolder = temporaryFolder_.emplace().path();
  services.dataFolder = this->options.dataFolder;
  services.clock = clock;
  services.network = network;
  services.shell = shell;
  services.links = links;
  services.http = std::make_shared<UnreachableHttp>();
  backend = std::make_unique<BackendLink>(this->options.settings);
  transport = std::make_shared<SimulatedTransport>(
      [this](const BackendRequest& request) { return backend->Handle(request); }, *clock, network.get());
  services.backendTransport = transport;
}

Driver::~Driver() = default;

void Driver::Start() {
  if (app_) return;
  // Each start gets its own seed: with seed 1, the first start has 1 and the next 2, so a rerun
  // sees the same seeds.
  app_.emplace(options.settings, services, options.seed + starts_++);
  Engine::Get().screenSize = options.screenSize;
  RunFrame();
}

void Driver::Kill() { app_.reset(); }

void Driver::Restart() {
  Kill();
  Start();
}

void Driver::RunFrame(const std::function<void()>& draw) {
  Start();
  if (Engine::Get().HasQuit()) throw ScriptFailure("the game has quit");
  clock->Advance(kFrameSeconds);
  ++framesRun_;
  const auto frame = [&](const std::function<void()>& drawing) { app_->RunFrame(kFrameSeconds, drawing); };
  aroundFrame ? aroundFrame(frame) : frame(draw);
  if (afterFrame) afterFrame();
}

void Driver::Wait(float seconds) {
  Start();
  for (long frames = FramesIn(seconds); frames > 0; --frames) RunFrame();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float seconds) {
  Start();
  // The condition is tested before the count, so one that already holds costs no frame, and what
  // the last frame brings about still counts.
  for (long frames = FramesIn(seconds); !condition(); --frames) {
    if (frames == 0) throw ScriptFailure(fmt::format("waited in vain for {}", what));
    RunFrame();
  }
}

void Driver::Send(InputEvent event) {
  Start();
  Engine::Get().input.Push(std::move(event));
}

// Stops once the game quits, because RunFrame would then throw and turn an input that closed the
// app into a failure.
void Driver::DeliverInput() {
  while (Engine::Get().input.HasQueuedEvents() && !Engine::Get().HasQuit()) RunFrame();
}

void Driver::Press(Vec2 position) {
  Send(PointerEvent{PointerEvent::Kind::Press, position});
  DeliverInput();
}

void Driver::Release() {
  // The start inside Send would come too late: its argument already reads the pointer position
  // from the engine.
  Start();
  Send(PointerEvent{PointerEvent::Kind::Release, Engine::Get().input.PointerPosition()});
  DeliverInput();
}

// Scripts measure from the top and pixels from the bottom: 0.25 from the top of a 960 pixel screen
// is 720.
Vec2 Driver::PixelsAt(float fromLeft, float fromTop) const { return Vec2(fromLeft, 1 - fromTop) * options.screenSize; }

void Driver::Tap(Vec2 position) {
  Release();
  Press(position);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to) {
  constexpr int kMoves = 10;
  Release();
  Press(from);
  for (int move = 1; move <= kMoves; ++move) {
    Send(PointerEvent{PointerEvent::Kind::Move, Lerp(from, to, static_cast<float>(move) / kMoves)});
    DeliverInput();
  }
  Release();
}

void Driver::Swipe(Vec2 direction) {
  constexpr float kShareOfScreen = 0.25f;
  const Vec2 middle = options.screenSize / 2.0f;
  Drag(middle, middle + direction * options.screenSize * kShareOfScreen);
}

void Driver::PressKey(Key key) {
  Send(KeyEvent{key, true});
  Send(KeyEvent{key, false});
  DeliverInput();
}

void Driver::Type(std::string text) {
  Send(TextEvent{std::move(text)});
  RunFrame();
}

void Driver::SetInBackground(bool isAway) {
  Start();
  Engine::Get().SetPaused(isAway);
  RunFrame();
}

}  // namespace orbitra::drive
