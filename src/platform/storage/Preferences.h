#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"

namespace orbitra {

/// Small settings, kept in one protected file. Every change is on disk before the setter returns. A key that is absent,
/// or holds another kind of value, reads as the fallback.
class Preferences {
 public:
  /// The store of the running app.
  static Preferences& Get();

  /// A damaged file is moved aside and the store starts empty.
  Preferences(Path file, std::string key);

  bool HasKey(std::string_view key) const { return values_.contains(std::string(key)); }
  int GetInt(std::string_view key, int fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const { return GetInt(key, fallback) != 0; }
  std::string GetString(std::string_view key, std::string_view fallback = "") const;

  void SetInt(std::string_view key, int value) { SetString(key, std::to_string(value)); }
  void SetBool(std::string_view key, bool value) { SetInt(key, value); }
  void SetString(std::string_view key, std::string value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

 private:
  void Save() const;

  Path file_;
  std::string key_;
  std::map<std::string, std::string> values_;
};

/// One key of the running app's preferences, with its type and default:
///
///     constexpr IntPreference kPlayerAge{"PlayerAge", 18};
struct IntPreference {
  std::string_view key;
  int fallback = 0;

  int Get() const { return Preferences::Get().GetInt(key, fallback); }
  void Set(int value) const { Preferences::Get().SetInt(key, value); }
};

struct FlagPreference {
  std::string_view key;

  bool Get() const { return Preferences::Get().GetBool(key); }
  void Set(bool value) const { Preferences::Get().SetBool(key, value); }
};

struct TextPreference {
  std::string_view key;

  std::string Get() const { return Preferences::Get().GetString(key); }
  void Set(std::string value) const { Preferences::Get().SetString(key, std::move(value)); }
};

}  // namespace orbitra
