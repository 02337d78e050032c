/*
 * Builds a reverb from six echo lines side by side, whose sum then passes through three diffusers
 * in a row. The samples are lengthened first, because the loops only run over what is there and
 * the tail needs room. Later channels get longer delays, which makes their echoes differ.
 */
#include "Reverb.h"

#include <array>

namespace orbitra::synth {
namespace {

/// The time in which the tail falls by 60 dB.
constexpr double kTailSeconds = 1.2;
constexpr float kTrebleLoss = 0.35f;
constexpr float kDiffusion = 0.6f;

// Delays in samples. They are primes, so that their echoes seldom coincide.
constexpr std::array<std::size_t, 6> kEchoDelays = {1087, 1229, 1373, 1531, 1693, 1871};
constexpr std::array<std::size_t, 3> kDiffuserDelays = {523, 337, 173};
constexpr std::size_t kChannelSpread = 30;

void AddEchoes(Samples& wet, const Samples& dry, std::size_t delay) {
  // Makes every line fall by 60 dB in the same time, whatever its delay: 1087 samples give a
  // feedback of about 0.87, 1871 about 0.78.
  const auto feedback = static_cast<float>(std::pow(0.001, static_cast<double>(delay) / (kTailSeconds * kSampleRate)));
  Samples line(delay);
  float dulled = 0;
  for (std::size_t index = 0; index < dry.size(); ++index) {
    float& slot = line[index % delay];
    // A low-pass inside the feedback loop, so each round trip loses more treble.
    dulled = std::lerp(slot, dulled, kTrebleLoss);
    wet[index] += dulled / kEchoDelays.size();
    slot = dry[index] + dulled * feedback;
  }
}

void Diffuse(Samples& samples, std::size_t delay) {
  Samples line(delay);
  for (std::size_t index = 0; index < samples.size(); ++index) {
    float& slot = line[index % delay];
    // An all-pass: it smears the echoes in time but leaves the strength of each frequency alone.
    const float stored = samples[index] + slot * kDiffusion;
    samples[index] = slot - stored * kDiffusion;
    slot = stored;
  }
}

}  // namespace

void AddReverb(Samples& samples, double amount, std::size_t channel) {
  samples.resize(samples.size() + SampleCount(kTailSeconds));
  Samples wet(samples.size());
  for (const std::size_t delay : kEchoDelays) AddEchoes(wet, samples, delay + channel * kChannelSpread);
  for (const std::size_t delay : kDiffuserDelays) Diffuse(wet, delay + channel * kChannelSpread);
  for (std::size_t index = 0; index < samples.size(); ++index)
    samples[index] += static_cast<float>(amount) * wet[index];
}

}  // namespace orbitra::synth
