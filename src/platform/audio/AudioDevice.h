#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/storage/Files.h"

namespace orbitra {

class AudioDevice;

/// One playing of a clip, which stops when this is destroyed. It must not outlive its device.
class Playback {
 public:
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;
  virtual ~Playback();

  /// From 0 to 1.
  virtual void SetVolume(float volume) = 0;
  virtual bool HasEnded() const = 0;
  void SetPaused(bool paused);
  /// Standing still, by its own pause or the device's.
  bool IsHeld() const;

 protected:
  explicit Playback(AudioDevice& device);

 private:
  friend class AudioDevice;

  virtual void OnHoldChanged() {}

  AudioDevice& device_;
  bool isPaused_ = false;
};

/// Where sound goes. A clip is named as its recipe is ("pop"); one that is missing or damaged is an `AssetError`.
class AudioDevice {
 public:
  AudioDevice() = default;
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;
  virtual ~AudioDevice() = default;

  static Path ClipPath(const std::string& clip);
  float ClipSeconds(const std::string& clip);

  virtual std::unique_ptr<Playback> Play(const std::string& clip, bool loop, float volume) = 0;
  /// Called once a frame. A device that has a clock of its own ignores it.
  virtual void Advance(float /*frameSeconds*/) {}

  /// The global pause: holds every sound where it is, and those started meanwhile at their beginning.
  virtual void SetPaused(bool paused);
  bool IsPaused() const { return isPaused_; }

 protected:
  const std::vector<Playback*>& Playbacks() const { return playbacks_; }

 private:
  friend class Playback;

  std::vector<Playback*> playbacks_;
  std::map<std::string, float> clipSeconds_;
  bool isPaused_ = false;
};

}  // namespace orbitra
