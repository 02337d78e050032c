/*
 * Holds the tables that tie each music and sound type to a clip name, a loop flag and the scene
 * that owns it, and builds the audio objects from them. A scene passes its owner value and gets
 * only the clips listed under it, each on a child object of its own. The lookups by type read the
 * same tables but ignore the owner, so they need no built objects.
 */
#include "scenes/SceneAudio.h"

#include <algorithm>
#include <span>

#include "platform/audio/AudioSource.h"

namespace orbitra {
namespace {

template <class Type>
struct Entry {
  Type type;
  const char* clip;
  // Decides which call of `BuildSceneAudio` creates the clip; a row is built for this one owner
  // only.
  AudioOwner owner;
  // Off unless a row says otherwise, so one-shot sounds leave it out.
  bool loops = false;
};

using enum AudioOwner;

constexpr Entry<MusicType> kMusic[] = {
    {MusicType::MENU_WATER, "music_menu_water", Menu, true},
    {MusicType::MENU_DESERT, "music_menu_desert", Menu, true},
    {MusicType::GAME, "music_game", Game, true},
    {MusicType::LOADING, "music_loading", Start, true},
};

// A type needs a row here to be built or found. The order within an owner is the order of the
// children and of the returned list.
constexpr Entry<SoundType> kSounds[] = {
    {SoundType::Pop, "pop", Start},
    {SoundType::Extra_Point, "extra_point", Start},
    {SoundType::Burst, "burst", Start},
    {SoundType::ParticleEffect, "particle_effect", Start},
    {SoundType::Prop, "prop", Start},
    {SoundType::Btn_Click, "button_click", Start},
    {SoundType::KestrovaLogo, "logo_jingle", Start},
    {SoundType::HighScore, "high_score", Start},
    {SoundType::WinScreen, "win_screen", Start},

    {SoundType::Tower_Enable, "tower_enable", Start},
    {SoundType::Ratbert, "voice_01", Menu},
    {SoundType::DVA, "voice_02", Menu},
    {SoundType::Stryker, "voice_03", Menu},
    {SoundType::boomer, "voice_04", Menu},
    {SoundType::UFO, "voice_05", Menu},
    {SoundType::mr_tord, "voice_06", Menu},
    {SoundType::X_Wing, "voice_07", Menu},
    {SoundType::pacifire, "voice_08", Menu},
    {SoundType::andy, "voice_09", Menu},
    {SoundType::Squirt, "voice_10", Menu},
    {SoundType::flipper, "voice_11", Menu},
    {SoundType::poppleton, "voice_12", Menu},

    {SoundType::BallWater, "ball_water", Game},
    {SoundType::BallDesert, "ball_desert", Game},
    {SoundType::LevelFailed, "level_failed", Game},
    {SoundType::BallCoinHit, "ball_coin_hit", Game},
    {SoundType::BombBlast, "bomb_blast", Game},
    {SoundType::BombEquipSound, "bomb_equip", Game, true},
    {SoundType::CharacterDie, "character_die", Game},
    {SoundType::SlowTimePowerupUse, "slow_time", Game, true},
    {SoundType::TowerBallHit, "tower_ball_hit", Game},
    {SoundType::WrongHitRing, "wrong_hit_ring", Game},
};

template <class Type>
std::vector<Ref<AudioClip<Type>>> AddClips(Object& holder, std::span<const Entry<Type>> entries, AudioOwner owner) {
  std::vector<Ref<AudioClip<Type>>> clips;
  for (const Entry<Type>& entry : entries) {
    if (entry.owner != owner) continue;
    Object& object = holder.AddChild(entry.clip);
    // The inner `Add` runs first, since the clip takes the source as an argument; both end up on
    // the same object, which bears the clip's name.
    clips.emplace_back(object.Add<AudioClip<Type>>(entry.type, object.Add<AudioSource>(entry.clip, entry.loops)));
  }
  return clips;
}

template <class Type>
const char* ClipIn(std::span<const Entry<Type>> entries, Type type) {
  // A linear search in which the first match wins, so a second row for the same type would be
  // built but never found here. A type with no row gives null, which callers must expect.
  const auto found = std::ranges::find(entries, type, &Entry<Type>::type);
  return found == entries.end() ? nullptr : found->clip;
}

}  // namespace

// The type is spelled out because it can't be deduced from a plain array where a span is expected.
const char* ClipOf(SoundType type) { return ClipIn<SoundType>(kSounds, type); }

const char* ClipOf(MusicType type) { return ClipIn<MusicType>(kMusic, type); }

SceneClips BuildSceneAudio(Object& parent, AudioOwner owner) {
  Object& holder = parent.AddChild("AudioManager");
  Object& sounds = holder.AddChild("Sounds");
  Object& music = holder.AddChild("Music");
  // Braces evaluate from left to right, so music is built before sounds, in the order of the
  // result's fields. For `Menu` that makes 2 music clips and 12 sounds; for `Start`, 1 and 10.
  return {AddClips<MusicType>(music, kMusic, owner), AddClips<SoundType>(sounds, kSounds, owner)};
}

}  // namespace orbitra
