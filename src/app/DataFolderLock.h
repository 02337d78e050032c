#pragma once

#include <ctime>

#include "platform/base/Result.h"
#include "platform/storage/Files.h"

namespace orbitra {

/// Keeps a second copy of the game off a data folder that one is using: two copies would overwrite each other's
/// progress. The lock is the system's, on a file in the folder, so it goes with the process however that ends. The
/// second copy pokes the first by touching that file, which the first watches, so that it comes to the front.
class DataFolderLock {
 public:
  static constexpr const char* kFileName = "lock";

  /// Makes the folder if need be. Fails, naming the folder, when another copy holds it, and naming the file when it is
  /// there but cannot be opened, since another copy may hold it all the same.
  static Result<DataFolderLock> Take(const Path& folder);
  /// Tells the copy that holds the folder, if one does, that the player has tried to start another.
  static void Poke(const Path& folder);

  DataFolderLock(DataFolderLock&& other) noexcept;
  DataFolderLock& operator=(DataFolderLock&&) = delete;
  DataFolderLock(const DataFolderLock&) = delete;
  ~DataFolderLock();

  /// Whether the folder has been poked since the last question.
  bool WasPoked();

 private:
  explicit DataFolderLock(int descriptor);

  /// When the lock file was last touched.
  timespec Touched() const;

  int descriptor_;
  timespec lastTouched_{};
};

}  // namespace orbitra
