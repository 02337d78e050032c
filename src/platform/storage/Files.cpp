/*
 * Reads, replaces, appends to, removes and renames files, and returns file errors as values; only
 * `TemporaryFolder` throws them. Both kinds of write go through `WriteTo`, and their failures are
 * counted in one `WriteTrouble`, whose lasting mark a later full replacement can clear.
 * `WriteFile` and `RemoveFile` tell the watcher once their change is in place. `ReadFile` touches
 * neither of these shared states, and `Assets` calls it from threads of its own.
 */
#include "platform/storage/Files.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "platform/base/PerRun.h"

namespace orbitra {
namespace {

std::error_code LastError() { return {errno, std::generic_category()}; }

Failure Cannot(std::string_view action, const Path& path, std::error_code error) {
  return {fmt::format("cannot {} {}: {}", action, path.string(), error.message())};
}

WriteTrouble& Trouble() {
  static WriteTrouble& trouble = PerRun<WriteTrouble>();
  return trouble;
}

std::function<void(const Path&)>& Watcher() {
  static std::function<void(const Path&)> watcher;
  return watcher;
}

void Tell(const Path& path) {
  if (Watcher()) Watcher()(path);
}

void CountTrouble(std::error_code error, bool isWithheld) {
  ++Trouble().count;
  Trouble().error = error;
  Trouble().isLasting = true;
  Trouble().isWithheld = isWithheld;
}

Failure CannotWrite(const Path& path, std::error_code error) {
  CountTrouble(error, false);
  return Cannot("write", path, error);
}

// Owns an open file number and closes it on every way out of a function. A copy would close the
// same number twice; the negative number of a failed `open` is left alone.
class Descriptor {
 public:
  explicit Descriptor(int number) : number_(number) {}
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  ~Descriptor() {
    if (number_ >= 0) close(number_);
  }

  operator int() const { return number_; }

 private:
  int number_;
};

std::error_code WriteTo(const Path& path, int openFlags, std::string_view content) {
  std::error_code error;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), error);
  if (error) return error;
  const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | openFlags, S_IRUSR | S_IWUSR));
  if (file < 0) return LastError();
  // An entry that does not fit is taken back whole, so that a full disk leaves a journal as it was.
  const off_t end = lseek(file, 0, SEEK_END);
  while (!content.empty()) {
    // `write` may take only a part: of 10 bytes it may accept 6, and the next pass offers the
    // other 4. A call interrupted by a signal is simply repeated.
    const ssize_t written = write(file, content.data(), content.size());
    if (written < 0 && errno != EINTR) {
      // Saved first, as `ftruncate` may overwrite `errno`.
      const std::error_code error = LastError();
      // A journal of 100 bytes that got 30 of a 50-byte entry is cut back to 100. `end` is
      // negative where the file cannot seek, and then nothing is cut.
      if (end >= 0 && (openFlags & O_APPEND) != 0) static_cast<void>(ftruncate(file, end));
      return error;
    }
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return {};
}

}  // namespace

bool FileExists(const Path& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

Result<std::string> ReadFile(const Path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (file < 0) return Cannot("read", path, LastError());
  std::string content;
  char block[16384];
  // Zero, the end of the file, is what stops the loop. A negative count goes on into the body,
  // where an interrupted read is tried again.
  while (const ssize_t count = read(file, block, sizeof block)) {
    if (count < 0 && errno != EINTR) return Cannot("read", path, LastError());
    if (count > 0) content.append(block, static_cast<std::size_t>(count));
  }
  return content;
}

Status WriteFile(const Path& path, std::string_view content) {
  // The draft lies beside the file, so the rename stays within one file system and can replace the
  // old content in one step.
  const Path draft = path.string() + ".tmp";
  // With `O_DSYNC` each write returns only when its data has reached the disk, so the rename does
  // not put the name on content still waiting to be written.
  std::error_code error = WriteTo(draft, O_TRUNC | O_DSYNC, content);
  if (!error) std::filesystem::rename(draft, path, error);
  if (!error) {
    // A file left as it is stays so for the rest of the run, whatever else is written.
    if (!Trouble().isWithheld) Trouble().isLasting = false;
    Tell(path);
    return kOk;
  }
  unlink(draft.c_str());
  return CannotWrite(path, error);
}

Status AppendToFile(const Path& path, std::string_view content) {
  if (const std::error_code error = WriteTo(path, O_APPEND, content)) return CannotWrite(path, error);
  return kOk;
}

const WriteTrouble& WriteTroubleSoFar() { return Trouble(); }

void WithholdWrite() { CountTrouble(std::make_error_code(std::errc::permission_denied), true); }

bool CanWriteIn(const Path& folder) {
  Path existing = folder;
  // Climbs to the nearest folder that exists: for /data/a/b with only /data there, /data is asked.
  // The root is its own parent, which ends the climb.
  while (!FileExists(existing) && existing.has_parent_path() && existing != existing.parent_path()) {
    existing = existing.parent_path();
  }
  return access(existing.c_str(), W_OK) == 0;
}

Status RemoveFile(const Path& path) {
  std::error_code error;
  std::filesystem::remove(path, error);
  // A read-only file system refuses even to remove what is not there.
  std::error_code unseen;
  // Looks at the entry itself, not at what a link points to, so a link with a missing target still
  // counts as there.
  const bool isGone = std::filesystem::symlink_status(path, unseen).type() == std::filesystem::file_type::not_found;
  if (error && !isGone) return Cannot("remove", path, error);
  Tell(path);
  return kOk;
}

void WatchFileChanges(std::function<void(const Path&)> watcher) { Watcher() = std::move(watcher); }

Result<Path> MoveAside(const Path& path) {
  Path aside = path.string() + ".corrupt";
  // With "save.corrupt" and "save.corrupt.1" taken, the result is "save.corrupt.2". Earlier copies
  // are thus kept.
  for (int number = 1; FileExists(aside); ++number) aside = fmt::format("{}.corrupt.{}", path.string(), number);
  std::error_code error;
  std::filesystem::rename(path, aside, error);
  if (error) return Cannot("move", path, error);
  return aside;
}

bool IsPlainFileName(std::string_view name) {
  // The length is given because the set holds a null character, at which a plain literal would
  // end.
  constexpr std::string_view kSeparators{"/\\\0", 3};
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kSeparators) == std::string_view::npos;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "orbitra-XXXXXX").string();
  // `mkdtemp` writes the chosen name over the X's, so `pattern` must be writable and holds the
  // real path afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(LastError(), "cannot make " + pattern);
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace orbitra
