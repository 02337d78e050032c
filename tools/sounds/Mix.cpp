/*
 * Renders every track of a recipe into one or two channels and finishes them as a clip. The
 * longest track sets the length; each track becomes one mono buffer that is added to the channels
 * with a gain for each side. Reverb and rumble removal then run on each channel, and a loop folds
 * its tail back onto its start, which has to come after the reverb has made that tail. Scaling
 * comes next and covers all channels at once, because the trim of a one-shot clip measures against
 * the scaled peak.
 */
#include "Mix.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "Reverb.h"
#include "Score.h"
#include "Voice.h"

namespace orbitra::synth {
namespace {

/// Relative to the peak.
constexpr double kInaudibleDb = -48;
constexpr double kEndFadeSeconds = 0.02;
/// The encoder smears an attack backwards; this much silence keeps that off the first sample.
constexpr double kLeadInSeconds = 0.003;
constexpr double kRumbleHz = 25;

// The divisor is 20 because this scales amplitude, not power: -6 dB gives about 0.5.
float Amplitude(double decibels) { return static_cast<float>(std::pow(10, decibels / 20)); }

double StepSeconds(const Recipe& recipe, const Track& track) { return track.step * 60 / recipe.tempo; }

void AddAt(Samples& target, std::size_t start, const Samples& source, double gain) {
  // Only ever grows the target, filling with zeros, so sounds may be added in any order and
  // overlap.
  target.resize(std::max(target.size(), start + source.size()));
  for (std::size_t index = 0; index < source.size(); ++index) {
    target[start + index] += source[index] * static_cast<float>(gain);
  }
}

Samples RenderTrack(const Recipe& recipe, const Track& track, double clipSeconds) {
  const Score score = ParseScore(track.notes);
  const double stepSeconds = StepSeconds(recipe, track);
  // Rounded, since the quotient of two doubles can fall just short of a whole number. At tempo 120
  // and step 0.5 a step lasts 0.25 s, so a 4 s loop has 16 steps: a score of 8 plays twice, one of
  // 6 throws.
  const auto clipSteps = static_cast<int>(std::lround(clipSeconds / stepSeconds));
  if (recipe.loop && clipSteps % score.steps != 0) {
    throw std::runtime_error("the " + track.instrument + " track does not divide the loop evenly");
  }

  Samples samples;
  // Repeated notes are rendered once. The gain is not part of the key because it is applied when
  // the sound is added.
  std::map<std::pair<double, int>, Samples> rendered;
  for (int offset = 0; offset < (recipe.loop ? clipSteps : score.steps); offset += score.steps) {
    for (const Note& note : score.notes) {
      Samples& sound = rendered[{note.hz, note.steps}];
      if (sound.empty()) sound = RenderNote(recipe.instruments.at(track.instrument), note.hz, note.steps * stepSeconds);
      const int step = offset + note.firstStep;
      // Odd steps come late: with a swing of 0.2, step 3 starts at 3.2 steps.
      const double start = kLeadInSeconds + (step + step % 2 * recipe.swing) * stepSeconds;
      AddAt(samples, SampleCount(start), sound, note.gain * track.gain);
    }
  }
  return samples;
}

void RemoveRumble(Samples& samples) {
  constexpr double kRate = kTurn * kRumbleHz / kSampleRate;
  double rumble = 0;
  for (float& sample : samples) {
    // A one-pole low-pass follows the slow part of the signal, and subtracting it leaves the rest.
    rumble += (sample - rumble) * kRate;
    sample -= static_cast<float>(rumble);
  }
}

void WrapAround(Samples& samples, std::size_t length) {
  // The modulo lets a tail longer than the loop go round more than once.
  for (std::size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
  samples.resize(length);
}

void Normalise(Clip& clip, float peak) {
  float loudest = 0;
  for (const Samples& channel : clip) {
    for (const float sample : channel) loudest = std::max(loudest, std::abs(sample));
  }
  // Also keeps the division below from dividing by zero.
  if (loudest == 0) throw std::runtime_error("the clip is silent");
  for (Samples& channel : clip) {
    for (float& sample : channel) sample *= peak / loudest;
  }
}

void TrimTail(Clip& clip, float inaudible) {
  std::size_t audible = 0;
  for (const Samples& channel : clip) {
    const auto last = std::find_if(channel.rbegin(), channel.rend(), [&](float s) { return std::abs(s) > inaudible; });
    // The distance from the front is one past the last audible sample: if that is index 899, it is
    // 900. The larger value of the channels wins, so they stay equally long.
    audible = std::max(audible, static_cast<std::size_t>(channel.rend() - last));
  }
  const std::size_t fade = SampleCount(kEndFadeSeconds);
  for (Samples& channel : clip) {
    channel.resize(audible + fade);
    for (std::size_t index = 0; index < fade; ++index) {
      channel[audible + index] *= 1 - static_cast<float>(index) / static_cast<float>(fade);
    }
  }
}

}  // namespace

Clip Mix(const Recipe& recipe) {
  double seconds = 0;
  for (const Track& track : recipe.tracks) {
    seconds = std::max(seconds, ParseScore(track.notes).steps * StepSeconds(recipe, track));
  }

  Clip clip(recipe.stereo ? 2 : 1);
  for (const Track& track : recipe.tracks) {
    const Samples samples = RenderTrack(recipe, track, seconds);
    // The squares of the two gains add up to 2 at any pan, so a stereo track keeps its power as it
    // moves; in the centre both are 1.
    AddAt(clip.front(), 0, samples, std::sqrt(1 - track.pan));
    if (recipe.stereo) AddAt(clip.back(), 0, samples, std::sqrt(1 + track.pan));
  }

  for (std::size_t channel = 0; channel < clip.size(); ++channel) {
    AddReverb(clip[channel], recipe.reverb, channel);
    RemoveRumble(clip[channel]);
    if (recipe.loop) WrapAround(clip[channel], SampleCount(seconds));
  }
  Normalise(clip, Amplitude(recipe.peak));
  if (!recipe.loop) TrimTail(clip, Amplitude(recipe.peak + kInaudibleDb));
  return clip;
}

}  // namespace orbitra::synth
