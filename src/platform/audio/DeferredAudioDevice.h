#pragma once

#include <functional>
#include <memory>

#include "platform/audio/AudioDevice.h"

namespace orbitra {

/// A sound device that is opened when the first clip is played. Opening one loads the sound libraries and reaches the
/// system's sound server, and the first frames of the game play no sound.
class DeferredAudioDevice final : public AudioDevice {
 public:
  explicit DeferredAudioDevice(std::function<std::shared_ptr<AudioDevice>()> open) : open_(std::move(open)) {}

  std::unique_ptr<Playback> Play(const std::string& clip, bool loop, float volume) override;
  void Advance(float frameSeconds) override;
  void SetPaused(bool paused) override;

  bool IsOpen() const { return device_ != nullptr; }

 private:
  std::function<std::shared_ptr<AudioDevice>()> open_;
  std::shared_ptr<AudioDevice> device_;
};

}  // namespace orbitra
