#include "platform/desktop/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/Log.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 512;
constexpr int kChannelCount = 32;
constexpr float kStreamFromSeconds = 10;
/// A wave that is cut off clicks.
constexpr int kStopFadeMilliseconds = 40;

int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// A playback on one of the mixer's outputs. It has ended once another has taken that output over.
class MixerPlayback : public Playback {
 protected:
  MixerPlayback(AudioDevice& device, const Playback*& outputOwner) : Playback(device), outputOwner_(outputOwner) {
    outputOwner_ = this;
  }
  ~MixerPlayback() override {
    if (OwnsOutput()) outputOwner_ = nullptr;
  }

  bool OwnsOutput() const { return outputOwner_ == this; }

 private:
  const Playback*& outputOwner_;
};

class ChannelPlayback final : public MixerPlayback {
 public:
  ChannelPlayback(AudioDevice& device, const Playback*& outputOwner, int channel, Mix_Chunk& chunk, int repeats,
                  float volume)
      : MixerPlayback(device, outputOwner), channel_(channel) {
    SetVolume(volume);
    Mix_PlayChannel(channel_, &chunk, repeats);
    OnHoldChanged();
  }
  ~ChannelPlayback() override {
    if (HasEnded()) return;
    if (IsHeld() || Mix_FadeOutChannel(channel_, kStopFadeMilliseconds) == 0) Mix_HaltChannel(channel_);
  }

  void SetVolume(float volume) override {
    if (OwnsOutput()) Mix_Volume(channel_, MixerVolume(volume));
  }
  bool HasEnded() const override { return !OwnsOutput() || Mix_Playing(channel_) == 0; }

 private:
  void OnHoldChanged() override {
    if (OwnsOutput()) IsHeld() ? Mix_Pause(channel_) : Mix_Resume(channel_);
  }

  int channel_;
};

class StreamPlayback final : public MixerPlayback {
 public:
  /// Takes `music` over.
  StreamPlayback(AudioDevice& device, const Playback*& outputOwner, Mix_Music& music, int repeats, float volume)
      : MixerPlayback(device, outputOwner), music_(music) {
    SetVolume(volume);
    Mix_PlayMusic(&music_, repeats);
    OnHoldChanged();
  }
  ~StreamPlayback() override { Mix_FreeMusic(&music_); }

  void SetVolume(float volume) override {
    if (OwnsOutput()) Mix_VolumeMusic(MixerVolume(volume));
  }
  bool HasEnded() const override { return !OwnsOutput() || Mix_PlayingMusic() == 0; }

 private:
  void OnHoldChanged() override {
    if (OwnsOutput()) IsHeld() ? Mix_PauseMusic() : Mix_ResumeMusic();
  }

  Mix_Music& music_;
};

class MixerAudioDevice final : public AudioDevice {
 public:
  MixerAudioDevice() { Mix_AllocateChannels(kChannelCount); }
  ~MixerAudioDevice() override {
    for (const auto& [clip, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Playback> Play(const std::string& clip, bool loop, float volume) override {
    const int repeats = loop ? kForever : 0;
    if (ClipSeconds(clip) >= kStreamFromSeconds) {
      Mix_Music& music = Loaded(Mix_LoadMUS(ClipPath(clip).c_str()), clip);
      return std::make_unique<StreamPlayback>(*this, streamOwner_, music, repeats, volume);
    }
    Mix_Chunk*& chunk = chunks_[clip];
    if (chunk == nullptr) chunk = &Loaded(Mix_LoadWAV(ClipPath(clip).c_str()), clip);
    const int channel = PickChannel();
    const Playback*& owner = channelOwners_.at(static_cast<std::size_t>(channel));
    return std::make_unique<ChannelPlayback>(*this, owner, channel, *chunk, repeats, volume);
  }

 private:
  static constexpr int kForever = -1;
  static constexpr int kAllChannels = -1;

  template <class Sound>
  static Sound& Loaded(Sound* sound, const std::string& clip) {
    if (sound == nullptr) throw AssetError(ClipPath(clip).string(), Mix_GetError());
    return *sound;
  }

  /// A free one, or else the one that has played longest.
  static int PickChannel() {
    const int oldest = Mix_GroupOldest(kAllChannels);
    const int free = Mix_GroupAvailable(kAllChannels);
    return free >= 0 ? free : oldest;
  }

  std::map<std::string, Mix_Chunk*> chunks_;
  std::array<const Playback*, kChannelCount> channelOwners_{};
  const Playback* streamOwner_ = nullptr;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  if (hasDriver && Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    return std::make_shared<MixerAudioDevice>();
  }
  Log::Warning("No sound device ({}): playing in silence", SDL_GetError());
  if (!hasDriver) return std::make_shared<SilentAudioDevice>();
  // Closing the driver waits for its watch for new devices to wake, which held up the first frame by a tenth of a
  // second, so the driver stays open for as long as the silent device does.
  return {new SilentAudioDevice, [](const SilentAudioDevice* device) {
            delete device;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
          }};
}

}  // namespace orbitra
