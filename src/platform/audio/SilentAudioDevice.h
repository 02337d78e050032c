#pragma once

#include "platform/audio/AudioDevice.h"

namespace orbitra {

/// For runs without a window and machines without a sound card. Nothing is heard, but every clip lasts as long as it
/// would have, counted in frame time, so such a run is the same at any speed.
class SilentAudioDevice final : public AudioDevice {
 public:
  std::unique_ptr<Playback> Play(const std::string& clip, bool loop, float volume) override;
  void Advance(float frameSeconds) override;

  /// How loud the clip would be now: 0 unless it is playing.
  float VolumeOf(const std::string& clip) const;
  int TimesPlayed(const std::string& clip) const;

 private:
  std::map<std::string, int> timesPlayed_;
};

}  // namespace orbitra
