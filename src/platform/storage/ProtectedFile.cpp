#include "platform/storage/ProtectedFile.h"

#include "platform/base/Log.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::ProtectedFile {

bool Write(const Path& file, std::string_view text, std::string_view key) {
  const Status written = WriteFile(file, TextCipher::Seal(text, key));
  if (!written) Log::Alert("{}", written.Error());
  return static_cast<bool>(written);
}

bool Read(const Path& file, std::string_view key, const std::function<Status(const std::string&)>& accept) {
  if (!FileExists(file)) return false;
  const Result<std::string> wrapper = ReadFile(file);
  const Result<std::string> text = wrapper ? TextCipher::Unseal(*wrapper, key) : wrapper;
  const Status accepted = text ? accept(*text) : Failure{text.Error()};
  if (!accepted) SetAside(file, accepted.Error());
  return static_cast<bool>(accepted);
}

void SetAside(const Path& file, std::string_view fault) {
  if (fault == TextCipher::kCipherFailure) fault = "cut short, or written with another key";
  const Result<Path> aside = MoveAside(file);
  Log::Alert("{} {} ({}): {}", TextCipher::kCipherFailure, file.string(), fault,
             aside ? "kept as " + aside->filename().string() : aside.Error());
}

}  // namespace orbitra::ProtectedFile
