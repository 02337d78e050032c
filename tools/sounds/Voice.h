#pragma once

#include "Recipe.h"
#include "Samples.h"

namespace orbitra::synth {

/// One note held for `seconds`, and its release. It starts and ends in silence, and is the same on every run.
Samples RenderNote(const Instrument& instrument, double hz, double seconds);

}  // namespace orbitra::synth
