/*
 * Puts the text cipher to work under the content key that the services hold, and passes the
 * outcome on by return value, event or callback. Protecting logs its result before handing it on.
 * Reading back goes through one check that logs a refusal by the cipher, and a failure returns
 * before anyone is notified.
 */
#include "core/data/CompressionHandler.h"

#include "platform/base/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::CompressionHandler {
namespace {

// Looked up at each call and not kept here, so text must be read back while the services still
// hold the key it was protected under.
const std::string& Key() { return Services::Get().contentKey; }

// Only the cipher's own refusal is logged. Any other failure passes through silently, and the
// caller learns of it from the returned result.
Result<std::string> Reported(Result<std::string> text) {
  if (text.Error() == TextCipher::kCipherFailure) Log::Error("{}", text.Error());
  return text;
}

// Uses the one-argument overload, so the log shows the protected text and not the plain one.
std::string Zipped(std::string_view text) {
  std::string protectedText = GetEncryptedString(text);
  Log::Info("Zipped Data: {}", protectedText);
  return protectedText;
}

}  // namespace

std::string GetEncryptedString(std::string_view text) { return TextCipher::Protect(text, Key()); }

Result<std::string> GetDecryptedString(std::string_view protectedText) {
  return Reported(TextCipher::Unprotect(protectedText, Key()));
}

std::string Seal(std::string_view text) { return TextCipher::Seal(text, Key()); }

Result<std::string> Unseal(std::string_view wrapper) { return Reported(TextCipher::Unseal(wrapper, Key())); }

void GetEncryptedString(std::string_view text, DataCategories category) {
  const std::string protectedText = Zipped(text);
  // With no listeners the text has still been protected and logged; only the event is skipped.
  if (onProcessDone.HasListeners()) onProcessDone.Raise(protectedText, category);
}

void GetEncryptedString(std::string_view text, DataCategories category, const ProcessDone& callback) {
  const std::string protectedText = Zipped(text);
  if (callback) callback(protectedText, category);
}

Status GetDecryptedString(std::string_view protectedText, DataCategories category) {
  const Result<std::string> text = GetDecryptedString(protectedText);
  if (!text) return Failure{text.Error()};
  if (onProcessDone.HasListeners()) onProcessDone.Raise(*text, category);
  return kOk;
}

Status GetDecryptedString(std::string_view protectedText, DataCategories category, const ProcessDone& callback) {
  const Result<std::string> text = GetDecryptedString(protectedText);
  if (!text) return Failure{text.Error()};
  callback(*text, category);
  return kOk;
}

std::string Workbench::Compress() {
  data = TextCipher::Zip(stringData);
  std::string encoded = TextCipher::ToBase64(data);
  Log::Info("Zipped Data: {}", encoded);
  return encoded;
}

// Works on the raw bytes that Compress left in `data`, not on the Base64 text it returned.
void Workbench::Decompress() const {
  const Result<std::string> text = TextCipher::Unzip(data);
  if (!text) return Log::Info("UnZipped Data: none, {}", text.Error());
  Log::Info("UnZipped Data: {}", *text);
}

}  // namespace orbitra::CompressionHandler
