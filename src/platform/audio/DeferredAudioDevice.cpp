/*
 * Forwards to a device that the first `Play` opens and later calls reuse.
 */
#include "platform/audio/DeferredAudioDevice.h"

namespace orbitra {

std::unique_ptr<Playback> DeferredAudioDevice::Play(const std::string& clip, bool loop, float volume) {
  if (!device_) {
    device_ = open_();
    // A pause set before the device was opened reaches it here, ahead of its first clip.
    device_->SetPaused(IsPaused());
  }
  return device_->Play(clip, loop, volume);
}

void DeferredAudioDevice::Advance(float frameSeconds) {
  if (device_) device_->Advance(frameSeconds);
}

void DeferredAudioDevice::SetPaused(bool paused) {
  AudioDevice::SetPaused(paused);
  if (device_) device_->SetPaused(paused);
}

}  // namespace orbitra
