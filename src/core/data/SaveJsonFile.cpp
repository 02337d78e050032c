#include "core/data/SaveJsonFile.h"

#include <vector>

#include "core/states/CGameFSM.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"

namespace orbitra::SaveJsonFile {
namespace {

void Report(const Status& outcome) {
  if (!outcome) Log::Alert("{}", outcome.Error());
}

}  // namespace

Path ConnectionTypeFolder() { return Services::Get().dataFolder / EnumName(CGameFSM::Instance().m_connectionType); }

bool FileExist(std::string_view name) { return FileExists(ConnectionTypeFolder() / name); }

std::optional<std::string> Load(std::string_view name) {
  return ProtectedFile::ReadWhole(ConnectionTypeFolder() / name);
}

void Save(std::string_view name, std::string_view text) {
  ProtectedFile::WriteWhole(ConnectionTypeFolder() / name, text);
}

void SetAside(std::string_view name, std::string_view fault) {
  ProtectedFile::SetAside(ConnectionTypeFolder() / name, fault);
}

void DeleteFile(std::string_view name) { ProtectedFile::Remove(ConnectionTypeFolder() / name); }

void DeleteAllFile() {
  const Path folder = ConnectionTypeFolder();
  std::vector<Path> files;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_directory(error)) files.push_back(entry.path());
  }
  Log::Info("Delete All File {}", folder.string());
  Log::Info("----------Length{}", files.size());
  for (const Path& file : files) {
    Log::Info("------------------Delete File {}", file.string());
    Report(RemoveFile(file));
  }
}

bool SaveProtected(std::string_view name, std::string_view text) {
  return ProtectedFile::Write(ConnectionTypeFolder() / name, text, Services::Get().contentKey);
}

}  // namespace orbitra::SaveJsonFile
