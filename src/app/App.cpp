/*
 * Fills the empty service slots before building the start scene, then gives each frame to the
 * services first and the engine second.
 */
#include "app/App.h"

#include "app/DesktopServices.h"
#include "core/data/GameConstants.h"
#include "platform/audio/AudioDevice.h"
#include "platform/base/Log.h"
#include "scenes/Scenes.h"

namespace orbitra {

App::App(Settings settings, Services services, std::uint64_t seed)
    : settings_(std::move(settings)), services_(std::move(services)), engine_(seed) {
  Log::SetEnabled(settings_.debug);
  Log::SetMinimumLevel(Log::Level::Info);
  FillWithDesktopServices(services_, settings_);
  // The scene builders keep `this`, so the App must stay at one address while the engine can call
  // them.
  engine_.DefineScene(GameConstants::s_MenuScene, [this](Object& root) { BuildMenuScene(root, settings_); });
  engine_.DefineScene(GameConstants::s_GameScene, [this](Object& root) { BuildGameScene(root, settings_); });
  engine_.BuildStartScene([this](Object& root) { BuildStartScene(root, settings_); });
}

void App::RunFrame(float frameSeconds, const std::function<void()>& draw) {
  if (engine_.IsPaused()) {
    // While paused the audio is not advanced, yet the engine still gets its frame below.
    services_.PollInBackground();
  } else {
    services_.Poll();
    services_.audio->Advance(frameSeconds);
  }
  engine_.RunFrame(frameSeconds, draw);
}

}  // namespace orbitra
