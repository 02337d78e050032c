#pragma once

#include "Samples.h"

namespace orbitra::synth {

/// Adds a small, soft room, and lengthens the samples by its tail. Each channel gets a slightly different room, which
/// widens a stereo clip.
void AddReverb(Samples& samples, double amount, std::size_t channel);

}  // namespace orbitra::synth
