#include "platform/storage/ContentKey.h"

#include <fmt/core.h>

#include <cstdlib>
#include <fstream>
#include <vector>

#include "platform/base/Log.h"
#include "platform/storage/ProtectedFile.h"
#include "platform/storage/Secrets.h"
#include "platform/storage/TextCipher.h"

namespace orbitra {
namespace {

constexpr const char* kKeyFileName = "content-key";
constexpr const char* kPreferencesFileName = "preferences";
constexpr const char* kWayOut = "start with the key they were saved with, or move them away to start anew";

Result<std::string> Checked(std::string_view key, std::string_view source) {
  if (key.size() == TextCipher::kKeySize) return std::string(key);
  return Failure{fmt::format("{} must be {} characters long, not {}", source, TextCipher::kKeySize, key.size())};
}

/// The files that may hold a sealed text: the preferences first, as they are there from the first start, then those
/// of the environments' folders. Set-aside copies and unfinished writes are left out.
std::vector<Path> SavedFilesIn(const Path& dataFolder) {
  std::vector<Path> files{dataFolder / kPreferencesFileName};
  std::error_code error;
  for (const auto& folder : std::filesystem::directory_iterator(dataFolder, error)) {
    if (!folder.is_directory(error)) continue;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path(), error)) {
      const std::string name = entry.path().filename().string();
      if (entry.is_regular_file(error) && name.find(".corrupt") == std::string::npos && !name.ends_with(".tmp")) {
        files.push_back(entry.path());
      }
    }
  }
  return files;
}

/// A wrapper begins as JSON does, so other files (databases, journals) need not be read whole.
bool MayBeSealed(const Path& file) {
  std::ifstream stream(file, std::ios::binary);
  char first = 0;
  return stream.get(first) && first == '{';
}

struct SealedFiles {
  int count = 0;
  bool isOneOpened = false;
};

/// The saved files that hold a sealed text, and whether `key` opens one of them, which ends the search: the others are
/// then damaged, as their own reading reports.
SealedFiles FindSealedFiles(const Path& dataFolder, std::string_view key = {}) {
  SealedFiles found;
  for (const Path& file : SavedFilesIn(dataFolder)) {
    if (!MayBeSealed(file)) continue;
    const Result<std::string> text = ReadFile(file);
    if (!text || !TextCipher::LooksSealed(*text)) continue;
    if (!key.empty() && TextCipher::Unseal(*text, key)) return {found.count + 1, true};
    ++found.count;
  }
  return found;
}

/// A key that opens none of the saved files is what is wrong, not the files: taking it would set them all aside.
Result<std::string> OpeningTheSavedFiles(std::string key, std::string_view source, const Path& dataFolder, KeyUse use) {
  if (use != KeyUse::SavedFiles) return key;
  const SealedFiles sealed = FindSealedFiles(dataFolder, key);
  if (sealed.count > 0 && !sealed.isOneOpened) {
    return Failure{fmt::format("{} opens none of the {} saved files in {}, which are kept as they are: {}", source,
                               sealed.count, dataFolder.string(), kWayOut)};
  }
  return key;
}

Result<std::string> KeptKey(const Path& file, const Path& dataFolder, KeyUse use) {
  std::string fault;
  if (FileExists(file)) {
    Result<std::string> text = ReadFile(file);
    // Drawing another key now would make every saved file unreadable over what may be a passing fault.
    if (!text) return text;
    if (text->ends_with('\n')) text->pop_back();
    Result<std::string> key = Checked(*text, "the key");
    if (key) return OpeningTheSavedFiles(std::move(*key), "the key in " + file.string(), dataFolder, use);
    fault = key.Error();
  }
  // A new key would open none of the files that the lost one sealed, and that one may still be found.
  if (const SealedFiles sealed = FindSealedFiles(dataFolder); sealed.count > 0) {
    return Failure{
        fmt::format("{} {}, and the {} saved files in {}, which are kept as they are, were saved with "
                    "another key: {}",
                    file.string(), fault.empty() ? "is missing" : "is damaged (" + fault + ")", sealed.count,
                    dataFolder.string(), kWayOut)};
  }
  if (!fault.empty()) ProtectedFile::SetAside(file, fault);
  std::string key = RandomToken(TextCipher::kKeySize);
  if (const Status written = WriteFile(file, key); !written) {
    // A folder that cannot be written still lets the game be played; what it seals waits for the key to be kept.
    Log::Alert("{}: the content key is kept for this run only", written.Error());
    ProtectedFile::SealNothingUntilKept(file, key);
  }
  return key;
}

}  // namespace

Result<std::string> FindContentKey(std::string_view configured, const Path& dataFolder, KeyUse use) {
  const char* chosen = std::getenv(kContentKeyVariable);
  if (chosen != nullptr && *chosen != '\0') {
    Result<std::string> key = Checked(chosen, kContentKeyVariable);
    if (!key) return key;
    return OpeningTheSavedFiles(std::move(*key), fmt::format("the key in {}", kContentKeyVariable), dataFolder, use);
  }
  if (!configured.empty()) {
    constexpr const char* kSetting = "the setting \"contentKey\"";
    Result<std::string> key = Checked(configured, kSetting);
    if (!key) return key;
    return OpeningTheSavedFiles(std::move(*key), fmt::format("the key of {}", kSetting), dataFolder, use);
  }
  return KeptKey(dataFolder / kKeyFileName, dataFolder, use);
}

}  // namespace orbitra
