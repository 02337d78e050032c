/*
 * Stands in for sound by counting time: each playback holds the seconds it has left, and `Advance`
 * takes the frame's time from those that are not held. `VolumeOf` and `TimesPlayed` report what
 * would have been heard.
 */
#include "platform/audio/SilentAudioDevice.h"

#include <algorithm>
#include <limits>

namespace orbitra {
namespace {

class SilentPlayback final : public Playback {
 public:
  SilentPlayback(AudioDevice& device, std::string clip, float seconds, float volume)
      : Playback(device), clip_(std::move(clip)), secondsLeft_(seconds), volume_(volume) {}

  void SetVolume(float volume) override { volume_ = volume; }
  bool HasEnded() const override { return secondsLeft_ <= 0; }

  void Advance(float seconds) {
    // A clip of 1 second with frames of 0.4 goes to 0.6, 0.2 and -0.2, and so has ended after the
    // third.
    if (!IsHeld()) secondsLeft_ -= seconds;
  }
  float VolumeOf(const std::string& clip) const { return clip == clip_ && !HasEnded() && !IsHeld() ? volume_ : 0; }

 private:
  std::string clip_;
  float secondsLeft_;
  float volume_;
};

}  // namespace

std::unique_ptr<Playback> SilentAudioDevice::Play(const std::string& clip, bool loop, float volume) {
  // Looked up for loops too, so a missing clip throws before it is counted.
  const float seconds = ClipSeconds(clip);
  ++timesPlayed_[clip];
  // Infinity less any frame time is still infinity, so a loop never ends by itself.
  return std::make_unique<SilentPlayback>(*this, clip, loop ? std::numeric_limits<float>::infinity() : seconds, volume);
}

void SilentAudioDevice::Advance(float frameSeconds) {
  // The cast relies on `Play` creating nothing but `SilentPlayback` for this device.
  for (Playback* playback : Playbacks()) static_cast<SilentPlayback*>(playback)->Advance(frameSeconds);
}

float SilentAudioDevice::VolumeOf(const std::string& clip) const {
  float loudest = 0;
  for (Playback* playback : Playbacks()) {
    // Playings of the same clip do not add up: 0.3 and 0.8 give 0.8.
    loudest = std::max(loudest, static_cast<SilentPlayback*>(playback)->VolumeOf(clip));
  }
  return loudest;
}

int SilentAudioDevice::TimesPlayed(const std::string& clip) const {
  const auto entry = timesPlayed_.find(clip);
  return entry == timesPlayed_.end() ? 0 : entry->second;
}

}  // namespace orbitra
