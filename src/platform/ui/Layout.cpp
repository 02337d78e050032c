/*
 * Turns JSON layout entries into trees of objects with their components. The work has two phases:
 * `ReadNode` checks an expanded entry and turns it into builder steps and child nodes, then
 * `Build` runs those steps on real objects without looking at the JSON again. In the first phase
 * `EntryReader` records which keys were asked for, so that a misspelt one is refused instead of
 * ignored. Named layouts are kept after their first reading, so building one again skips the file
 * and the checks.
 */
#include "platform/ui/Layout.h"

#include <fmt/core.h>

#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "platform/scene/Animator.h"
#include "platform/storage/Assets.h"
#include "platform/ui/Arrange.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutFile.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextField.h"

namespace orbitra {
namespace {

template <class T>
using Choices = std::initializer_list<std::pair<std::string_view, T>>;

// Fractions of width and height, with y growing upwards: "top-left" is x = 0, y = 1.
const Choices<Vec2> kAnchors = {{"center", {0.5f, 0.5f}}, {"top", {0.5f, 1}},      {"bottom", {0.5f, 0}},
                                {"left", {0, 0.5f}},      {"right", {1, 0.5f}},    {"top-left", {0, 1}},
                                {"top-right", {1, 1}},    {"bottom-left", {0, 0}}, {"bottom-right", {1, 0}}};

/// Reads the keys of one expanded entry, and refuses a wrong value or a key that nothing has asked for.
class EntryReader {
 public:
  EntryReader(const LayoutFile& file, const Json& entry, std::string place)
      : file_(file), entry_(entry), place_(std::move(place)) {}

  // Does not mark the key as read. Code that only tests for a key must still take its value, or
  // `RefuseUnread` will refuse it.
  bool Has(const char* key) const { return entry_.contains(key); }

  float Number(const char* key, float fallback = 0) { return Has(key) ? ToNumber(key, Take(key)) : fallback; }

  bool Flag(const char* key, bool fallback = false) {
    if (!Has(key)) return fallback;
    if (!Take(key).is_boolean()) Refuse(key, "true or false");
    return Take(key);
  }

  std::string String(const char* key) {
    if (!Has(key)) return {};
    if (!Take(key).is_string()) Refuse(key, "a text");
    return Take(key);
  }

  Vec2 Pair(const char* key, Vec2 fallback = {}) {
    if (!Has(key)) return fallback;
    const auto [x, y] = Both(key);
    return {ToNumber(key, x), ToNumber(key, y)};
  }

  /// A name such as "top-left", or fractions.
  Vec2 Spot(const char* key, Vec2 fallback) {
    return Has(key) && Take(key).is_string() ? Choice(key, kAnchors, fallback) : Pair(key, fallback);
  }

  // One value sets both axes, and the two may follow different rules: [300, "fit"] is 300 wide and
  // fits its height. A missing key leaves both at their defaults.
  std::array<Extent, 2> Extents(const char* key) {
    if (!Has(key)) return {};
    const auto toExtent = [&](const Json& value) -> Extent {
      if (value == "fill") return {Extent::Rule::Fill};
      if (value == "fit") return {Extent::Rule::Fit};
      if (!value.is_number() || value < 0) Refuse(key, "a length, \"fill\" or \"fit\"");
      return {Extent::Rule::Fixed, value};
    };
    const auto [x, y] = Both(key);
    return {toExtent(x), toExtent(y)};
  }

  // Four numbers fill the insets in order. One or two are mirrored: [10, 20] gives 10, 20, 10, 20,
  // and a plain 10 gives 10 on each side.
  Insets Sides(const char* key) {
    if (Has(key) && Take(key).is_array() && Take(key).size() == 4) {
      const Json& all = Take(key);
      return {ToNumber(key, all[0]), ToNumber(key, all[1]), ToNumber(key, all[2]), ToNumber(key, all[3])};
    }
    const Vec2 pair = Pair(key);
    return {pair.x, pair.y, pair.x, pair.y};
  }

  Color Tint(const char* key, Color fallback = kWhite) {
    if (!Has(key)) return fallback;
    const std::optional<Color> color = file_.ParseColor(String(key));
    if (!color) Refuse(key, "a colour");
    return *color;
  }

  template <class T>
  T Choice(const char* key, Choices<T> choices, T fallback) {
    // A missing key gives the fallback, but a name that is present and unknown is refused. The
    // names passed over are gathered for that message.
    if (!Has(key)) return fallback;
    std::string names;
    for (const auto& [name, value] : choices) {
      if (name == String(key)) return value;
      names += fmt::format(" \"{}\"", name);
    }
    Refuse(key, "one of" + names);
  }

  // Must run after everything that reads the entry, since a key is known only once it has been
  // taken. Keys that do not apply are refused as well, such as "fontSize" on an entry without
  // "text". "children" is exempt because `ReadNode` goes through it directly.
  void RefuseUnread() const {
    for (const auto& [key, value] : entry_.items()) {
      if (key != "children" && !read_.contains(key)) file_.Refuse(place_, fmt::format("unknown key \"{}\"", key));
    }
  }

  // The key must be in the entry, since the message quotes its value.
  [[noreturn]] void Refuse(const char* key, std::string_view wanted) const {
    file_.Refuse(place_, fmt::format("\"{}\" takes {}, not {}", key, wanted, DumpJson(entry_[key])));
  }

 private:
  // The key must exist: indexing a const JSON object does not add a missing one. The callers
  // therefore test `Has` first.
  const Json& Take(const char* key) {
    read_.insert(key);
    return entry_[key];
  }

  /// One value stands for both axes.
  std::pair<Json, Json> Both(const char* key) {
    const Json& value = Take(key);
    if (!value.is_array()) return {value, value};
    if (value.size() != 2) Refuse(key, "one value or two");
    return {value[0], value[1]};
  }

  float ToNumber(const char* key, const Json& value) const {
    if (!value.is_number()) Refuse(key, "numbers");
    return value;
  }

  const LayoutFile& file_;
  const Json& entry_;
  std::string place_;
  std::set<std::string> read_;
};

/// An entry, checked once and ready to be built many times.
struct Node {
  std::string name;
  bool isHidden = false;
  std::vector<Object::Builder> steps;
  std::vector<Node> children;
};

Placement ReadPlacement(EntryReader& entry) {
  Placement placement;
  placement.anchor = entry.Spot("anchor", placement.anchor);
  // A missing pivot follows the anchor, so "top-right" alone puts the widget's own top right
  // corner at that corner of its parent.
  placement.pivot = entry.Spot("pivot", placement.anchor);
  placement.extent = entry.Extents("size");
  placement.margin = entry.Sides("margin");
  placement.isFree = entry.Has("anchor") || entry.Has("at");
  return placement;
}

// With several kinds given, the later test wins: grid over column, column over row.
Flow ReadFlow(EntryReader& entry) {
  Flow flow;
  if (entry.Has("row")) flow = {.kind = Flow::Kind::Row, .gap = entry.Number("row")};
  if (entry.Has("column")) flow = {.kind = Flow::Kind::Column, .gap = entry.Number("column")};
  if (entry.Has("grid")) {
    const Vec2 grid = entry.Pair("grid");
    if (grid.x < 1) entry.Refuse("grid", "[columns, gap]");
    // [3, 12] makes 3 columns with a gap of 12, while a plain 3 stands for both numbers. A
    // fraction of a column is dropped, and the check above keeps the count at 1 or more.
    flow = {.kind = Flow::Kind::Grid, .gap = grid.y, .columns = static_cast<int>(grid.x), .pack = 0};
  }
  flow.padding = entry.Sides("pad");
  // The fallback is the pack set so far, so a grid without this key keeps its 0.
  flow.pack = entry.Choice<float>("pack", {{"start", 0}, {"center", 0.5f}, {"end", 1}}, flow.pack);
  return flow;
}

// Names are separated by white space and kept in their order. A missing key reads as an empty text
// and gives no motions.
std::vector<Motion> ReadMotions(EntryReader& entry) {
  std::vector<Motion> motions;
  std::istringstream names(entry.String("motion"));
  for (std::string name; names >> name;) {
    const std::optional<Motion> motion = MotionNamed(name);
    if (!motion) entry.Refuse("motion", "names of motions");
    motions.push_back(*motion);
  }
  return motions;
}

Object::Builder ReadWidget(EntryReader& entry) {
  // The captures are read and checked now, while the builder runs later. It holds only copies, so
  // it can run many times after the reader and its JSON are gone.
  return [placement = ReadPlacement(entry), flow = ReadFlow(entry), at = entry.Pair("at"),
          scale = entry.Pair("scale", Vec2(1)), degrees = entry.Number("rotation"), alpha = entry.Number("alpha", 1),
          blocks = entry.Flag("blocks"), clips = entry.Flag("clip"), motions = ReadMotions(entry),
          delay = entry.Number("delay")](Object& object) {
    Widget& widget = object.Add<Widget>(placement, flow);
    widget.SetAlpha(alpha);
    widget.blocksPointer = blocks;
    widget.clipsChildren = clips;
    widget.motions = motions;
    widget.motionDelay = delay;
    if (at != Vec2()) widget.SetAnchoredPosition(at);
    if (scale != Vec2(1)) object.SetLocalScale(Vec3(scale, 1));
    if (degrees != 0) object.SetLocalEuler({0, 0, degrees});
  };
}

Object::Builder ReadText(EntryReader& entry) {
  TextStyle style;
  style.font = entry.Choice<Font>("font", {{"black", Font::Black}, {"bold", Font::Bold}}, style.font);
  style.size = entry.Number("fontSize", style.size);
  if (style.size <= 0) entry.Refuse("fontSize", "a size above 0");
  style.color = entry.Tint("color");
  style.outline = entry.Tint("outline", kClear);
  const Vec2 spot = entry.Spot("align", style.align);
  // The y is turned round for the style: "top" is read as (0.5, 1) and stored as (0.5, 0).
  style.align = {spot.x, 1 - spot.y};
  style.wraps = entry.Flag("wrap");
  return [style, text = entry.String("text")](Object& object) { object.Add<Text>(style, text); };
}

// There are three cases. Without "image" the optional stays empty and the component remains a
// panel; an empty name sets an empty sprite, which draws nothing; any other name must exist, which
// is checked here and not when building.
Object::Builder ReadImage(EntryReader& entry) {
  std::optional<Sprite> sprite;
  if (entry.Has("image")) {
    const std::string name = entry.String("image");
    if (!name.empty() && !Sprite::Exists(name)) entry.Refuse("image", "a picture under art/");
    sprite = name.empty() ? Sprite() : Sprite::Named(name);
  }
  PanelStyle panel{entry.Number("radius"), entry.Number("lip"),    entry.Number("gloss"),
                   entry.Number("shadow"), entry.Number("border"), entry.Tint("borderColor")};
  // Tested first because `Tint` falls back to white, which would give each plain panel a gradient.
  if (entry.Has("fadeTo")) panel.fadeTo = entry.Tint("fadeTo");
  using Fill = Image::Fill;
  const Fill fill = entry.Choice<Fill>(
      "fill", {{"radial", Fill::Radial}, {"horizontal", Fill::Horizontal}, {"vertical", Fill::Vertical}}, Fill::Whole);

  return [sprite, panel, fill, color = entry.Tint("color"), amount = entry.Number("amount", 1),
          covers = entry.Flag("cover")](Object& object) {
    Image& image = object.Add<Image>();
    if (sprite) image.SetSprite(*sprite);
    image.SetColor(color);
    image.SetFillAmount(amount);
    image.panel = panel;
    image.fill = fill;
    image.covers = covers;
  };
}

void ReadBehaviour(EntryReader& entry, std::vector<Object::Builder>& steps) {
  if (entry.Has("canvas") || entry.Has("world")) {
    // Either key makes a canvas. "world" alone leaves the sort order at 0, and "canvas" alone
    // leaves the scale at 0, which keeps it on the screen.
    steps.push_back([order = static_cast<int>(entry.Number("canvas")), scale = entry.Number("world")](Object& object) {
      object.Add<Canvas>(order).worldScale = scale;
    });
  }
  // Read before the button is asked for, so the key is accepted on an entry that has none.
  const bool greys = entry.Flag("greys", true);
  if (entry.Flag("button")) steps.push_back([greys](Object& object) { object.Add<Button>().greys = greys; });
  if (entry.Flag("touch")) steps.push_back([](Object& object) { object.Add<TouchArea>(); });
  // The length itself asks for the text field; anything below 1 is cut to 0 or less and adds none.
  if (const int length = static_cast<int>(entry.Number("maxLength")); length > 0) {
    steps.push_back([length](Object& object) { object.Add<TextField>(length); });
  }
  if (entry.Has("scroll")) {
    using Axis = ScrollView::Axis;
    const Axis axis =
        entry.Choice<Axis>("scroll", {{"vertical", Axis::Vertical}, {"horizontal", Axis::Horizontal}}, {});
    steps.push_back([axis](Object& object) { object.Add<ScrollView>(axis); });
  }
  if (entry.Has("animator")) {
    steps.push_back([name = entry.String("animator")](Object& object) { object.Add<Animator>(name); });
  }
}

Node ReadNode(const LayoutFile& file, const Json& json, const std::string& parentPlace) {
  // The place in messages needs the name, so a first reader fetches it under the parent's place.
  // Nested places look like "page/(unnamed)/title".
  const std::string name = EntryReader(file, json, parentPlace).String("name");
  const std::string place = (parentPlace.empty() ? "" : parentPlace + "/") + (name.empty() ? "(unnamed)" : name);
  EntryReader entry(file, json, place);

  // The name is taken again through this reader, or it would count as unknown. The widget's step
  // goes first, so the widget is there when the later steps run.
  Node node{entry.String("name"), entry.Flag("hidden"), {ReadWidget(entry)}};
  // Text goes before image. An entry with both is refused, because "image" then stays unread.
  if (entry.Has("text")) {
    node.steps.push_back(ReadText(entry));
  } else if (entry.Has("image") || entry.Has("color")) {
    node.steps.push_back(ReadImage(entry));
  }
  ReadBehaviour(entry, node.steps);
  entry.RefuseUnread();
  for (const Json& child : json["children"]) node.children.push_back(ReadNode(file, child, place));
  return node;
}

// A layout is a file name, with an optional part after a hash: "shop#row" reads shop.json and
// expands "row". The reference stays valid as more layouts are loaded, since a map does not move
// its elements.
const Node& LoadNode(std::string_view layout) {
  static std::map<std::string, Node, std::less<>> loaded;
  if (const auto found = loaded.find(layout); found != loaded.end()) return found->second;
  const std::size_t mark = layout.find('#');
  const std::string fileName = fmt::format("{}.json", layout.substr(0, mark));
  const LayoutFile file(fileName, Assets::Read(fileName));
  const Json top = file.Expand(mark == std::string_view::npos ? "" : layout.substr(mark + 1));
  // Stored only once the whole tree has been read, so a layout that fails leaves no entry behind.
  return loaded.emplace(layout, ReadNode(file, top, "")).first->second;
}

// A hidden object is made inactive before anything is added to it. Children are complete before
// their parent's own steps run, so a component added to the parent can already find them.
void Build(Object& object, const Node& node) {
  if (node.isHidden) object.SetActive(false);
  for (const Node& child : node.children) Build(object.AddChild(child.name), child);
  for (const Object::Builder& step : node.steps) step(object);
}

/// Arranged at once, so that a page finds its widgets in place when it is first shown.
void BuildArranged(Object& object, const Node& node) {
  Build(object, node);
  const Widget* parent = object.Parent() != nullptr ? object.Parent()->GetInParents<Widget>() : nullptr;
  // A canvas gets the whole screen even when it is nested, as does a tree with no widget above it.
  // Otherwise the nearest widget above gives the rectangle, past parents that have none.
  const bool isTop = parent == nullptr || object.Get<Canvas>() != nullptr;
  Arrange(object, isTop ? Box::Around({}, Canvas::Size()) : parent->LocalBox());
}

}  // namespace

Object& BuildLayout(Object& parent, std::string_view layout, const Object::Builder& finish) {
  const Node& node = LoadNode(layout);
  return parent.BuildChild(node.name, [&](Object& object) {
    BuildArranged(object, node);
    // Runs after arranging, so it can read sizes and positions; what it changes is not arranged
    // again here.
    if (finish) finish(object);
  });
}

// The given object becomes the root: it keeps its name, and the node's children and components are
// added to it.
void ApplyLayout(Object& object, std::string_view layout) { BuildArranged(object, LoadNode(layout)); }

Object& BuildLayoutFromText(Object& parent, std::string_view fileName, std::string_view text) {
  const LayoutFile file(std::string(fileName), text);
  // Not kept, so the same text is read afresh on each call. The builder below refers to this
  // local, so it must run before the function returns.
  const Node node = ReadNode(file, file.Expand(), "");
  return parent.BuildChild(node.name, [&node](Object& object) { BuildArranged(object, node); });
}

}  // namespace orbitra
