/*
 * Carries record members to and from a JSON tree. The caller's walk drives either a Writer or a
 * Reader through the same visitor calls, so one description of a record serves both directions.
 * Both keep a stack whose last entry is the current value: each successful enter pushes one entry
 * and needs one Leave. The Writer creates nodes as it enters them, while the Reader looks them up
 * and keeps its first fault, after which it enters nothing more and the walk runs out without
 * effect.
 */
#include "platform/storage/Record.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace orbitra {
namespace {

class Writer final : public RecordVisitor {
 public:
  explicit Writer(Json& root) : path_{&root} {}

  void Visit(bool& value) override { Here() = value; }
  void Visit(int& value) override { Here() = value; }
  void Visit(std::int64_t& value) override { Here() = value; }
  // Through its shortest text, or 0.1f would be written as 0.10000000149011612.
  void Visit(float& value) override { Here() = std::stod(fmt::format("{}", value)); }
  void Visit(double& value) override { Here() = value; }
  void Visit(std::string& value) override { Here() = value; }
  // Alpha is always written, so opaque red becomes "#FF0000FF". A channel of 0.5 gives 127.5,
  // rounded to 128, which is "80".
  void Visit(Color& value) override {
    std::string text = "#";
    for (const float channel : {value.r, value.g, value.b, value.a}) {
      text += fmt::format("{:02X}", std::lround(Clamp01(channel) * 255));
    }
    Here() = text;
  }

 private:
  Json& Here() { return *path_.back(); }

  bool IsReading() const override { return false; }
  // Assigned before any member is entered, so a record that writes no keys comes out as {} and not
  // as null.
  void BeginObject() override { Here() = Json::object(); }
  std::size_t BeginList(std::size_t size) override {
    Here() = Json::array();
    return size;
  }
  bool EnterKey(std::string_view key) override {
    path_.push_back(&Here()[std::string(key)]);
    return true;
  }
  // Indexing past the end grows the array and may move its elements. That is harmless to the
  // stack, which holds only ancestors: Leave has popped the previous element by then.
  bool EnterIndex(std::size_t index) override {
    path_.push_back(&Here()[index]);
    return true;
  }
  void Leave() override { path_.pop_back(); }
  // Needs no BeginObject, because entering the first key turns a null node into an object.
  void VisitComponents(std::string_view names, std::initializer_list<float*> components) override {
    for (std::size_t index = 0; float* component : components) Field(names.substr(index++, 1), *component);
  }

  std::vector<Json*> path_;
};

class Reader final : public RecordVisitor {
 public:
  // The root step has an empty label, so it adds nothing to the place named in a fault.
  Reader(const Json& root, UnknownKeys unknownKeys) : path_{{&root}}, unknownKeys_(unknownKeys) {}

  Status Outcome() const { return fault_.empty() ? Status(kOk) : Failure{fault_}; }

  void Visit(bool& value) override {
    if (Expect(Here().is_boolean(), "true or false")) value = Here().get<bool>();
  }
  void Visit(int& value) override { VisitWhole(value); }
  void Visit(std::int64_t& value) override { VisitWhole(value); }
  // The range is tested as a double, because a JSON number such as 1e39 is valid but beyond what a
  // float holds.
  void Visit(float& value) override {
    const bool fits = Here().is_number() && std::abs(Here().get<double>()) <= std::numeric_limits<float>::max();
    if (Expect(fits, "a number")) value = Here().get<float>();
  }
  void Visit(double& value) override {
    if (Expect(Here().is_number(), "a number")) value = Here().get<double>();
  }
  void Visit(std::string& value) override {
    if (Expect(Here().is_string(), "a text")) value = Here().get<std::string>();
  }
  void Visit(Color& value) override {
    const auto color = Here().is_string() ? Color::Parse(Here().get<std::string>()) : std::nullopt;
    if (Expect(color.has_value(), "a colour such as \"#2F8BFF\"")) value = *color;
  }

 private:
  struct Step {
    const Json* value = nullptr;
    std::string label;
    std::vector<std::string> knownKeys;
  };

  const Json& Here() const { return *path_.back().value; }

  // Later faults are dropped, as they may only follow from the first. The labels of the stack form
  // the place: ".levels", "[2]" and ".name" give "levels[2].name: ...", without the leading dot.
  void Fail(std::string_view fault) {
    if (!fault_.empty()) return;
    std::string place;
    for (const Step& step : path_) place += step.label;
    if (place.starts_with('.')) place.erase(0, 1);
    fault_ = place.empty() ? std::string(fault) : fmt::format("{}: {}", place, fault);
  }

  bool Expect(bool holds, std::string_view what) {
    if (!holds) Fail(fmt::format("expected {}", what));
    return holds;
  }

  // The bound comes from min(), a power of two that a double holds exactly; the largest int64
  // would round up to 2^63 and let that value through. For int, 2147483647 passes and 2147483648
  // fails. A value that is no number becomes NaN, which fails the comparisons. 5.0 is taken as 5,
  // and 1.5 is refused.
  template <class T>
  void VisitWhole(T& value) {
    const double limit = -static_cast<double>(std::numeric_limits<T>::min());
    const double number = Here().is_number() ? Here().get<double>() : std::nan("");
    if (Expect(number == std::trunc(number) && number >= -limit && number < limit, "a whole number")) {
      value = Here().get<T>();
    }
  }

  // Null is treated like an absent key, so the member keeps its value. Returning false means
  // nothing was pushed, and the caller must then not call Leave.
  bool Enter(const Json& value, std::string label) {
    if (value.is_null() || !fault_.empty()) return false;
    path_.push_back({&value, std::move(label)});
    return true;
  }

  bool IsReading() const override { return true; }
  void BeginObject() override { Expect(Here().is_object(), "an object"); }
  // Runs after the members were visited, when knownKeys holds each key of this object that the
  // record asked for.
  void EndRecord() override {
    if (unknownKeys_ == UnknownKeys::Skip) return;
    for (const std::string& key : Keys()) {
      if (std::ranges::count(path_.back().knownKeys, key) == 0) Fail(fmt::format("unknown key \"{}\"", key));
    }
  }
  std::vector<std::string> Keys() const override {
    std::vector<std::string> keys;
    if (!Here().is_object()) return keys;
    for (const auto& item : Here().items()) keys.push_back(item.key());
    return keys;
  }
  // A wrong type gives a count of 0, so the list is emptied and no element is visited.
  std::size_t BeginList(std::size_t) override { return Expect(Here().is_array(), "a list") ? Here().size() : 0; }
  bool EnterKey(std::string_view key) override {
    const std::string name(key);
    // On a value that is not an object, find() gives end(), so after a failed BeginObject the
    // members are passed over.
    const auto found = Here().find(name);
    if (found == Here().end()) return false;
    // Noted before Enter, so that a key whose value is null still counts as known.
    if (unknownKeys_ == UnknownKeys::Refuse) path_.back().knownKeys.push_back(name);
    return Enter(*found, "." + name);
  }
  bool EnterIndex(std::size_t index) override { return Enter(Here()[index], fmt::format("[{}]", index)); }
  void Leave() override { path_.pop_back(); }
  // A list must have exactly as many elements as there are components. An object may lack some:
  // {"x": 1} sets x and leaves y as it was.
  void VisitComponents(std::string_view names, std::initializer_list<float*> components) override {
    const bool isList = Here().is_array() && Here().size() == components.size();
    if (!Expect(isList || Here().is_object(), fmt::format("{} numbers", components.size()))) return;
    for (std::size_t index = 0; index < components.size(); ++index) {
      if (!(isList ? EnterIndex(index) : EnterKey(names.substr(index, 1)))) continue;
      Visit(*components.begin()[index]);
      Leave();
    }
  }

  std::vector<Step> path_;
  UnknownKeys unknownKeys_;
  std::string fault_;
};

}  // namespace

// Cuts the first name off `keys`: "levelNo, scores" gives "levelNo" and leaves ", scores", whose
// separators the next call strips. A name must still be left, so the list needs one for each
// value.
std::string_view RecordVisitor::TakeKey(std::string_view& keys) {
  keys.remove_prefix(keys.find_first_not_of(", "));
  const std::string_view key = keys.substr(0, keys.find_first_of(", "));
  keys.remove_prefix(key.size());
  return key;
}

// Members visited before a fault have been set already, so on failure the caller should discard
// the record.
Status ReadRecord(const Json& json, const RecordWalk& walk, UnknownKeys unknownKeys) {
  Reader reader(json, unknownKeys);
  walk(reader);
  return reader.Outcome();
}

Status ReadRecordText(std::string_view text, const RecordWalk& walk, UnknownKeys unknownKeys) {
  const Result<Json> json = ParseJson(text);
  if (!json) return Failure{json.Error()};
  return ReadRecord(*json, walk, unknownKeys);
}

void WriteRecord(Json& json, const RecordWalk& walk) {
  Writer writer(json);
  walk(writer);
}

std::string WriteRecordText(const RecordWalk& walk, int indent) {
  Json json;
  WriteRecord(json, walk);
  return DumpJson(json, indent);
}

}  // namespace orbitra
