/*
 * Finds the folder of shipped files and reads from it, either at once or ahead of need.
 * `StartReading` puts a running read into a table shared under a mutex, and `TakeRead` removes it
 * there and waits for its result. A read whose file has changed in the meantime is dropped, and
 * the caller then reads the file itself.
 */
#include "platform/storage/Assets.h"

#include <fmt/core.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <mutex>

namespace orbitra {

AssetError::AssetError(std::string_view name, std::string_view fault)
    : std::runtime_error(fmt::format("{}: {}", (Assets::Root() / name).string(), fault)) {}

const Path& Assets::Root() {
  static const Path root = []() -> Path {
    if (const char* chosen = std::getenv("ORBITRA_ASSETS")) return chosen;
    const Path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // A program at /usr/bin/game gives /usr/share/orbitra, or /usr/bin/assets if that does not
    // exist.
    const Path installed = programFolder.parent_path() / "share/orbitra";
    return FileExists(installed) ? installed : programFolder / "assets";
  }();
  return root;
}

bool Assets::Exists(std::string_view name) { return FileExists(Root() / name); }

namespace {

/// Tells whether a file has been written since it was read ahead.
struct Version {
  std::filesystem::file_time_type written;
  std::uintmax_t size = 0;

  static Version Of(std::string_view name) {
    std::error_code ignored;
    const Path file = Assets::Root() / name;
    // Errors yield fixed values instead of exceptions, so a file missing both times compares as
    // unchanged, and the fault met by the read itself reaches the caller.
    return {std::filesystem::last_write_time(file, ignored), std::filesystem::file_size(file, ignored)};
  }
  bool operator==(const Version&) const = default;
};

struct Record {
  std::future<std::any> read;
  Version version;
};

/// The records that are being read ahead, by name.
struct Reading {
  std::mutex mutex;
  std::map<std::string, Record, std::less<>> records;
};

Reading& TheReading() {
  static Reading reading;
  return reading;
}

}  // namespace

void Assets::StartReading(std::string name, std::function<std::any()> read) {
  // Noted before the thread starts, so that a change made while it reads is noticed too.
  Record record{.version = Version::Of(name)};
  record.read = std::async(std::launch::async, std::move(read));
  Reading& reading = TheReading();
  const std::scoped_lock lock(reading.mutex);
  // A second start for a name replaces the first, whose future waits for its thread, here under
  // the lock. `read` must therefore not call `StartReading` or `TakeRead`.
  reading.records.insert_or_assign(std::move(name), std::move(record));
}

std::optional<std::any> Assets::TakeRead(std::string_view name) {
  Record record;
  {
    Reading& reading = TheReading();
    const std::scoped_lock lock(reading.mutex);
    const auto found = reading.records.find(name);
    if (found == reading.records.end()) return std::nullopt;
    record = std::move(found->second);
    reading.records.erase(found);
  }
  // What was read before the file changed is not what it holds now.
  if (record.version != Version::Of(name)) return std::nullopt;
  // Waits outside the lock, so other names can be started or taken meanwhile, and rethrows what
  // `read` threw.
  return record.read.get();
}

std::string Assets::Read(std::string_view name) {
  Result<std::string> content = ReadFile(Root() / name);
  if (!content) throw AssetError(name, Exists(name) ? content.Error() : "no such file");
  return std::move(*content);
}

}  // namespace orbitra
