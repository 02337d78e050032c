/*
 * Plays clips through SDL2_mixer, whose functions are looked up at run time and called through
 * Mix(). OpenAudioDevice starts SDL audio, loads the library and opens the output, falling back to
 * silence if a step fails. Play sends a long clip to the single music stream and a short one to
 * one of the channels. The device keeps a slot for each output that points at its current
 * playback; a new playback overwrites the slot, and from then on the old one counts as ended and
 * leaves the output alone.
 */
#include "platform/desktop/MixerAudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/Log.h"
#include "platform/desktop/LateLibrary.h"
#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

/// The functions of SDL2_mixer that the device uses. The library, and the many that it needs for the formats it
/// reads, are loaded when the device is opened.
struct Mixer {
  // Each type must match the library's own function, because Find casts the address without
  // checking it.
  int (*openAudio)(int frequency, Uint16 format, int channels, int chunkSize);
  void (*closeAudio)();
  int (*allocateChannels)(int count);
  Mix_Chunk* (*loadWavRw)(SDL_RWops* source, int freeSource);
  void (*freeChunk)(Mix_Chunk* chunk);
  Mix_Music* (*loadMus)(const char* file);
  void (*freeMusic)(Mix_Music* music);
  int (*playChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
  int (*fadeOutChannel)(int channel, int milliseconds);
  int (*haltChannel)(int channel);
  int (*volume)(int channel, int volume);
  int (*playing)(int channel);
  void (*pause)(int channel);
  void (*resume)(int channel);
  int (*groupOldest)(int tag);
  int (*groupAvailable)(int tag);
  int (*playMusic)(Mix_Music* music, int loops);
  int (*volumeMusic)(int volume);
  int (*playingMusic)();
  void (*pauseMusic)();
  void (*resumeMusic)();
};

Result<Mixer> LoadMixer() {
  // LateLibrary does not close its handle, so the pointers stay valid after this local is gone.
  const Result<LateLibrary> library = LateLibrary::Open("libSDL2_mixer-2.0.so.0");
  if (!library) return Failure{library.Error()};
  Mixer mixer{};
  std::string missing;
  const auto find = [&](auto& function, const char* name) {
    // The field's own type decides what the address is cast to.
    const auto found = library->Find<std::remove_reference_t<decltype(function)>>(name);
    if (found) function = *found;
    // Only the first missing name is kept for the failure.
    if (!found && missing.empty()) missing = found.Error();
  };
  find(mixer.openAudio, "Mix_OpenAudio");
  find(mixer.closeAudio, "Mix_CloseAudio");
  find(mixer.allocateChannels, "Mix_AllocateChannels");
  find(mixer.loadWavRw, "Mix_LoadWAV_RW");
  find(mixer.freeChunk, "Mix_FreeChunk");
  find(mixer.loadMus, "Mix_LoadMUS");
  find(mixer.freeMusic, "Mix_FreeMusic");
  find(mixer.playChannelTimed, "Mix_PlayChannelTimed");
  find(mixer.fadeOutChannel, "Mix_FadeOutChannel");
  find(mixer.haltChannel, "Mix_HaltChannel");
  find(mixer.volume, "Mix_Volume");
  find(mixer.playing, "Mix_Playing");
  find(mixer.pause, "Mix_Pause");
  find(mixer.resume, "Mix_Resume");
  find(mixer.groupOldest, "Mix_GroupOldest");
  find(mixer.groupAvailable, "Mix_GroupAvailable");
  find(mixer.playMusic, "Mix_PlayMusic");
  find(mixer.volumeMusic, "Mix_VolumeMusic");
  find(mixer.playingMusic, "Mix_PlayingMusic");
  find(mixer.pauseMusic, "Mix_PauseMusic");
  find(mixer.resumeMusic, "Mix_ResumeMusic");
  if (!missing.empty()) return Failure{missing};
  return mixer;
}

/// Loaded once for the process.
const Result<Mixer>& TheMixer() {
  // A failure is kept as well, so the load is not tried again.
  static const Result<Mixer> mixer = LoadMixer();
  return mixer;
}

/// Only once the library is loaded.
const Mixer& Mix() { return *TheMixer(); }

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
// At 44100 samples a second, 512 samples are about 12 milliseconds of sound.
constexpr int kBufferSamples = 512;
// Both the number of channels allocated and the number of owner slots, so a channel number always
// indexes its slot.
constexpr int kChannelCount = 32;
constexpr float kStreamFromSeconds = 10;
/// A wave that is cut off clicks.
constexpr int kStopFadeMilliseconds = 40;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64.
int MixerVolume(float volume) { return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME)); }

/// A playback on one of the mixer's outputs. It has ended once another has taken that output over.
class MixerPlayback : public Playback {
 protected:
  MixerPlayback(AudioDevice& device, const Playback*& outputOwner) : Playback(device), outputOwner_(outputOwner) {
    // Taking the slot is what ends the previous playback: its OwnsOutput turns false, and its
    // volume and hold calls do nothing.
    outputOwner_ = this;
  }
  ~MixerPlayback() override {
    // A playback that lost its output must not wipe the slot of the one that took it.
    if (OwnsOutput()) outputOwner_ = nullptr;
  }

  bool OwnsOutput() const { return outputOwner_ == this; }

 private:
  // Refers to a slot inside the device, which must therefore outlive the playback.
  const Playback*& outputOwner_;
};

class ChannelPlayback final : public MixerPlayback {
 public:
  ChannelPlayback(AudioDevice& device, const Playback*& outputOwner, int channel, Mix_Chunk& chunk, int repeats,
                  float volume)
      : MixerPlayback(device, outputOwner), channel_(channel) {
    // Set before the start, so that the first samples already have the right volume.
    SetVolume(volume);
    Mix().playChannelTimed(channel_, &chunk, repeats, -1);
    // Starting a channel clears its pause, so a hold already in force has to be applied again.
    OnHoldChanged();
  }
  ~ChannelPlayback() override {
    // Also true when another playback has the channel, which must not be cut off.
    if (HasEnded()) return;
    // A paused channel is not mixed, so its fade would never finish; it is halted instead. The
    // same is done when the mixer reports that no fade began.
    if (IsHeld() || Mix().fadeOutChannel(channel_, kStopFadeMilliseconds) == 0) Mix().haltChannel(channel_);
  }

  void SetVolume(float volume) override {
    if (OwnsOutput()) Mix().volume(channel_, MixerVolume(volume));
  }
  // A paused channel still counts as playing, so a held playback has not ended.
  bool HasEnded() const override { return !OwnsOutput() || Mix().playing(channel_) == 0; }

 private:
  void OnHoldChanged() override {
    if (OwnsOutput()) IsHeld() ? Mix().pause(channel_) : Mix().resume(channel_);
  }

  int channel_;
};

class StreamPlayback final : public MixerPlayback {
 public:
  /// Takes `music` over.
  StreamPlayback(AudioDevice& device, const Playback*& outputOwner, Mix_Music& music, int repeats, float volume)
      : MixerPlayback(device, outputOwner), music_(music) {
    SetVolume(volume);
    Mix().playMusic(&music_, repeats);
    OnHoldChanged();
  }
  // Done even after the stream was taken over, as each playback owns its music. If it is still
  // playing, the mixer stops it first.
  ~StreamPlayback() override { Mix().freeMusic(&music_); }

  void SetVolume(float volume) override {
    if (OwnsOutput()) Mix().volumeMusic(MixerVolume(volume));
  }
  bool HasEnded() const override { return !OwnsOutput() || Mix().playingMusic() == 0; }

 private:
  void OnHoldChanged() override {
    if (OwnsOutput()) IsHeld() ? Mix().pauseMusic() : Mix().resumeMusic();
  }

  Mix_Music& music_;
};

class MixerAudioDevice final : public AudioDevice {
 public:
  MixerAudioDevice() { Mix().allocateChannels(kChannelCount); }
  ~MixerAudioDevice() override {
    // The decoded clips go first, then the output, then SDL's audio: the reverse of the order they
    // were set up in.
    for (const auto& [clip, chunk] : chunks_) Mix().freeChunk(chunk);
    Mix().closeAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  std::unique_ptr<Playback> Play(const std::string& clip, bool loop, float volume) override {
    // The mixer counts repeats after the first play, so 0 plays a clip once.
    const int repeats = loop ? kForever : 0;
    // A streamed clip is opened anew for each play and is not cached. Starting it takes the stream
    // from whichever clip had it.
    if (ClipSeconds(clip) >= kStreamFromSeconds) {
      Mix_Music& music = Loaded(Mix().loadMus(ClipPath(clip).c_str()), clip);
      return std::make_unique<StreamPlayback>(*this, streamOwner_, music, repeats, volume);
    }
    // A new clip gets a null entry. If loading throws, the entry stays null and the next play
    // tries again.
    Mix_Chunk*& chunk = chunks_[clip];
    // The final 1 makes the mixer close the file source itself.
    if (chunk == nullptr) chunk = &Loaded(Mix().loadWavRw(SDL_RWFromFile(ClipPath(clip).c_str(), "rb"), 1), clip);
    const int channel = PickChannel();
    const Playback*& owner = channelOwners_.at(static_cast<std::size_t>(channel));
    return std::make_unique<ChannelPlayback>(*this, owner, channel, *chunk, repeats, volume);
  }

 private:
  static constexpr int kForever = -1;
  static constexpr int kAllChannels = -1;

  template <class Sound>
  static Sound& Loaded(Sound* sound, const std::string& clip) {
    if (sound == nullptr) throw AssetError(ClipPath(clip).string(), SDL_GetError());
    return *sound;
  }

  /// A free one, or else the one that has played longest.
  static int PickChannel() {
    // Channels can end on the audio thread between these two calls. Asked in this order, a full
    // set still yields a valid oldest channel; the other way round, both answers could be -1,
    // which the slot lookup rejects.
    const int oldest = Mix().groupOldest(kAllChannels);
    const int free = Mix().groupAvailable(kAllChannels);
    return free >= 0 ? free : oldest;
  }

  // Decoded short clips by name, kept until the device is destroyed.
  std::map<std::string, Mix_Chunk*> chunks_;
  std::array<const Playback*, kChannelCount> channelOwners_{};
  const Playback* streamOwner_ = nullptr;
};

}  // namespace

std::shared_ptr<AudioDevice> OpenAudioDevice() {
  const bool hasDriver = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
  // Looked up even without a driver, so a missing library is the reason logged first.
  const Result<Mixer>& mixer = TheMixer();
  if (!mixer) {
    Log::Warning("No sound ({}): playing in silence", mixer.Error());
  } else if (hasDriver && mixer->openAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferSamples) == 0) {
    // From here the device's destructor closes the output and the audio subsystem.
    return std::make_shared<MixerAudioDevice>();
  } else {
    Log::Warning("No sound device ({}): playing in silence", SDL_GetError());
  }
  // The subsystem never started, so there is nothing to shut down later.
  if (!hasDriver) return std::make_shared<SilentAudioDevice>();
  // Closing the driver waits for its watch for new devices to wake, which held up the first frame by a tenth of a
  // second, so the driver stays open for as long as the silent device does.
  return {new SilentAudioDevice, [](const SilentAudioDevice* device) {
            delete device;
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
          }};
}

}  // namespace orbitra
