/*
 * Installs the build into a temporary folder with CMake and compares the summed size of the
 * installed files with a target.
 */
#include <fmt/core.h>

#include <cstdlib>

#include "bench/Bench.h"
#include "platform/storage/Files.h"

namespace orbitra::bench {
namespace {

constexpr double kMostMebibytes = 15;
constexpr double kBytesInMebibyte = 1 << 20;

/// The build that this program belongs to.
Path BuildFolder() { return std::filesystem::read_symlink("/proc/self/exe").parent_path(); }

}  // namespace

Status MeasureInstall(const BenchOptions& /*options*/) {
  const TemporaryFolder prefix;
  // Only standard output is dropped, so CMake's own error messages still reach the terminal when
  // the install fails.
  const std::string command =
      fmt::format("cmake --install '{}' --prefix '{}' > /dev/null", BuildFolder().string(), prefix.path().string());
  if (std::system(command.c_str()) != 0) return Failure{"cannot install the game: " + command};

  std::uintmax_t bytes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(prefix.path())) {
    // is_regular_file() follows links, so without the second check a file would be counted again
    // for each link to it.
    if (entry.is_regular_file() && !entry.is_symlink()) bytes += entry.file_size();
  }
  PrintFigure("Installed size", static_cast<double>(bytes) / kBytesInMebibyte, "MiB", Target::AtMost(kMostMebibytes));
  return kOk;
}

}  // namespace orbitra::bench
