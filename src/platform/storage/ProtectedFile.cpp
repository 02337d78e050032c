/*
 * Guards whole-text files against loss when a read, a write or a deciphering goes wrong. A sealed
 * read goes through ReadWhole and then Unseal; a sealed write goes through IsKept and then
 * WriteWhole. The state shared between calls is the marked files and folders and one key that is
 * not yet on disk. Reads and the LeaveAsItIs calls fill the marks, and a marked path makes a later
 * WriteWhole or Remove refuse before it touches the disk.
 */
#include "platform/storage/ProtectedFile.h"

#include <set>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/storage/TextCipher.h"

namespace orbitra::ProtectedFile {
namespace {

// Holds lexically normal paths, so "a/./b" and "a/b" are one entry. A path inserted or looked up
// in another form would miss.
std::set<Path>& Unread() {
  static std::set<Path>& files = PerRun<std::set<Path>>();
  return files;
}

std::set<Path>& UnreadFolders() {
  static std::set<Path>& folders = PerRun<std::set<Path>>();
  return folders;
}

struct UnkeptKey {
  Path file;
  std::string key;
};

// One key at most waits here; a second SealNothingUntilKept replaces the first.
std::optional<UnkeptKey>& Unkept() {
  static std::optional<UnkeptKey>& key = PerRun<std::optional<UnkeptKey>>();
  return key;
}

}  // namespace

// Any key but the waiting one passes at once. Once the retry succeeds the entry is cleared, so
// later calls do not write the key again.
bool IsKept(std::string_view key) {
  std::optional<UnkeptKey>& unkept = Unkept();
  if (!unkept || unkept->key != key) return true;
  if (!WriteFile(unkept->file, unkept->key)) return false;
  Log::Info("The content key is kept in {} now", unkept->file.string());
  unkept.reset();
  return true;
}

namespace {

/// Refuses to touch a file that was there but that this run could not read: what it holds would be lost for nothing.
bool MayChange(const Path& file) {
  if (!IsUnread(file)) return true;
  Log::Info("{} could not be read in this run, so it is left as it is", file.string());
  WithholdWrite();
  return false;
}

}  // namespace

bool Write(const Path& file, std::string_view text, std::string_view key) {
  return WriteSealed(file, TextCipher::Seal(text, key), key);
}

bool WriteSealed(const Path& file, std::string_view wrapper, std::string_view key) {
  return IsKept(key) && WriteWhole(file, wrapper);
}

// A missing or unread file returns before `accept` runs and is not moved. Text that unseals but
// that `accept` refuses is set aside just like text that does not unseal.
bool Read(const Path& file, std::string_view key, const std::function<Status(const std::string&)>& accept) {
  const std::optional<std::string> wrapper = ReadWhole(file);
  if (!wrapper) return false;
  const Result<std::string> text = TextCipher::Unseal(*wrapper, key);
  const Status accepted = text ? accept(*text) : Failure{text.Error()};
  if (!accepted) SetAside(file, accepted.Error());
  return static_cast<bool>(accepted);
}

// Existence is tested again after a failed read: a file that vanished in between is simply
// missing, and marking it would block its creation later in the run.
std::optional<std::string> ReadWhole(const Path& file) {
  if (!FileExists(file) || IsUnread(file)) return std::nullopt;
  Result<std::string> text = ReadFile(file);
  if (text) return std::move(*text);
  // A fault of the moment says nothing of what the file holds, so it stays where a later run will find it.
  if (!FileExists(file)) return std::nullopt;
  Unread().insert(file.lexically_normal());
  Log::Alert("{}: the file is left as it is, and this run goes on without it", text.Error());
  return std::nullopt;
}

bool WriteWhole(const Path& file, std::string_view text) {
  if (!MayChange(file)) return false;
  const Status written = WriteFile(file, text);
  if (!written) Log::Alert("{}", written.Error());
  return static_cast<bool>(written);
}

bool Remove(const Path& file) {
  if (!MayChange(file)) return false;
  const Status removed = RemoveFile(file);
  if (!removed) Log::Alert("{}", removed.Error());
  return static_cast<bool>(removed);
}

bool IsUnread(const Path& file) {
  const Path normal = file.lexically_normal();
  // Only the direct parent is compared: marking "a" covers "a/x" but not "a/b/x".
  return Unread().contains(normal) || UnreadFolders().contains(normal.parent_path());
}

void LeaveAsItIs(const Path& file) {
  if (FileExists(file)) Unread().insert(file.lexically_normal());
}

// Pass the folder without a trailing separator, since normalising keeps one and parent_path()
// gives none.
void LeaveFolderAsItIs(const Path& folder) { UnreadFolders().insert(folder.lexically_normal()); }

void SealNothingUntilKept(const Path& keyFile, std::string key) { Unkept() = UnkeptKey{keyFile, std::move(key)}; }

void SetAside(const Path& file, std::string_view fault) {
  // The cipher's message already opens the log line below, so repeating it as the reason would say
  // nothing more.
  if (fault == TextCipher::kCipherFailure) fault = "cut short, or written with another key";
  const Result<Path> aside = MoveAside(file);
  Log::Alert("{} {} ({}): {}", TextCipher::kCipherFailure, file.string(), fault,
             aside ? "kept as " + aside->filename().string() : aside.Error());
}

}  // namespace orbitra::ProtectedFile
