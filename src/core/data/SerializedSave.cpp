#include "core/data/SerializedSave.h"

#include <vector>

#include "platform/base/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/ProtectedFile.h"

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
  ProtectedFile::Remove(*file);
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
  return ProtectedFile::WriteWhole(*file, text);
}

std::optional<std::string> ReadText(std::string_view name) {
  const std::optional<Path> file = PathOf(name);
  // A file that cannot be read for the moment holds nothing wrong: it stays, and this run writes nothing over it.
  return file ? ProtectedFile::ReadWhole(*file) : std::nullopt;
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
