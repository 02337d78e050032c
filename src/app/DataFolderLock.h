#pragma once

#include "platform/base/Result.h"
#include "platform/storage/Files.h"

namespace orbitra {

/// Keeps a second copy of the game off a data folder that one is using: two copies would overwrite each other's
/// progress. The lock is the system's, on a file in the folder, so it goes with the process however that ends.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "lock";

  /// Makes the folder if need be. Fails, naming the folder, when another copy holds it.
  static Result<DataFolderLock> Take(const Path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

 private:
  explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}

  int descriptor_;
};

}  // namespace orbitra
