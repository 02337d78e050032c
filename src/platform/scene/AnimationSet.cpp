/*
 * Turns an animation file's JSON into an `AnimationSet` and works out the value of a track at a
 * given time. `Load` reads the text and keeps the result by file name, `Parse` checks the JSON
 * syntax, and `SetReader` checks the content and fills the set. Clip names become indices while
 * reading, so players can index `clips` directly. Faulty content ends in an `AssetError` that
 * names the file and, once the JSON has parsed, the place within it.
 */
#include "platform/scene/AnimationSet.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <map>
#include <nlohmann/json.hpp>

#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

using Property = AnimationSet::Property;

/// In the order of their enumerations.
constexpr std::array<std::string_view, 5> kProperties = {"position", "rotation", "scale", "alpha", "visible"};
constexpr std::array<std::string_view, 10> kEases = {"Linear",    "InQuad", "OutQuad", "InOutQuad",  "OutCubic",
                                                     "InOutSine", "InBack", "OutBack", "OutElastic", "OutBounce"};

// Good for one file: `Read` moves the finished set out. `place_` follows the reading so that
// `Refuse` can say where a fault lies.
class SetReader {
 public:
  explicit SetReader(std::string_view fileName) : fileName_(fileName) {}

  AnimationSet Read(const Json& file) {
    try {
      AllowKeys(file, {"start", "clips", "transitions"});
      // All names go in before any clip is read, so that "start", "next" and the transitions may
      // name a clip wherever it stands in the file.
      for (const auto& [name, clip] : file.at("clips").items()) set_.clips.push_back({name});
      set_.start = ClipAt(file, "start");
      for (AnimationSet::Clip& clip : set_.clips) ReadClip(file["clips"][clip.name], clip);
      place_ = "transitions";
      for (const Json& transition : file.value("transitions", Json::array())) ReadTransition(transition);
    } catch (const Json::exception& error) {
      // Missing keys and values of the wrong type surface here as JSON exceptions, and get the
      // same file and place as the other faults.
      Refuse(error.what());
    }
    return std::move(set_);
  }

 private:
  [[noreturn]] void Refuse(std::string_view fault) const {
    throw AssetError(fileName_, fmt::format("at {}: {}", place_, fault));
  }

  // A misspelt key is refused rather than ignored. Only the refusal in `IndexIn` matters here; the
  // index is dropped.
  void AllowKeys(const Json& object, std::initializer_list<std::string_view> keys) const {
    for (const auto& [key, value] : object.items()) IndexIn(keys, key, "key");
  }

  template <class Names>
  int IndexIn(const Names& names, const std::string& name, std::string_view kind) const {
    const auto found = std::ranges::find(names, name);
    if (found == names.end()) Refuse(fmt::format("unknown {} \"{}\"", kind, name));
    return static_cast<int>(found - names.begin());
  }

  // `kNoClip` means that the key was left out. A name that matches no clip is refused instead, so
  // the two cannot be confused.
  int ClipAt(const Json& object, const char* key) const {
    if (!object.contains(key)) return AnimationSet::kNoClip;
    const std::string name = object[key];
    if (set_.IndexOf(name) == AnimationSet::kNoClip) Refuse(fmt::format("unknown clip \"{}\"", name));
    return set_.IndexOf(name);
  }

  // A lone number is shorthand: a position of 2 is 2 along `kUp`, a rotation turns about
  // `kForward`, and a scale or alpha fills all three parts.
  static Vec3 ReadValue(const Json& value, Property property) {
    if (property == Property::Visible) return Vec3(value.get<bool>() ? 1.0f : 0.0f);
    if (value.is_array()) {
      // With two numbers z stays neutral: [2, 3] is (2, 3, 0) as a position but (2, 3, 1) as a
      // scale.
      const float flatZ = property == Property::Scale ? 1 : 0;
      return {value.at(0).get<float>(), value.at(1).get<float>(), value.size() > 2 ? value[2].get<float>() : flatZ};
    }
    if (property == Property::Position) return kUp * value.get<float>();
    return (property == Property::Rotation ? kForward : Vec3(1)) * value.get<float>();
  }

  AnimationSet::Track ReadTrack(const std::string& path, const std::string& property, const Json& keys) const {
    AnimationSet::Track track{path, static_cast<Property>(IndexIn(kProperties, property, "property"))};
    for (const Json& written : keys) {
      AnimationSet::Key key{written.at(0), ReadValue(written.at(1), track.property)};
      if (written.size() > 2) key.ease = static_cast<Ease>(IndexIn(kEases, written[2], "ease"));
      // Times must strictly rise. `ValueAt` searches the keys by time and divides by the gap
      // between two neighbours, which therefore cannot be zero.
      if (!track.keys.empty() && key.time <= track.keys.back().time) Refuse("the keys are out of order");
      track.keys.push_back(key);
    }
    // `ValueAt` and `ReadClip` both use a track's keys without checking for an empty list.
    if (track.keys.empty()) Refuse("a track needs a key");
    return track;
  }

  void ReadClip(const Json& written, AnimationSet::Clip& clip) {
    place_ = clip.name;
    AllowKeys(written, {"seconds", "loop", "next", "tracks"});
    clip.loops = written.value("loop", false);
    clip.next = ClipAt(written, "next");
    const Json tracks = written.value("tracks", Json::object());
    for (const auto& [path, properties] : tracks.items()) {
      place_ = clip.name + "/" + path;
      for (const auto& [property, keys] : properties.items()) {
        clip.tracks.push_back(ReadTrack(path, property, keys));
        // Without "seconds" a clip lasts until its latest key: tracks ending at 0.5 and 1.2 give
        // 1.2. A written "seconds" replaces this, even with a shorter time.
        clip.seconds = std::max(clip.seconds, clip.tracks.back().keys.back().time);
      }
    }
    clip.seconds = written.value("seconds", clip.seconds);
  }

  void ReadTransition(const Json& written) {
    AllowKeys(written, {"from", "to", "trigger", "flag", "is"});
    // The two `contains` are equal when both keys are there or neither is, and both cases are
    // refused.
    if (!written.contains("to") || written.contains("trigger") == written.contains("flag")) {
      Refuse("a transition needs \"to\" and either \"trigger\" or \"flag\"");
    }
    set_.transitions.push_back({ClipAt(written, "from"), ClipAt(written, "to"), written.value("trigger", ""),
                                written.value("flag", ""), written.value("is", true)});
  }

  std::string_view fileName_;
  std::string place_ = "the top";
  AnimationSet set_;
};

}  // namespace

Vec3 AnimationSet::Track::ValueAt(float time) const {
  const auto after = std::ranges::upper_bound(keys, time, {}, &Key::time);
  if (after == keys.begin()) return after->value;
  const Key& before = *(after - 1);
  if (after == keys.end() || property == Property::Visible) return before.value;
  return before.value +
         (after->value - before.value) * Eased(after->ease, (time - before.time) / (after->time - before.time));
}

int AnimationSet::IndexOf(std::string_view clip) const {
  const auto found = std::ranges::find(clips, clip, &Clip::name);
  return found != clips.end() ? static_cast<int>(found - clips.begin()) : kNoClip;
}

std::shared_ptr<const AnimationSet> AnimationSet::Parse(std::string_view fileName, std::string_view text) {
  const Result<Json> file = ParseJson(text);
  if (!file) throw AssetError(fileName, file.Error());
  return std::make_shared<AnimationSet>(SetReader(fileName).Read(*file));
}

std::shared_ptr<const AnimationSet> AnimationSet::Load(std::string_view name) {
  static std::map<std::string, std::shared_ptr<const AnimationSet>> loaded;
  const std::string fileName = fmt::format("{}.json", name);
  auto& set = loaded[fileName];
  // If parsing throws, the entry stays null and the next call tries again.
  if (!set) set = Parse(fileName, Assets::Read(fileName));
  return set;
}

}  // namespace orbitra
