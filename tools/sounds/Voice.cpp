/*
 * Synthesises a note sample by sample, adding its layers into one buffer. For each sample a layer
 * works out its pitch, reads the oscillator at the modulated phase, filters the value and applies
 * the envelope. The noise generator starts from the same seed for every note and is shared by the
 * layers, so their order affects what a noise layer sounds like.
 */
#include "Voice.h"

#include <algorithm>
#include <random>

namespace orbitra::synth {
namespace {

/// A little below half the sample rate, above which a pitch folds back as a false lower one.
constexpr double kHighestHz = 0.45 * kSampleRate;

// With three values, a progress of 0.25 is place 0.5, halfway between the first two. From 1 on the
// last value holds.
double AlongPath(const std::vector<double>& path, double progress) {
  if (path.empty()) return 0;
  const double place = progress * static_cast<double>(path.size() - 1);
  const auto index = static_cast<std::size_t>(place);
  if (index + 1 >= path.size()) return path.back();
  return std::lerp(path[index], path[index + 1], place - static_cast<double>(index));
}

double Ramp(double time, double length) {
  // Tested first, so a length of 0 gives 1 and is never divided by.
  if (time >= length) return 1;
  const double progress = std::max(time / length, 0.0);
  // The curve is flat at both ends, so a fade starts and stops without a click.
  return progress * progress * (3 - 2 * progress);
}

double Decay(double time, double constant) { return constant > 0 ? std::exp(-time / constant) : 1; }

double Fraction(double value) { return value - std::floor(value); }

/// Its jump is rounded over two samples, which keeps high notes from aliasing.
double Saw(double phase, double phaseStep) {
  // Rises from -1 to 1 over a turn. The corrections bring both sides of the jump to 0, and they
  // cannot overlap as long as a step is below half a turn, which the pitch limit ensures.
  const double value = 2 * phase - 1;
  if (phase < phaseStep) return value + std::pow(1 - phase / phaseStep, 2);
  if (phase > 1 - phaseStep) return value - std::pow(1 - (1 - phase) / phaseStep, 2);
  return value;
}

double Oscillate(Wave wave, double phase, double phaseStep, std::minstd_rand& noise) {
  switch (wave) {
    case Wave::Sine:
      return std::sin(kTurn * phase);
    case Wave::Triangle:
      // The quarter turn makes it start at 0 and rise, as the sine does.
      return 1 - 4 * std::abs(Fraction(phase + 0.25) - 0.5);
    case Wave::Square:
      // Two saws half a turn apart leave -1 in the first half and 1 in the second, with both edges
      // rounded.
      return Saw(phase, phaseStep) - Saw(Fraction(phase + 0.5), phaseStep);
    case Wave::Saw:
      return Saw(phase, phaseStep);
    case Wave::Noise:
      return 2.0 * static_cast<double>(noise()) / std::minstd_rand::max() - 1;
  }
  return 0;
}

/// A two-pole filter that stays stable while its cutoff moves.
class StateVariableFilter {
 public:
  double Process(double input, Filter kind, double cutoff, double resonance) {
    // The tangent runs off to infinity at half the sample rate, so the cutoff is held below it.
    const double slope = std::tan(kTurn / 2 * std::min(cutoff, kHighestHz) / kSampleRate);
    const double damping = 1 / resonance;
    const double high = (input - (damping + slope) * bandState_ - lowState_) / (1 + slope * (damping + slope));
    const double band = slope * high + bandState_;
    const double low = slope * band + lowState_;
    bandState_ = band + slope * high;
    lowState_ = low + slope * band;
    if (kind == Filter::Low) return low;
    // The damping brings the band's peak at the cutoff to 1 at any resonance.
    return kind == Filter::Band ? band * damping : high;
  }

 private:
  double bandState_ = 0;
  double lowState_ = 0;
};

void AddLayer(Samples& samples, const Layer& layer, double noteHz, double heldSeconds, std::minstd_rand& noise) {
  const double seconds = heldSeconds + layer.release;
  const std::size_t count = SampleCount(seconds);
  samples.resize(std::max(samples.size(), count));

  const double baseHz = layer.hz > 0 ? layer.hz : noteHz * layer.ratio;
  StateVariableFilter filter;
  // Never wrapped back to 0: the modulator multiplies it by a ratio that need not be whole, and
  // would jump at each wrap.
  double turns = 0;
  for (std::size_t index = 0; index < count; ++index) {
    const double time = static_cast<double>(index) / kSampleRate;
    const double progress = time / layer.glide;
    const double wobble = std::sin(kTurn * layer.wobbleHz * time);
    const double hz =
        baseHz * std::exp2((AlongPath(layer.bend, progress) + layer.vibrato * wobble) / kSemitonesPerOctave);
    const double phaseStep = std::min(hz, kHighestHz) / kSampleRate;
    const double modulation = layer.fmDepth * Decay(time, layer.fmDecay) * std::sin(kTurn * turns * layer.fmRatio);

    // The modulation is in radians and the phase in turns, hence the division.
    double value = Oscillate(layer.wave, Fraction(turns + modulation / kTurn), phaseStep, noise);
    if (layer.filter != Filter::None) {
      value = filter.Process(value, layer.filter, AlongPath(layer.cutoff, progress), layer.resonance);
    }
    // The last ramp runs on the time left. For a note held 0.5 s with a release of 0.05 s, 0.025 s
    // are left at 0.525 s, which gives a level of one half.
    const double envelope = Ramp(time, layer.attack) * Decay(time, layer.decay) * Ramp(seconds - time, layer.release);
    // The tremolo only lowers the level: at 0.4 the factor moves between 0.6 and 1.
    samples[index] += static_cast<float>(value * layer.gain * envelope * (1 - layer.tremolo * (1 - wobble) / 2));
    turns += phaseStep;
  }
}

}  // namespace

Samples RenderNote(const Instrument& instrument, double hz, double seconds) {
  Samples samples;
  std::minstd_rand noise;
  for (const Layer& layer : instrument) AddLayer(samples, layer, hz, seconds, noise);
  return samples;
}

}  // namespace orbitra::synth
