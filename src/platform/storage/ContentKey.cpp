#include "platform/storage/ContentKey.h"

#include <fmt/core.h>

#include <cstdlib>

#include "platform/storage/ProtectedFile.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/TextCipher.h"

namespace orbitra {
namespace {

constexpr const char* kKeyFileName = "content-key";

Result<std::string> Checked(std::string_view key, std::string_view source) {
  if (key.size() == TextCipher::kKeySize) return std::string(key);
  return Failure{fmt::format("{} must be {} characters long, not {}", source, TextCipher::kKeySize, key.size())};
}

Result<std::string> KeptKey(const Path& file) {
  if (FileExists(file)) {
    Result<std::string> text = ReadFile(file);
    // Drawing another key now would make every saved file unreadable over what may be a passing fault.
    if (!text) return text;
    if (text->ends_with('\n')) text->pop_back();
    Result<std::string> key = Checked(*text, "the key");
    if (key) return key;
    ProtectedFile::SetAside(file, key.Error());
  }
  std::string key = RandomToken(TextCipher::kKeySize);
  if (Status written = WriteFile(file, key); !written) return Failure{written.Error()};
  return key;
}

}  // namespace

Result<std::string> FindContentKey(std::string_view configured, const Path& dataFolder) {
  const char* chosen = std::getenv(kContentKeyVariable);
  if (chosen != nullptr && *chosen != '\0') return Checked(chosen, kContentKeyVariable);
  if (!configured.empty()) return Checked(configured, "the setting \"contentKey\"");
  return KeptKey(dataFolder / kKeyFileName);
}

}  // namespace orbitra
