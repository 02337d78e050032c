#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

/// Files that hold one whole text, most of them sealed. Trouble with them never stops the game and never destroys
/// anything: a damaged file is reported, moved aside and from then on counts as missing; a file that cannot be read
/// for the moment (too many open files, no permission) is reported and left as it is, and the run neither replaces
/// nor removes it, so that what it holds counts again in a later run; a failed write is reported and leaves the old
/// content.
namespace orbitra::ProtectedFile {

/// Returns whether the text is now on disk.
bool Write(const Path& file, std::string_view text, std::string_view key);
/// The same for a text that is sealed with `key` already.
bool WriteSealed(const Path& file, std::string_view wrapper, std::string_view key);

/// Hands the plain text to `accept`, which fails when it is not what the file should hold. Returns whether it was
/// taken.
bool Read(const Path& file, std::string_view key, const std::function<Status(const std::string&)>& accept);

template <class T>
std::optional<T> Load(const Path& file, std::string_view key) {
  std::optional<T> record;
  Read(file, key, [&](const std::string& text) -> Status {
    Result<T> parsed = FromJson<T>(text);
    if (!parsed) return Failure{parsed.Error()};
    record = std::move(*parsed);
    return kOk;
  });
  return record;
}

/// Whether a text may be sealed with `key` now: it is kept, or could be kept just now. A failure counts as a failed
/// write, which the player hears of.
bool IsKept(std::string_view key);

/// The same for a text that is not sealed. None when the file is missing or cannot be read.
std::optional<std::string> ReadWhole(const Path& file);
bool WriteWhole(const Path& file, std::string_view text);

/// Returns whether the file is gone.
bool Remove(const Path& file);

/// Whether the file was there but this run could not read it.
bool IsUnread(const Path& file);
/// Treats the file, from now on in this run, as one that could not be read: it is neither read nor changed.
void LeaveAsItIs(const Path& file);
/// The same for every file in `folder`, those that it does not hold yet included.
void LeaveFolderAsItIs(const Path& folder);

/// For a key that could not be written to `keyFile`: nothing is sealed with it until the file holds it, since a file
/// that no kept key opens would be lost to the next start. Each write of a sealed file tries to keep it again.
void SealNothingUntilKept(const Path& keyFile, std::string key);

/// Reports a damaged file, protected or not, and moves it aside.
void SetAside(const Path& file, std::string_view fault);

}  // namespace orbitra::ProtectedFile
