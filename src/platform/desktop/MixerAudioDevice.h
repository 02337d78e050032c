#pragma once

#include <memory>

namespace orbitra {

class AudioDevice;

/// The machine's sound output, through SDL2_mixer, or a silent device where there is none. Long clips are streamed,
/// one at a time; short ones are decoded when first played and then kept.
std::shared_ptr<AudioDevice> OpenAudioDevice();

}  // namespace orbitra
