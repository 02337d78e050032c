#pragma once

#include <cmath>
#include <cstddef>
#include <numbers>
#include <vector>

namespace orbitra::synth {

inline constexpr int kSampleRate = 44100;
inline constexpr double kTurn = 2 * std::numbers::pi;
inline constexpr double kSemitonesPerOctave = 12;

using Samples = std::vector<float>;
/// One or two channels of the same length.
using Clip = std::vector<Samples>;

inline std::size_t SampleCount(double seconds) { return static_cast<std::size_t>(std::lround(seconds * kSampleRate)); }

}  // namespace orbitra::synth
