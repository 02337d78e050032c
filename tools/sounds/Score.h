#pragma once

#include <string>
#include <vector>

namespace orbitra::synth {

struct Note {
  int firstStep = 0;
  int steps = 1;
  double hz = 0;
  double gain = 1;
};

struct Score {
  std::vector<Note> notes;
  int steps = 0;
};

/// Reads one word a step: "C4" or "F#5" is a note, "C4+E4+G4" a chord, "x" a drum hit and "o" a soft one, "-" holds
/// the step before and "." rests. "|" marks a bar for the reader and takes no time. Throws on any other word.
Score ParseScore(const std::vector<std::string>& lines);

}  // namespace orbitra::synth
