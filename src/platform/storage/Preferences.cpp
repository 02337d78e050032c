/*
 * Keeps all preferences as texts in a map loaded once from a protected file. Reads are answered
 * from memory, while a change writes the whole map back at once, so nothing needs a separate save.
 */
#include "platform/storage/Preferences.h"

#include "platform/base/Text.h"
#include "platform/services/Services.h"
#include "platform/storage/ProtectedFile.h"

namespace orbitra {

Preferences& Preferences::Get() { return *Services::Get().preferences; }

Preferences::Preferences(Path file, std::string key) : file_(std::move(file)), key_(std::move(key)) {
  if (auto stored = ProtectedFile::Load<decltype(values_)>(file_, key_)) values_ = std::move(*stored);
}

int Preferences::GetInt(std::string_view key, int fallback) const {
  // Numbers are stored as text, so a value that does not parse gives `fallback` as well.
  return ParseInt(GetString(key)).value_or(fallback);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = values_.find(std::string(key));
  return found != values_.end() ? found->second : std::string(fallback);
}

void Preferences::SetString(std::string_view key, std::string value) {
  const auto [entry, isNew] = values_.try_emplace(std::string(key));
  // A new entry starts out empty, so without `isNew` setting a new key to an empty text would look
  // like no change and not be saved.
  if (!isNew && entry->second == value) return;
  entry->second = std::move(value);
  Save();
}

void Preferences::DeleteKey(std::string_view key) {
  if (values_.erase(std::string(key)) > 0) Save();
}

void Preferences::DeleteAll() {
  values_.clear();
  Save();
}

void Preferences::Save() const { ProtectedFile::Write(file_, ToJson(values_), key_); }

}  // namespace orbitra
