/*
 * Turns a list of valid samples into a stream of damaged ones. Next copies a sample chosen by Pick
 * and passes it to Bend several times; Bend finds a spot with Place and cuts, flips, inserts or
 * doubles text there. The random choices all come from the one random_ member, so adding or
 * reordering a draw changes the inputs that follow for a given seed.
 */
#pragma once

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/base/Random.h"
#include "platform/base/Text.h"

namespace orbitra {

/// Inputs for the fuzz tests: each one a valid sample, bent a few times the way damaged files, hostile answers and
/// odd links are bent. One seed gives one sequence. ORBITRA_FUZZ_RUNS asks for a longer run than every test run makes,
/// and ORBITRA_FUZZ_SEED for other sequences.
class Mutations {
 public:
  static constexpr int kShortRun = 1500;

  // Needs at least one sample, as Pick has to return one. The number from the environment is added
  // to the seed: with 10, the seeds 1 and 2 become 11 and 12 and stay different.
  Mutations(std::vector<std::string> samples, std::uint64_t seed)
      : samples_(std::move(samples)), random_(seed + FromEnvironment("ORBITRA_FUZZ_SEED", 0)) {}

  // A value that does not parse falls back to 1500. With 0 or less, the countdown loops of the
  // tests do not run.
  static int Runs() { return FromEnvironment("ORBITRA_FUZZ_RUNS", kShortRun); }

  // Range leaves out its upper bound, so a copy gets 1 to 6 changes, each made to the result of
  // the one before. It can still come out unchanged, for instance when the only change erases at
  // the very end.
  std::string Next() {
    constexpr int kMostChanges = 6;
    std::string text = Pick();
    for (int change = random_.Range(1, kMostChanges + 1); change > 0; --change) Bend(text);
    return text;
  }

 private:
  static int FromEnvironment(const char* name, int fallback) {
    const char* given = std::getenv(name);
    return given != nullptr ? ParseInt(given).value_or(fallback) : fallback;
  }

  const std::string& Pick() { return samples_[random_.Range(0, static_cast<int>(samples_.size()))]; }

  // Gives 0 up to and including the length, so abc has four places, 0 to 3. The last one suits
  // insert, erase, substr and resize, but holds no character.
  std::size_t Place(const std::string& text) { return random_.Range(0, static_cast<int>(text.size()) + 1); }

  void Bend(std::string& text) {
    // What breaks readers: structure cut or doubled, numbers out of range, escapes, nulls, and huge nesting.
    static const std::vector<std::string> kTokens = {"\"",
                                                     "\\",
                                                     "{",
                                                     "}",
                                                     "[",
                                                     "]",
                                                     ":",
                                                     ",",
                                                     "null",
                                                     "true",
                                                     "-1",
                                                     "0",
                                                     "2147483648",
                                                     "-2147483649",
                                                     "1e309",
                                                     "-0",
                                                     "1.5",
                                                     "\"\"",
                                                     "{}",
                                                     "[]",
                                                     "\\u0000",
                                                     "\\ud800",
                                                     std::string(1, '\0'),
                                                     "\xff\xfe",
                                                     "%",
                                                     "%zz",
                                                     "%00",
                                                     "&",
                                                     "=",
                                                     "?",
                                                     "#",
                                                     "/",
                                                     "..",
                                                     "://",
                                                     std::string(300, '['),
                                                     std::string(70000, 'A')};
    const std::size_t at = Place(text);
    switch (random_.Range(0, 6)) {
      case 0:
        // Flips one of the 8 bits; bit 0 turns the digit 0 into 1. A place past the end is pulled
        // back to the last byte, and an empty text has none to flip.
        if (!text.empty()) text[std::min(at, text.size() - 1)] ^= static_cast<char>(1 << random_.Range(0, 8));
        break;
      case 1:
        // The zero byte among the tokens is built with a count, because a literal would end at the
        // zero and insert nothing.
        text.insert(at, kTokens[random_.Range(0, static_cast<int>(kTokens.size()))]);
        break;
      case 2:
        text.erase(at, random_.Range(1, 16));
        break;
      case 3:
        // The place is at most the length, so this cuts the tail and does not pad; 0 leaves an
        // empty text.
        text.resize(at);
        break;
      case 4: {
        const std::string& other = Pick();
        const std::size_t from = Place(other);
        text.insert(at, other.substr(from, random_.Range(1, 64)));
        break;
      }
      default:
        // substr makes its copy before the insert shifts the text. With abcd, place 1 and length
        // 2, bc is doubled and gives abcbcd.
        text.insert(at, text.substr(at, random_.Range(1, 32)));
        break;
    }
  }

  std::vector<std::string> samples_;
  Random random_;
};

}  // namespace orbitra
