/*
 * Plays one main clip and overlapping one-shots on the shared device, and owns their playbacks, so
 * releasing one ends its sound. `Start` decides whether a clip may play at all, and
 * `ApplySettings` carries volume, mute and pause to all of them.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>

#include "platform/audio/AudioDevice.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace orbitra {

AudioSource::AudioSource(std::string clip, bool loop) : clip_(std::move(clip)), loops_(loop) {}

AudioSource::~AudioSource() = default;

float AudioSource::ClipSeconds() const { return clip_.empty() ? 0 : Services::Get().audio->ClipSeconds(clip_); }

void AudioSource::Play() {
  // The old playback ends when it is replaced, even if `Start` returns null because the object is
  // hidden.
  playback_ = Start(clip_, loops_);
  // Also resumes one-shots that an earlier pause was holding.
  SetPaused(false);
}

void AudioSource::PlayOneShot(const std::string& clip) {
  // Finished one-shots are cleared away here, which keeps the list from growing with every call.
  std::erase_if(oneShots_, [](const auto& oneShot) { return oneShot->HasEnded(); });
  if (auto oneShot = Start(clip, false)) oneShots_.push_back(std::move(oneShot));
  // Gives the new one-shot the source's pause: started on a paused source, it waits for
  // `SetPaused(false)`.
  ApplySettings();
}

void AudioSource::Stop() {
  playback_.reset();
  oneShots_.clear();
  isPaused_ = false;
}

void AudioSource::SetPaused(bool paused) {
  isPaused_ = paused;
  ApplySettings();
}

bool AudioSource::IsPlaying() const { return playback_ && !playback_->HasEnded() && !isPaused_; }

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  ApplySettings();
}

void AudioSource::SetMuted(bool muted) {
  isMuted_ = muted;
  ApplySettings();
}

std::unique_ptr<Playback> AudioSource::Start(const std::string& clip, bool loop) const {
  // Not `IsRunning`: a scene's root starts its music before its children have been enabled.
  if (clip.empty() || !IsEnabled() || !GetObject().IsShown()) return nullptr;
  return Services::Get().audio->Play(clip, loop, AudibleVolume());
}

void AudioSource::ApplySettings() {
  const auto apply = [this](Playback& playback) {
    playback.SetVolume(AudibleVolume());
    // The two pauses are combined here and not stored in `isPaused_`, so returning from the
    // background does not resume a source that was paused by itself.
    playback.SetPaused(isPaused_ || Engine::Get().IsPaused());
  };
  if (playback_) apply(*playback_);
  for (const auto& oneShot : oneShots_) apply(*oneShot);
}

}  // namespace orbitra
