#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace orbitra {

class Playback;

/// Plays a clip on the app's audio device. It stops when its object is hidden or destroyed, plays nothing while hidden,
/// and stands still while the app is in the background.
class AudioSource final : public Component {
 public:
  explicit AudioSource(std::string clip = {}, bool loop = false);
  ~AudioSource() override;

  /// The clip and the loop flag count from the next `Play`.
  void SetClip(std::string clip) { clip_ = std::move(clip); }
  const std::string& Clip() const { return clip_; }
  void SetLoop(bool loop) { loops_ = loop; }
  bool Loops() const { return loops_; }
  /// 0 without a clip.
  float ClipSeconds() const;

  /// From the beginning, even if it is already playing.
  void Play();
  /// Over whatever this source is playing.
  void PlayOneShot(const std::string& clip);
  /// These two also act on the one-shots.
  void Stop();
  void SetPaused(bool paused);
  /// Started, and not stopped, ended or paused since. The global pause does not change the answer.
  bool IsPlaying() const;

  /// Clamped to 0..1.
  void SetVolume(float volume);
  float Volume() const { return volume_; }
  void SetMuted(bool muted);
  bool IsMuted() const { return isMuted_; }

 private:
  void OnDisable() override { Stop(); }
  void OnAppPause(bool /*paused*/) override { ApplySettings(); }

  std::unique_ptr<Playback> Start(const std::string& clip, bool loop) const;
  float AudibleVolume() const { return isMuted_ ? 0 : volume_; }
  void ApplySettings();

  std::string clip_;
  bool loops_;
  float volume_ = 1;
  bool isMuted_ = false;
  bool isPaused_ = false;
  std::unique_ptr<Playback> playback_;
  std::vector<std::unique_ptr<Playback>> oneShots_;
};

}  // namespace orbitra
