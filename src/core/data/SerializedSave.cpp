#include "core/data/SerializedSave.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace orbitra::SerializedSave {
namespace {

/// Marks the files of this facility among the others of the data folder.
constexpr std::string_view kExtension = ".save";

void Report(const Status& outcome) {
  if (!outcome) Log::Alert("{}", outcome.Error());
}

}  // namespace

std::optional<Path> PathOf(std::string_view name) {
  if (!IsPlainFileName(name)) return std::nullopt;
  return Services::Get().dataFolder / (std::string(name) + std::string(kExtension));
}

bool Exists(std::string_view name) {
  const std::optional<Path> file = PathOf(name);
  return file && FileExists(*file);
}

void Delete(std::string_view name) {
  const std::optional<Path> file = PathOf(name);
  if (!file || !FileExists(*file)) return Log::Info("Flie is not Exists {}", name);
  Log::Info("Flie Exists : {}", file->string());
  Report(RemoveFile(*file));
}

void DeleteAll() {
  std::vector<Path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Services::Get().dataFolder, error)) {
    if (entry.is_regular_file(error) && entry.path().extension() == kExtension) files.push_back(entry.path());
  }
  for (const Path& file : files) Report(RemoveFile(file));
}

bool WriteText(std::string_view name, std::string_view text) {
  const std::optional<Path> file = PathOf(name);
  if (!file) return false;
  const Status written = WriteFile(*file, text);
  Report(written);
  return static_cast<bool>(written);
}

std::optional<std::string> ReadText(std::string_view name) {
  if (!Exists(name)) return std::nullopt;
  Result<std::string> text = ReadFile(*PathOf(name));
  if (text) return std::move(*text);
  ReportUnreadable(name, text.Error());
  return std::nullopt;
}

void ReportUnreadable(std::string_view name, std::string_view reason) {
  Log::Info("Could not deserialize the file since: {}", reason);
  Log::Info("Deleting the corrupt save file and resetting the values to default");
  // Kept, as every damaged file of the game is, in case the player's data can be brought back from it.
  const Result<Path> aside = MoveAside(*PathOf(name));
  Log::Alert("{} could not be read ({}): {}", name, reason,
             aside ? "kept as " + aside->filename().string() : aside.Error());
}

}  // namespace orbitra::SerializedSave
