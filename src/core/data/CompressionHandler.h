#pragma once

#include <string>
#include <string_view>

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

}  // namespace orbitra::CompressionHandler
