#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Math.h"
#include "platform/base/Result.h"
#include "platform/storage/Json.h"

/// Makes a struct a record: the named members go to and from JSON under their own names, in this order.
///
///     struct LevelDetails {
///       int levelNo = 0;
///       std::vector<int> scores;
///       ORBITRA_RECORD(levelNo, scores)
///     };
///
/// A record whose keys are not its members' names defines `void Describe(RecordVisitor&)` itself.
#define ORBITRA_RECORD(...) \
  void Describe(::orbitra::RecordVisitor& visitor) { visitor.Fields(#__VA_ARGS__, __VA_ARGS__); }

namespace orbitra {

/// Walks a record's members, to read them from JSON or to write them. A member may be a bool, a number, an
/// enumeration (stored as its number), a string, a Vec2 or Vec3, a Color, a record, or a vector, an optional or a
/// string-keyed map of those.
class RecordVisitor {
 public:
  virtual ~RecordVisitor() = default;

  template <class T>
  void Field(std::string_view key, T& value) {
    if (!EnterKey(key)) return;
    Visit(value);
    Leave();
  }

  /// An empty optional has no key.
  template <class T>
  void Field(std::string_view key, std::optional<T>& value) {
    if ((!value && !IsReading()) || !EnterKey(key)) return;
    Visit(value ? *value : value.emplace());
    Leave();
  }

  /// `keys` are separated by commas.
  template <class... T>
  void Fields(std::string_view keys, T&... values) {
    (Field(TakeKey(keys), values), ...);
  }

  virtual void Visit(bool& value) = 0;
  virtual void Visit(int& value) = 0;
  virtual void Visit(std::int64_t& value) = 0;
  virtual void Visit(float& value) = 0;
  virtual void Visit(double& value) = 0;
  virtual void Visit(std::string& value) = 0;
  /// Written as {"x", "y", "z"}; also read from [x, y, z].
  void Visit(Vec2& value) { VisitComponents("xy", {&value.x, &value.y}); }
  void Visit(Vec3& value) { VisitComponents("xyz", {&value.x, &value.y, &value.z}); }
  /// As "#RRGGBB" or "#RRGGBBAA".
  virtual void Visit(Color& value) = 0;

  template <class T>
  void Visit(std::vector<T>& list) {
    const std::size_t count = BeginList(list.size());
    if (IsReading()) list.assign(count, T{});
    for (std::size_t index = 0; index < count; ++index) {
      if (!EnterIndex(index)) continue;
      Visit(list[index]);
      Leave();
    }
  }

  template <class T>
  void Visit(std::map<std::string, T>& map) {
    BeginObject();
    for (const std::string& key : Keys()) map[key];
    for (auto& [key, value] : map) Field(key, value);
  }

  template <class T>
  void Visit(T& value) {
    if constexpr (std::is_enum_v<T>) {
      int number = static_cast<int>(value);
      Visit(number);
      if (IsReading()) value = static_cast<T>(number);
    } else {
      BeginObject();
      value.Describe(*this);
      EndRecord();
    }
  }

 private:
  static std::string_view TakeKey(std::string_view& keys);

  virtual bool IsReading() const = 0;
  virtual void BeginObject() = 0;
  virtual void EndRecord() {}
  virtual std::vector<std::string> Keys() const { return {}; }
  /// Returns how many elements there are to visit.
  virtual std::size_t BeginList(std::size_t size) = 0;
  virtual bool EnterKey(std::string_view key) = 0;
  virtual bool EnterIndex(std::size_t index) = 0;
  virtual void Leave() = 0;
  virtual void VisitComponents(std::string_view names, std::initializer_list<float*> components) = 0;
};

/// Stored files and answers may come from a newer version, so their unknown keys are skipped. In a file that a person
/// wrote an unknown key is a typing mistake.
enum class UnknownKeys { Skip, Refuse };

using RecordWalk = std::function<void(RecordVisitor&)>;
Status ReadRecord(const Json& json, const RecordWalk& walk, UnknownKeys unknownKeys);
Status ReadRecordText(std::string_view text, const RecordWalk& walk, UnknownKeys unknownKeys);
void WriteRecord(Json& json, const RecordWalk& walk);
std::string WriteRecordText(const RecordWalk& walk, int indent);

/// On one line unless `indent` is given.
template <class T>
std::string ToJson(const T& record, int indent = -1) {
  return WriteRecordText([&](RecordVisitor& writer) { writer.Visit(const_cast<T&>(record)); }, indent);
}

/// An absent or null key keeps its default. A value of the wrong type fails the whole record, naming its place.
template <class T>
Result<T> FromJson(std::string_view text, UnknownKeys unknownKeys = UnknownKeys::Skip) {
  T record{};
  const auto walk = [&](RecordVisitor& reader) { reader.Visit(record); };
  if (Status read = ReadRecordText(text, walk, unknownKeys); !read) return Failure{read.Error()};
  return record;
}

/// The same two for a record that is part of free-form JSON.
template <class T>
void ToJsonValue(const T& record, Json& json) {
  WriteRecord(json, [&](RecordVisitor& writer) { writer.Visit(const_cast<T&>(record)); });
}

template <class T>
Result<T> FromJsonValue(const Json& json, UnknownKeys unknownKeys = UnknownKeys::Skip) {
  T record{};
  const auto walk = [&](RecordVisitor& reader) { reader.Visit(record); };
  if (Status read = ReadRecord(json, walk, unknownKeys); !read) return Failure{read.Error()};
  return record;
}

}  // namespace orbitra
