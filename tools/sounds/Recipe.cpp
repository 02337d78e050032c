/*
 * Reads recipes from JSON and rejects what the lenient conversion would let pass. The macros
 * generate conversions in both directions, and Load uses both: it reads a record, writes it back
 * and compares the two. LoadRecipe does this for the recipe and the shared instruments, merges
 * them and checks what the mixer relies on.
 */
#include "Recipe.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace orbitra::synth {

// A name missing from the table converts to the first entry, so a mistyped wave becomes a sine
// without an error; Load notices because it is written back as "sine". Likewise, a missing key
// keeps the member's initial value.
NLOHMANN_JSON_SERIALIZE_ENUM(Wave, {{Wave::Sine, "sine"},
                                    {Wave::Triangle, "triangle"},
                                    {Wave::Square, "square"},
                                    {Wave::Saw, "saw"},
                                    {Wave::Noise, "noise"}})
NLOHMANN_JSON_SERIALIZE_ENUM(
    Filter, {{Filter::None, "none"}, {Filter::Low, "low"}, {Filter::Band, "band"}, {Filter::High, "high"}})
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Layer, wave, gain, ratio, hz, bend, glide, attack, decay, release,
                                                wobbleHz, vibrato, tremolo, fmRatio, fmDepth, fmDecay, filter, cutoff,
                                                resonance)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Track, instrument, gain, pan, step, notes)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Recipe, tempo, swing, loop, stereo, peak, reverb, instruments, tracks)

namespace {

template <class T>
T Load(const std::filesystem::path& file) {
  std::ifstream stream(file);
  if (!stream) throw std::runtime_error("cannot open " + file.string());
  const nlohmann::json written = nlohmann::json::parse(stream);
  T record = written.get<T>();

  // A mistyped key or name is one that does not survive being written back.
  for (const nlohmann::json& change : nlohmann::json::diff(written, nlohmann::json(record))) {
    // An added key is one the file left out and the defaults filled in. A mistyped key shows up as
    // a removal, a mistyped name as a replacement.
    if (change["op"] == "add") continue;
    throw std::runtime_error("unknown key or value at " + file.filename().string() + change["path"].get<std::string>());
  }
  return record;
}

}  // namespace

Recipe LoadRecipe(const std::filesystem::path& recipeFile, const std::filesystem::path& sharedInstrumentsFile) {
  Recipe recipe = Load<Recipe>(recipeFile);
  // Merging skips names that already exist, so a recipe's own instrument wins over a shared one.
  recipe.instruments.merge(Load<Instruments>(sharedInstrumentsFile));
  for (const Track& track : recipe.tracks) {
    if (!recipe.instruments.contains(track.instrument)) throw std::runtime_error("no instrument " + track.instrument);
    // The mixer divides by the tempo and by the length of a step.
    if (track.step <= 0 || recipe.tempo <= 0) throw std::runtime_error("tempo and step must be above 0");
  }
  return recipe;
}

}  // namespace orbitra::synth
