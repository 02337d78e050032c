/*
 * Expands a layout's JSON into a tree in which styles, parameters, conditions and repeats are
 * settled. The private `Expand` walks down from the top entry: `WithStyles` lays the used styles
 * under the entry's own keys, `Merge` joins children by name, then parameters are put in and the
 * children follow with those they inherit. Lookups try the file first and the skin second. The
 * work is done on copies, so `content_` stays as it was parsed.
 */
#include "platform/ui/LayoutFile.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/storage/Assets.h"

namespace orbitra {
namespace {

constexpr const char* kSkinFile = "pages/Skin.json";
// Counts levels of children and of styles together, so that a style that leads back to itself ends
// in an error and not in a stack overflow.
constexpr int kDeepestNesting = 40;
constexpr int kMostRepeats = 200;

Json ParseObject(std::string_view fileName, std::string_view text) {
  Result<Json> content = ParseJson(text);
  if (!content) throw AssetError(fileName, content.Error());
  if (!content->is_object()) throw AssetError(fileName, "a layout is a JSON object");
  return std::move(*content);
}

const Json& Skin() {
  static const Json skin = ParseObject(kSkinFile, Assets::Read(kSkinFile));
  return skin;
}

std::string NameOf(const Json& entry) {
  return entry.is_object() && entry.contains("name") && entry["name"].is_string() ? entry["name"].get<std::string>()
                                                                                  : "";
}

std::string Below(const std::string& place, const Json& child) {
  const std::string name = NameOf(child);
  return place + "/" + (name.empty() ? "(unnamed)" : name);
}

/// Turns an entry named "A/B" into an entry "A" that holds "B".
Json Nested(Json entry) {
  // Takes one step off the path: "A/B/C" becomes "A" holding "B/C", which is split in turn when
  // the children of "A" are merged.
  const std::string path = NameOf(entry);
  const std::size_t slash = path.find('/');
  if (slash == std::string::npos) return entry;
  entry["name"] = path.substr(slash + 1);
  return {{"name", path.substr(0, slash)}, {"children", Json::array({std::move(entry)})}};
}

}  // namespace

// `fileName_` must be declared before `content_`, since the parse reads it after the move.
LayoutFile::LayoutFile(std::string fileName, std::string_view text)
    : fileName_(std::move(fileName)), content_(std::make_unique<Json>(ParseObject(fileName_, text))) {}

LayoutFile::~LayoutFile() = default;

void LayoutFile::Refuse(std::string_view place, std::string_view fault) const {
  throw AssetError(fileName_, fmt::format("at {}: {}", place, fault));
}

const Json* LayoutFile::LookUp(const char* section, const std::string& name) const {
  for (const Json* file : {static_cast<const Json*>(content_.get()), &Skin()}) {
    if (file->contains(section) && (*file)[section].contains(name)) return &(*file)[section][name];
  }
  return nullptr;
}

std::optional<Color> LayoutFile::ParseColor(std::string_view text) const {
  std::istringstream words{std::string(text)};
  std::string name;
  float opacity = 1;
  words >> name;
  if (!words.eof() && !(words >> opacity)) return std::nullopt;
  if (const Json* named = LookUp("colors", name); named != nullptr && named->is_string()) name = *named;
  const std::optional<Color> color = Color::Parse(name);
  return color ? std::optional(color->WithAlpha(color->a * opacity)) : std::nullopt;
}

Json LayoutFile::WithStyles(const Json& entry, const std::string& place, int depth) const {
  if (!entry.is_object()) Refuse(place, "an entry is a JSON object");
  if (depth > kDeepestNesting) Refuse(place, "a style uses itself");
  Json styled = Json::object();
  if (entry.contains("use")) {
    if (!entry["use"].is_string()) Refuse(place, "\"use\" takes names of styles");
    std::istringstream names(entry["use"].get<std::string>());
    for (std::string name; names >> name;) {
      const Json* style = LookUp("styles", name);
      if (style == nullptr) Refuse(place, fmt::format("there is no style \"{}\"", name));
      // Later names win over earlier ones, and the entry's own keys, merged last, win over the
      // styles.
      Merge(styled, WithStyles(*style, place, depth + 1), place, depth);
    }
  }
  Merge(styled, entry, place, depth);
  styled.erase("use");
  return styled;
}

// Parameters join by name, other keys are replaced whole, children are matched by name. A null is
// kept here, so an entry can cancel a key of its style; `Expand` drops it at the end.
void LayoutFile::Merge(Json& base, const Json& over, const std::string& place, int depth) const {
  for (const auto& [key, value] : over.items()) {
    if (key == "params" && value.is_object()) {
      if (!base.contains(key)) base[key] = Json::object();
      base[key].update(value);
    } else if (key != "children") {
      base[key] = value;
    }
  }
  if (!over.contains("children")) return;
  if (!over["children"].is_array()) Refuse(place, "\"children\" takes a list");
  if (!base.contains("children")) base["children"] = Json::array();

  Json& children = base["children"];
  // Counted before anything is added, and as a number because `push_back` makes iterators invalid.
  // With no style, two entries "Row" stay two, while "Row/Label" after them goes into the first.
  const auto inherited = static_cast<std::ptrdiff_t>(children.size());
  for (const Json& written : over["children"]) {
    const Json child = Nested(written);
    const std::string name = NameOf(child);
    // A path may lead into any earlier entry; a plain name changes only what a style has brought.
    const auto end = name == NameOf(written) ? children.begin() + inherited : children.end();
    const auto same = std::find_if(children.begin(), end, [&name](const Json& other) { return NameOf(other) == name; });
    if (name.empty() || same == end) {
      children.push_back(child);
    } else {
      // Both sides have their styles laid in before they are joined, so that new children can find
      // by name those that the earlier entry's styles bring.
      const std::string below = Below(place, child);
      *same = WithStyles(*same, below, depth + 1);
      Merge(*same, WithStyles(child, below, depth + 1), below, depth + 1);
    }
  }
}

Json LayoutFile::Expand(std::string_view style) const {
  Json top = style.empty() ? *content_ : Json{{"name", style}, {"use", style}};
  top.erase("styles");
  top.erase("colors");
  if (!top.contains("name")) top["name"] = Path(fileName_).stem().string();
  return Expand(top, Json::object(), NameOf(top), 0);
}

Json LayoutFile::Expand(const Json& written, const Json& outerParameters, const std::string& place, int depth) const {
  Json entry = WithStyles(written, place, depth);
  const auto substitute = [&](Json& value, const Json& parameters) {
    // Acts on strings that start with "$" and puts in the parameter's value with its own JSON
    // type. Lists and objects are not searched.
    if (!value.is_string() || !value.get_ref<const std::string&>().starts_with('$')) return;
    const std::string name = value.get<std::string>().substr(1);
    if (!parameters.contains(name)) Refuse(place, fmt::format("there is no parameter \"{}\"", name));
    value = parameters[name];
  };

  Json parameters = outerParameters;
  const Json declared = entry.value("params", Json::object());
  entry.erase("params");
  // A key named like a parameter sets it. With "params": {"size": 40} and "width": "$size", an
  // entry with "size": 60 gets a width of 60, one without it 40. The given value is resolved
  // against the outer parameters, so "size": "$size" passes on the outer one.
  for (const auto& [name, fallback] : declared.items()) {
    Json value = entry.value(name, fallback);
    substitute(value, outerParameters);
    parameters[name] = std::move(value);
    entry.erase(name);
  }
  for (Json& value : entry) substitute(value, parameters);
  // Null drops the entry with all under it; false does not. An "if" of "$icon" with a null default
  // thus hides an entry that was given no icon.
  if (entry.contains("if") && entry["if"].is_null()) return nullptr;
  entry.erase("if");

  Json expanded = Json::object();
  for (const auto& [key, value] : entry.items()) {
    if (!value.is_null() && key != "children") expanded[key] = value;
  }
  Json children = Json::array();
  for (const Json& writtenChild : entry.value("children", Json::array())) {
    Json child = Expand(writtenChild, parameters, Below(place, writtenChild), depth + 1);
    if (child.is_null()) continue;
    // The child is expanded already, so the count may come from a parameter. "Star" with a repeat
    // of 3 becomes "Star0" to "Star2"; 0 leaves none.
    const Json repeat = child.value("repeat", Json());
    child.erase("repeat");
    if (repeat.is_null()) {
      children.push_back(std::move(child));
      continue;
    }
    if (!repeat.is_number_unsigned() || repeat > kMostRepeats) Refuse(Below(place, child), "\"repeat\" takes a count");
    for (int index = 0; index < repeat; ++index) {
      children.push_back(child);
      children.back()["name"] = NameOf(child) + std::to_string(index);
    }
  }
  expanded["children"] = std::move(children);
  return expanded;
}

}  // namespace orbitra
