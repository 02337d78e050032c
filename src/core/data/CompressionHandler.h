#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "core/records/GameTypes.h"
#include "platform/scene/Event.h"
#include "platform/storage/Record.h"

/// The text cipher under this deployment's content key.
namespace orbitra::CompressionHandler {

std::string GetEncryptedString(std::string_view text);
/// Logs "File is corrupt." when the cipher refuses the text.
Result<std::string> GetDecryptedString(std::string_view protectedText);

/// The same two for the stored and sent form, {"data": protected text}.
std::string Seal(std::string_view text);
Result<std::string> Unseal(std::string_view wrapper);

template <class T>
Result<T> UnsealRecord(std::string_view wrapper) {
  const Result<std::string> text = Unseal(wrapper);
  if (!text) return Failure{text.Error()};
  return FromJson<T>(*text);
}

/// Hears the text that the forms below have just protected or read back, with its category.
inline Event<std::string, DataCategories> onProcessDone;
using ProcessDone = std::function<void(const std::string&, DataCategories)>;

/// Both log the protected text, and then hand it on with the category: to the listeners of `onProcessDone`, or to
/// `callback` when there is one.
void GetEncryptedString(std::string_view text, DataCategories category);
void GetEncryptedString(std::string_view text, DataCategories category, const ProcessDone& callback);
/// Both hand on the text read back, and nothing when the cipher refuses it; the failure is returned.
Status GetDecryptedString(std::string_view protectedText, DataCategories category);
Status GetDecryptedString(std::string_view protectedText, DataCategories category, const ProcessDone& callback);

/// Shows what the zip step alone makes of a text, while the content is being prepared by hand.
struct Workbench {
  /// Returns the gzip bytes of `stringData` in Base64, unencrypted, and keeps the bytes in `data`.
  std::string Compress();
  /// Logs what `data` unzips to.
  void Decompress() const;

  std::string stringData;
  std::string data;
};

}  // namespace orbitra::CompressionHandler
