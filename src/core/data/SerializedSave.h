#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"
#include "platform/storage/Record.h"
#include "platform/storage/TextCipher.h"

/// Records kept as plain JSON files of their own in the data folder, apart from the protected player files: a place
/// for settings of tools and of development builds. Only plain names are accepted, and only files that this facility
/// wrote are ever touched, so that nothing else in the folder can be reached through it.
namespace orbitra::SerializedSave {

/// None for a name that is not a plain file name.
std::optional<Path> PathOf(std::string_view name);
bool Exists(std::string_view name);
/// Logs whether the file was there.
void Delete(std::string_view name);
/// Every file of this facility, and nothing else.
void DeleteAll();

/// Returns whether the text is now on disk.
bool WriteText(std::string_view name, std::string_view text);
/// None when the file is missing or cannot be read.
std::optional<std::string> ReadText(std::string_view name);
/// A file that holds no such record is kept aside, as any damaged file is, and the record starts from its defaults.
void ReportUnreadable(std::string_view name, std::string_view reason);

template <class T>
bool Write(std::string_view name, const T& record) {
  return WriteText(name, ToJson(record));
}

/// Writes only over a file that exists.
template <class T>
bool Update(std::string_view name, const T& record) {
  return Exists(name) && Write(name, record);
}

/// The stored record, or one with its defaults when there is none or it cannot be read.
template <class T>
T Read(std::string_view name) {
  const std::optional<std::string> text = ReadText(name);
  if (!text) return T{};
  Result<T> record = FromJson<T>(*text);
  if (record) return std::move(*record);
  ReportUnreadable(name, record.Error());
  return T{};
}

/// A record as one line of text, and back.
template <class T>
std::string ToBase64(const T& record) {
  return TextCipher::ToBase64(ToJson(record));
}

template <class T>
Result<T> FromBase64(std::string_view text) {
  const Result<std::string> json = TextCipher::FromBase64(text);
  if (!json) return Failure{json.Error()};
  return FromJson<T>(*json);
}

}  // namespace orbitra::SerializedSave
