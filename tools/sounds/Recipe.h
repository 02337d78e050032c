#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

/// What a sound is made from, member for member as the files in assets/sounds spell it. Times are in seconds.
namespace orbitra::synth {

enum class Wave { Sine, Triangle, Square, Saw, Noise };
enum class Filter { None, Low, Band, High };

/// One oscillator with its envelope and filter. A "path" is a list of values spread evenly over `glide`, after which
/// the last one holds.
struct Layer {
  Wave wave = Wave::Sine;
  double gain = 1;
  /// The pitch as a multiple of the note's; a layer with `hz` ignores the note.
  double ratio = 1;
  double hz = 0;
  /// A path, in semitones from the pitch.
  std::vector<double> bend;
  double glide = 0.1;

  double attack = 0.004;
  /// The time in which the level falls to 1/e. With 0 it holds.
  double decay = 0;
  /// The fade after the note's end.
  double release = 0.05;

  /// One slow oscillator moves the pitch by `vibrato` semitones and the level by the fraction `tremolo`.
  double wobbleHz = 0;
  double vibrato = 0;
  double tremolo = 0;

  /// Phase modulation: `fmDepth` radians at `fmRatio` times the pitch, dying away as `decay` does.
  double fmRatio = 1;
  double fmDepth = 0;
  double fmDecay = 0;

  Filter filter = Filter::None;
  /// A path, in hertz.
  std::vector<double> cutoff;
  double resonance = 0.7;
};

using Instrument = std::vector<Layer>;
using Instruments = std::map<std::string, Instrument>;

struct Track {
  std::string instrument;
  double gain = 1;
  /// From -1 (left) to 1 (right).
  double pan = 0;
  /// The length of one step, in beats.
  double step = 0.5;
  /// In the notation of Score.h. In a loop a short track repeats until the longest has ended.
  std::vector<std::string> notes;
};

struct Recipe {
  /// Beats a minute.
  double tempo = 120;
  /// The fraction of a step by which every second step comes late.
  double swing = 0;
  /// What rings on past the end of a loop is heard at its start, so the seam cannot be found.
  bool loop = false;
  bool stereo = false;
  /// The finished clip is scaled to this peak, in dBFS: the balance between clips is set here.
  double peak = -6;
  double reverb = 0;
  Instruments instruments;
  std::vector<Track> tracks;
};

/// The recipe, with the shared instruments added to its own. Throws on a malformed file or an unknown key.
Recipe LoadRecipe(const std::filesystem::path& recipeFile, const std::filesystem::path& sharedInstrumentsFile);

}  // namespace orbitra::synth
