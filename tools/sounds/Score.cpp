/*
 * Turns the words of a score into notes placed on a grid of steps. Each word except a bar moves
 * the step count on by one, so the count is both the place of the next note and, in the end, the
 * full length with its rests.
 */
#include "Score.h"

#include <cctype>
#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "Samples.h"

namespace orbitra::synth {
namespace {

constexpr double kA4Hz = 440;
constexpr double kSoftHitGain = 0.45;
// The index of a letter is its distance from C in semitones; the gaps are the sharps.
constexpr std::string_view kOctave = "C_D_EF_G_A_B";

Note ParseNote(const std::string& name, int step) {
  if (name == "x" || name == "o") return {.firstStep = step, .hz = kA4Hz, .gain = name == "x" ? 1 : kSoftHitGain};

  const bool sharp = name.size() == 3 && name[1] == '#';
  if ((name.size() != 2 && !sharp) || name[0] < 'A' || name[0] > 'G' || !std::isdigit(name.back())) {
    throw std::runtime_error("\"" + name + "\" is not a note");
  }
  // F#5 gives 5 + 1 - 9 = -3 semitones, and one octave up makes 440 * 2^0.75, about 740 Hz.
  const int semitonesFromA = static_cast<int>(kOctave.find(name[0])) + sharp - static_cast<int>(kOctave.find('A'));
  return {.firstStep = step, .hz = kA4Hz * std::exp2(name.back() - '4' + semitonesFromA / kSemitonesPerOctave)};
}

void AddStep(Score& score, const std::string& word) {
  if (word == "-") {
    for (Note& note : score.notes) {
      // Extends only notes that end right here, so a whole chord is held, while a hold after a
      // rest changes nothing and acts as a rest.
      if (note.firstStep + note.steps == score.steps) ++note.steps;
    }
  } else if (word != ".") {
    std::istringstream chord(word);
    for (std::string name; std::getline(chord, name, '+');) score.notes.push_back(ParseNote(name, score.steps));
  }
  ++score.steps;
}

}  // namespace

Score ParseScore(const std::vector<std::string>& lines) {
  Score score;
  for (const std::string& line : lines) {
    std::istringstream words(line);
    for (std::string word; words >> word;) {
      if (word != "|") AddStep(score, word);
    }
  }
  // A score that passes has at least one step, which the mixer needs for its modulo and its repeat
  // loop.
  if (score.notes.empty()) throw std::runtime_error("a track has no notes");
  return score;
}

}  // namespace orbitra::synth
