#pragma once

#include "core/services/AudioManager.h"

namespace orbitra {

/// Which scene brings a clip. No type belongs to two of them, so a scene that leaves takes nobody else's clip away.
enum class AudioOwner { Start, Menu, Game };

/// Adds the child "AudioManager" with the owner's sounds and music.
SceneClips BuildSceneAudio(Object& parent, AudioOwner owner);

/// The name of the clip that plays a type, or null when no scene brings one.
const char* ClipOf(SoundType type);
const char* ClipOf(MusicType type);

}  // namespace orbitra
