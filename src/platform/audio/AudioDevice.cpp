/*
 * Keeps each device's list of live playbacks, which a `Playback` joins when constructed and leaves
 * when destroyed. A pause of one playback or of the whole device ends in `OnHoldChanged`.
 */
#include "platform/audio/AudioDevice.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/storage/Assets.h"

namespace orbitra {

Playback::Playback(AudioDevice& device) : device_(device) { device_.playbacks_.push_back(this); }

Playback::~Playback() { std::erase(device_.playbacks_, this); }

void Playback::SetPaused(bool paused) {
  // Set before the notification, so that an override which asks `IsHeld` sees the new state. It is
  // also notified when nothing changed.
  isPaused_ = paused;
  OnHoldChanged();
}

bool Playback::IsHeld() const { return isPaused_ || device_.IsPaused(); }

Path AudioDevice::ClipPath(const std::string& clip) { return Assets::Root() / "audio" / (clip + ".ogg"); }

float AudioDevice::ClipSeconds(const std::string& clip) {
  if (const auto known = clipSeconds_.find(clip); known != clipSeconds_.end()) return known->second;

  const Path path = ClipPath(clip);
  OggVorbis_File file;
  if (ov_fopen(path.c_str(), &file) != 0) throw AssetError(path.string(), "is missing or is not Ogg Vorbis");
  const auto seconds = static_cast<float>(ov_time_total(&file, -1));
  ov_clear(&file);
  // Stored only after a successful read, so a clip that failed is tried again at the next call.
  return clipSeconds_[clip] = seconds;
}

void AudioDevice::SetPaused(bool paused) {
  isPaused_ = paused;
  for (Playback* playback : playbacks_) playback->OnHoldChanged();
}

}  // namespace orbitra
