#pragma once

#include <filesystem>

#include "Samples.h"

namespace orbitra::synth {

/// Writes the clip as Ogg Vorbis that decodes to exactly as many samples. Throws if it cannot.
void WriteOggFile(const std::filesystem::path& file, const Clip& clip);

}  // namespace orbitra::synth
