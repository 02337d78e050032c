/*
 * Keeps one list of clips for music and one for sounds, and the same templates search, fill and
 * empty both by type. Scenes fill the lists, and a play call looks up the source for its type and
 * starts it. The profile's switches are read only when something is about to play, so stopping and
 * volume changes work with them off. The current music type links the calls: jingles lower and
 * restore the volume of whatever it names.
 */
#include "core/services/AudioManager.h"

#include <algorithm>

#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"

namespace orbitra {
namespace {

template <class Type>
using Clips = std::vector<Ref<AudioClip<Type>>>;

template <class Type>
auto Find(const Clips<Type>& clips, Type type) {
  // An entry can be null until the next Add sweeps the list, so each one is tested before its type
  // is read.
  return std::ranges::find_if(clips, [type](const auto& clip) { return clip && clip->m_Type == type; });
}

template <class Type>
AudioSource* SourceOf(const Clips<Type>& clips, Type type) {
  const auto found = Find(clips, type);
  if (found != clips.end()) return (*found)->m_AudioSource.Get();
  Log::Info("Music is not there ");
  return nullptr;
}

template <class Type>
void Add(Clips<Type>& clips, AudioClip<Type>* clip, Type type) {
  std::erase(clips, nullptr);
  if (clip != nullptr && Find(clips, type) == clips.end()) clips.emplace_back(clip);
}

template <class Type>
void Remove(Clips<Type>& clips, const AudioClip<Type>* clip, Type type) {
  // SourceOf answers null when the type has no entry, and this keeps erase from being given the
  // end iterator, which is undefined behaviour.
  if (clip != nullptr && SourceOf(clips, type) != nullptr) clips.erase(Find(clips, type));
}

}  // namespace

void AudioManager::AddMusicToList(MusicClip* clip, MusicType type) { Add(m_Musics, clip, type); }

void AudioManager::AddSoundToList(SoundClip* clip, SoundType type) { Add(m_Sounds, clip, type); }

void AudioManager::RemoveMusicFromList(const MusicClip* clip, MusicType type) { Remove(m_Musics, clip, type); }

void AudioManager::RemoveSoundFromList(const SoundClip* clip, SoundType type) { Remove(m_Sounds, clip, type); }

void AudioManager::AddClips(const SceneClips& clips) {
  // Each Ref in the scene's lists must hold a clip, because its type is read here before Add can
  // test for null.
  for (const Ref<MusicClip>& clip : clips.m_SceneMusics) AddMusicToList(clip.Get(), clip->m_Type);
  for (const Ref<SoundClip>& clip : clips.m_SceneSounds) AddSoundToList(clip.Get(), clip->m_Type);
}

void AudioManager::RemoveClips(const SceneClips& clips) {
  for (const Ref<MusicClip>& clip : clips.m_SceneMusics) RemoveMusicFromList(clip.Get(), clip->m_Type);
  for (const Ref<SoundClip>& clip : clips.m_SceneSounds) RemoveSoundFromList(clip.Get(), clip->m_Type);
}

void AudioManager::PlayMusic(MusicType type) {
  // With music switched off nothing changes: the current and previous types stay as they were.
  if (!PlayerDataHandler::playerData.isMusicOn) return;
  StopAllMusic();
  // Both types move on even when no clip is found. After MENU_WATER, playing another type makes
  // that one current and MENU_WATER previous; playing the same type twice makes both equal.
  prevMusicType = std::exchange(currMusicType, type);
  if (AudioSource* source = SourceOf(m_Musics, type)) source->Play();
}

void AudioManager::StopAllMusic() const {
  for (const Ref<MusicClip>& clip : m_Musics) {
    if (clip) clip->m_AudioSource->Stop();
  }
}

void AudioManager::SetMusicVolume(float value, MusicType type) const {
  if (AudioSource* source = SourceOf(m_Musics, type)) source->SetVolume(value);
}

void AudioManager::PlaySound(SoundType type) const {
  if (!PlayerDataHandler::playerData.isSoundOn) return;
  if (AudioSource* source = SourceOf(m_Sounds, type)) source->Play();
}

void AudioManager::StopSound(SoundType type) const {
  // A jingle may be cut short before its routine gets to restore the music, so the volume is
  // brought back here too. StopLoopSound leaves the music alone.
  SetMusicVolume(GameConstants::fullSound, currMusicType);
  StopLoopSound(type);
}

void AudioManager::StopLoopSound(SoundType type) const {
  if (AudioSource* source = SourceOf(m_Sounds, type)) source->Stop();
}

Routine AudioManager::PlaySoundAndAfterCompletePlayMusic(SoundType type) {
  SetMusicVolume(GameConstants::decreaseSoundValue, currMusicType);
  PlaySound(type);
  const AudioSource* source = SourceOf(m_Sounds, type);
  if (source == nullptr) co_return;
  // The wait is the clip's length, not a watch on the source, so it lasts as long when sounds are
  // switched off. If the routine is ended during the wait, the line below does not run and
  // StopSound has to restore the volume.
  co_await Seconds{source->ClipSeconds()};
  SetMusicVolume(GameConstants::fullSound, currMusicType);
}

}  // namespace orbitra
