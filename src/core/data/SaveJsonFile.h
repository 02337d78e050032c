#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/Services.h"
#include "platform/storage/ProtectedFile.h"

/// Whole texts in the folder of the backend environment in use, so that the environments' files never mix. Saves are
/// atomic and readable by their owner only. A damaged file is moved aside and reads as missing; one that cannot be read
/// for the moment reads as missing too, and is left as it is for the rest of the run.
namespace orbitra::SaveJsonFile {

/// Finishes, on first use in a run, the saves that a kill cut short.
Path ConnectionTypeFolder();
bool FileExist(std::string_view name);
/// None when the file is missing or cannot be read.
std::optional<std::string> Load(std::string_view name);
void Save(std::string_view name, std::string_view text);
/// For a file that turns out not to hold what it should.
void SetAside(std::string_view name, std::string_view fault);
void DeleteFile(std::string_view name);
/// Whether the file is there but could not be read in this run.
bool CouldNotRead(std::string_view name);
/// For a file that must stand or fall with one that could not be read: this run neither reads nor changes it.
void LeaveAsItIs(std::string_view name);
/// Leaves sub-folders.
void DeleteAllFile();

/// Returns whether the text is now on disk, or waits with the others of a `SavedTogether`.
bool SaveProtected(std::string_view name, std::string_view text);

/// The saves and deletions asked for while one of these lives reach the disk together when the outermost one ends: a
/// kill leaves all of them done or none, since the next start finishes what a kill cut short. For files that must
/// never disagree, such as a record and the changes that it has just taken in. Meanwhile `FileExist` tells of them, and
/// the loads read the disk.
class SavedTogether {
 public:
  SavedTogether();
  SavedTogether(const SavedTogether&) = delete;
  SavedTogether& operator=(const SavedTogether&) = delete;
  ~SavedTogether();
};

template <class T>
std::optional<T> LoadProtected(std::string_view name) {
  return ProtectedFile::Load<T>(ConnectionTypeFolder() / name, Services::Get().contentKey);
}

}  // namespace orbitra::SaveJsonFile
