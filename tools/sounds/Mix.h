#pragma once

#include "Recipe.h"
#include "Samples.h"

namespace orbitra::synth {

/// The finished clip, at the recipe's peak: a loop exactly as long as its longest track, anything else cut where it
/// has died away. Throws if a track does not fit its loop or the result is silent.
Clip Mix(const Recipe& recipe);

}  // namespace orbitra::synth
