#include "app/DataFolderLock.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace orbitra {

Result<DataFolderLock> DataFolderLock::Take(const Path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  const Path file = folder / kFileName;
  int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) descriptor = open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (descriptor < 0) {
    const int reason = errno;
    // Where there can be no lock file nothing else can be written either: the game plays on what it finds and says at
    // its first save that progress is not kept, and a second copy can harm nothing.
    if (reason == ENOENT) return DataFolderLock(-1);
    // A lock file that is there but cannot be opened may well be held by a copy that can open it.
    return Failure{fmt::format("cannot lock {}: {}", file.string(), std::strerror(reason))};
  }
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    const int reason = errno;
    close(descriptor);
    if (reason == EWOULDBLOCK) return Failure{fmt::format("another copy of the game is using {}", folder.string())};
    return Failure{fmt::format("cannot lock {}: {}", file.string(), std::strerror(reason))};
  }
  return DataFolderLock(descriptor);
}

void DataFolderLock::Poke(const Path& folder) {
  // Where the time cannot be set there is no lock either, and nobody to tell.
  utimensat(AT_FDCWD, (folder / kFileName).c_str(), nullptr, 0);
}

DataFolderLock::DataFolderLock(int descriptor) : descriptor_(descriptor), lastTouched_(Touched()) {}

DataFolderLock::DataFolderLock(DataFolderLock&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), lastTouched_(other.lastTouched_) {}

DataFolderLock::~DataFolderLock() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool DataFolderLock::WasPoked() {
  const timespec touched = Touched();
  const bool isPoked = touched.tv_sec != lastTouched_.tv_sec || touched.tv_nsec != lastTouched_.tv_nsec;
  lastTouched_ = touched;
  return isPoked;
}

timespec DataFolderLock::Touched() const {
  struct stat status {};
  if (descriptor_ < 0 || fstat(descriptor_, &status) != 0) return {};
  return status.st_mtim;
}

}  // namespace orbitra
