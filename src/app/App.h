#pragma once

#include <cstdint>
#include <functional>

#include "app/Settings.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace orbitra {

/// One run of the game. It owns the services and the scenes and leaves nothing behind when it ends, so a process can
/// start another. The same seed, services and input give the same run.
class App {
 public:
  App(Settings settings, Services services, std::uint64_t seed);

  /// In the background it runs nothing of the game, as a phone gives an app there no frames; reminders still fall due.
  void RunFrame(float frameSeconds, const std::function<void()>& draw = {});

  Engine& GetEngine() { return engine_; }

 private:
  Settings settings_;
  Services services_;
  ServicesScope servicesScope_{services_};
  Engine engine_;
};

}  // namespace orbitra
