#include "core/data/CompressionHandler.h"

#include "platform/base/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::CompressionHandler {
namespace {

const std::string& Key() { return Services::Get().contentKey; }

Result<std::string> Reported(Result<std::string> text) {
  if (text.Error() == TextCipher::kCipherFailure) Log::Error("{}", text.Error());
  return text;
}

}  // namespace

std::string GetEncryptedString(std::string_view text) { return TextCipher::Protect(text, Key()); }

Result<std::string> GetDecryptedString(std::string_view protectedText) {
  return Reported(TextCipher::Unprotect(protectedText, Key()));
}

std::string Seal(std::string_view text) { return TextCipher::Seal(text, Key()); }

Result<std::string> Unseal(std::string_view wrapper) { return Reported(TextCipher::Unseal(wrapper, Key())); }

}  // namespace orbitra::CompressionHandler
