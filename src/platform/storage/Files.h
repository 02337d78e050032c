#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/base/Result.h"

namespace orbitra {

using Path = std::filesystem::path;

bool FileExists(const Path& path);
Result<std::string> ReadFile(const Path& path);

/// Replaces the file in one step, making its folder if need be: a kill or a full disk at any moment leaves the old
/// content or the new. Only the owner can read the file.
Status WriteFile(const Path& path, std::string_view content);

/// For journals, where a kill may cut the last entry short. Only the owner can read the file.
Status AppendToFile(const Path& path, std::string_view content);

/// The writes of this run that failed, so that the player can be told that progress is not being kept.
struct WriteTrouble {
  std::uint64_t count = 0;
  /// Of the last one.
  std::error_code error;
  /// No file has been written in full since.
  bool isLasting = false;
  /// The last one was not even tried, to keep what a file that could not be read holds. That lasts for the run.
  bool isWithheld = false;
};
const WriteTrouble& WriteTroubleSoFar();
/// Counts a write that was not made so as to keep a file that this run could not read as it is.
void WithholdWrite();

/// Whether this process may make files in `folder`, or in the nearest folder above it that exists. A read-only file
/// system refuses even root.
bool CanWriteIn(const Path& folder);

/// A file that is already gone counts as removed.
Status RemoveFile(const Path& path);

/// Told of each file that `WriteFile` has just replaced or `RemoveFile` removed, in order, until it is given an empty
/// one. So a test can put the files as a kill between any two of these changes would leave them.
void WatchFileChanges(std::function<void(const Path&)> watcher);

/// Renames a damaged file to the first free "NAME.corrupt", "NAME.corrupt.1", ... and returns that path.
Result<Path> MoveAside(const Path& path);

/// True for a name that can only mean a file directly inside a folder.
bool IsPlainFileName(std::string_view name);

/// A fresh folder that is removed, with all it holds, when this ends.
class TemporaryFolder {
 public:
  TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  ~TemporaryFolder();

  const Path& path() const { return path_; }

 private:
  Path path_;
};

}  // namespace orbitra
