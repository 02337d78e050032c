#pragma once

#include <vector>

#include "core/services/SoundType.h"
#include "platform/scene/Component.h"

namespace orbitra {

class AudioSource;

/// A scene's source for one type of music or sound.
template <class Type>
class AudioClip final : public Component {
 public:
  AudioClip(Type type, Ref<AudioSource> source) : m_Type(type), m_AudioSource(std::move(source)) {}

  const Type m_Type;
  const Ref<AudioSource> m_AudioSource;
};

using MusicClip = AudioClip<MusicType>;
using SoundClip = AudioClip<SoundType>;

/// The clips that one scene brings.
struct SceneClips {
  std::vector<Ref<MusicClip>> m_SceneMusics;
  std::vector<Ref<SoundClip>> m_SceneSounds;
};

/// Plays music and sounds by type, as far as the profile's switches allow. It owns no clips: each scene registers its
/// own, and the first clip of a type wins. A type without a clip is logged and stays silent.
class AudioManager final : public Component {
 public:
  static AudioManager& instance() { return *_instance; }

  void AddMusicToList(MusicClip* clip, MusicType type);
  void AddSoundToList(SoundClip* clip, SoundType type);
  void RemoveMusicFromList(const MusicClip* clip, MusicType type);
  void RemoveSoundFromList(const SoundClip* clip, SoundType type);
  /// The four above for each clip of a scene, music first.
  void AddClips(const SceneClips& clips);
  void RemoveClips(const SceneClips& clips);

  /// In place of the music that is playing.
  void PlayMusic(MusicType type);
  void StopAllMusic() const;
  void SetMusicVolume(float value, MusicType type) const;
  MusicType CurrentMusicType() const { return currMusicType; }
  MusicType PreviousMusicType() const { return prevMusicType; }

  void PlaySound(SoundType type) const;
  /// Also brings the music back to its full volume.
  void StopSound(SoundType type) const;
  void StopLoopSound(SoundType type) const;
  /// Lowers the music for the length of a jingle. The caller starts the routine, so it ends with the caller's page.
  Routine PlaySoundAndAfterCompletePlayMusic(SoundType type);

 private:
  void OnCreate() override { _instance = this; }

  static inline Ref<AudioManager> _instance;
  MusicType currMusicType = MusicType::MENU_WATER;
  MusicType prevMusicType = MusicType::MENU_WATER;
  std::vector<Ref<MusicClip>> m_Musics;
  std::vector<Ref<SoundClip>> m_Sounds;
};

inline void PlaySound(SoundType type) { AudioManager::instance().PlaySound(type); }
inline void PlayClickSound() { PlaySound(SoundType::Btn_Click); }

/// Keeps a scene's clips registered while it is enabled.
class LoadingSceneAudio final : public Component {
 public:
  LoadingSceneAudio(AudioManager& manager, SceneClips clips) : m_AudioManager(manager), clips_(std::move(clips)) {}

 private:
  void OnEnable() override { m_AudioManager->AddClips(clips_); }
  void OnDisable() override { m_AudioManager->RemoveClips(clips_); }

  Ref<AudioManager> m_AudioManager;
  SceneClips clips_;
};

}  // namespace orbitra
