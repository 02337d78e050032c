#include "core/data/SaveJsonFile.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "core/states/CGameFSM.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/storage/Json.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::SaveJsonFile {
namespace {

/// Holds the files of a `SavedTogether` from just before the first of them is written until the last one is.
constexpr const char* kUnfinishedSaves = "UnfinishedSaves";

/// A file as it is to be: its whole content, or none for a deletion.
struct PendingFile {
  std::string name;
  std::optional<std::string> content;
  ORBITRA_RECORD(name, content)
};

struct PendingFiles {
  std::vector<PendingFile> files;
  ORBITRA_RECORD(files)
};

struct Together {
  int depth = 0;
  PendingFiles pending;
};

Together& Open() {
  static Together& together = PerRun<Together>();
  return together;
}

void Report(const Status& outcome) {
  if (!outcome) Log::Alert("{}", outcome.Error());
}

/// Every file of the folder holds a JSON object, or the protected wrapper of one.
Status CheckWhole(const std::string& text) {
  const Result<Json> json = ParseJson(text);
  if (!json) return Failure{json.Error()};
  if (!json->is_object()) return Failure{"it holds no record"};
  if (json->size() != 1 || !json->contains("data")) return kOk;
  const Result<std::string> plain = TextCipher::Unseal(text, Services::Get().contentKey);
  if (!plain) return Failure{plain.Error()};
  const Result<Json> record = ParseJson(*plain);
  if (!record) return Failure{record.Error()};
  if (!record->is_object()) return Failure{"it holds no record"};
  return kOk;
}

/// Some files count only by their presence and are replaced or deleted unread. Each is looked at before it is first
/// changed in a run, so that a damaged one is kept aside rather than lost. One that cannot be read is left as it is by
/// the change itself.
void LookBeforeChanging(const Path& file) {
  static std::set<Path>& looked = PerRun<std::set<Path>>();
  if (!looked.insert(file.lexically_normal()).second || !FileExists(file)) return;
  const std::optional<std::string> text = ProtectedFile::ReadWhole(file);
  if (!text) return;
  if (const Status whole = CheckWhole(*text); !whole) ProtectedFile::SetAside(file, whole.Error());
}

Path Folder() { return Services::Get().dataFolder / EnumName(CGameFSM::Instance().m_connectionType); }

void Apply(const Path& folder, const PendingFiles& files) {
  // A file that could not be read in this run is left as it is, here too.
  for (const PendingFile& file : files.files) {
    if (file.content) {
      ProtectedFile::WriteWhole(folder / file.name, *file.content);
    } else {
      ProtectedFile::Remove(folder / file.name);
    }
  }
}

/// A kill came while the files of a `SavedTogether` were being written.
void FinishUnfinishedSaves(const Path& folder) {
  const Path journal = folder / kUnfinishedSaves;
  if (!FileExists(journal)) return;
  const Result<std::string> text = ReadFile(journal);
  if (!text && FileExists(journal)) {
    // The files that it lists are as they were before those saves, which the backend may well have settled: taken as
    // they are, they would be sent again, and written over, they would be lost when a later run finishes the saves.
    Log::Alert(
        "{}: the saves that it would finish wait for a run that can read it, and the files of {} are left as "
        "they are until then",
        text.Error(), folder.string());
    return ProtectedFile::LeaveFolderAsItIs(folder);
  }
  const Result<PendingFiles> files = text ? FromJson<PendingFiles>(*text) : Result<PendingFiles>(Failure{text.Error()});
  const bool isSound = files && std::ranges::all_of(files->files, [](const PendingFile& file) {
                         return IsPlainFileName(file.name) && file.name != kUnfinishedSaves;
                       });
  if (!isSound) return ProtectedFile::SetAside(journal, files ? "a name that is not a plain file" : files.Error());
  Log::Info("Finishing the saves that were cut short");
  Apply(folder, *files);
  Report(RemoveFile(journal));
}

void Put(std::string_view name, std::optional<std::string> content) {
  std::vector<PendingFile>& files = Open().pending.files;
  std::erase_if(files, [&](const PendingFile& file) { return file.name == name; });
  files.push_back({std::string(name), std::move(content)});
}

const PendingFile* FindPending(std::string_view name) {
  const std::vector<PendingFile>& files = Open().pending.files;
  const auto found = std::ranges::find(files, name, &PendingFile::name);
  return found != files.end() ? &*found : nullptr;
}

}  // namespace

Path ConnectionTypeFolder() {
  static Path& finished = PerRun<Path>();
  const Path folder = Folder();
  if (finished != folder) {
    finished = folder;
    FinishUnfinishedSaves(folder);
  }
  return folder;
}

bool FileExist(std::string_view name) {
  if (const PendingFile* pending = FindPending(name)) return pending->content.has_value();
  return FileExists(ConnectionTypeFolder() / name);
}

std::optional<std::string> Load(std::string_view name) {
  return ProtectedFile::ReadWhole(ConnectionTypeFolder() / name);
}

void Save(std::string_view name, std::string_view text) {
  LookBeforeChanging(ConnectionTypeFolder() / name);
  if (Open().depth > 0) return Put(name, std::string(text));
  ProtectedFile::WriteWhole(ConnectionTypeFolder() / name, text);
}

void SetAside(std::string_view name, std::string_view fault) {
  ProtectedFile::SetAside(ConnectionTypeFolder() / name, fault);
}

void DeleteFile(std::string_view name) {
  LookBeforeChanging(ConnectionTypeFolder() / name);
  if (Open().depth > 0) return Put(name, std::nullopt);
  ProtectedFile::Remove(ConnectionTypeFolder() / name);
}

bool CouldNotRead(std::string_view name) { return ProtectedFile::IsUnread(ConnectionTypeFolder() / name); }

void LeaveAsItIs(std::string_view name) { ProtectedFile::LeaveAsItIs(ConnectionTypeFolder() / name); }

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
  LookBeforeChanging(ConnectionTypeFolder() / name);
  if (Open().depth == 0) return ProtectedFile::Write(ConnectionTypeFolder() / name, text, Services::Get().contentKey);
  if (!ProtectedFile::IsKept(Services::Get().contentKey)) return false;
  Put(name, TextCipher::Seal(text, Services::Get().contentKey));
  return true;
}

SavedTogether::SavedTogether() { ++Open().depth; }

SavedTogether::~SavedTogether() {
  Together& together = Open();
  if (--together.depth > 0) return;
  const PendingFiles files = std::exchange(together.pending, {});
  if (files.files.empty()) return;
  const Path folder = ConnectionTypeFolder();
  const Path journal = folder / kUnfinishedSaves;
  // A journal that could not be read waits, with the saves that it would finish, for a run that can read it: nothing
  // is written over it, and the files, left as they are until then, are not written either.
  if (ProtectedFile::IsUnread(journal)) {
    Apply(folder, files);
    return;
  }
  // Without the journal the files are still written, one by one, as they would be on their own.
  const Status isJournalled = WriteFile(journal, ToJson(files));
  Report(isJournalled);
  Apply(folder, files);
  if (isJournalled) Report(RemoveFile(journal));
}

}  // namespace orbitra::SaveJsonFile
