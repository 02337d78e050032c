#pragma once

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <stdexcept>
#include <vector>

#include "platform/storage/Files.h"

namespace orbitra {

/// Files that this thread cannot open, as a player cannot open a file that is not theirs. Root reads any file, so it
/// gives up that power on this thread, the one the game runs on, for as long as this lives.
class UnreadableFiles {
 public:
  explicit UnreadableFiles(std::vector<Path> files) : files_(std::move(files)) {
    if (geteuid() == 0) {
      isRoot_ = syscall(SYS_capget, &header_, kept_) == 0;
      __user_cap_data_struct lessened[2] = {kept_[0], kept_[1]};
      lessened[0].effective &= ~((1U << CAP_DAC_OVERRIDE) | (1U << CAP_DAC_READ_SEARCH));
      if (!isRoot_ || syscall(SYS_capset, &header_, lessened) != 0)
        throw std::runtime_error("cannot drop root's reach");
    }
    for (const Path& file : files_) chmod(file.c_str(), 0);
  }
  UnreadableFiles(const UnreadableFiles&) = delete;
  UnreadableFiles& operator=(const UnreadableFiles&) = delete;
  ~UnreadableFiles() {
    for (const Path& file : files_) chmod(file.c_str(), S_IRUSR | S_IWUSR);
    if (isRoot_) syscall(SYS_capset, &header_, kept_);
  }

 private:
  std::vector<Path> files_;
  bool isRoot_ = false;
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct kept_[2]{};
};

}  // namespace orbitra
