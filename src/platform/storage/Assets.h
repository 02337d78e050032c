#pragma once

#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace orbitra {

/// A shipped file is missing or malformed. The game cannot go on without it: `main` prints this and leaves.
class AssetError : public std::runtime_error {
 public:
  AssetError(std::string_view name, std::string_view fault);
};

/// The read-only files that ship with the game, named by their path under `assets/` ("pages/Toast.json").
namespace Assets {

/// `ORBITRA_ASSETS` when that is set; else `assets` beside the program, or `../share/orbitra` once installed.
const Path& Root();
bool Exists(std::string_view name);
std::string Read(std::string_view name);

/// Reads and checks the record now, unless `Prefetch` has read it already.
template <class T>
T Load(std::string_view name, UnknownKeys unknownKeys = UnknownKeys::Refuse);

/// Starts reading the record on a thread of its own, for the next `Load` of that name to take. A start that reads
/// large records while it opens the window need not wait for them after. A fault is thrown by that `Load`.
template <class T>
void Prefetch(std::string_view name, UnknownKeys unknownKeys = UnknownKeys::Refuse);

/// What `Prefetch` reads, and what `Load` takes from it.
void StartReading(std::string name, std::function<std::any()> read);
std::optional<std::any> TakeRead(std::string_view name);

template <class T>
T LoadNow(std::string_view name, UnknownKeys unknownKeys) {
  Result<T> record = FromJson<T>(Read(name), unknownKeys);
  if (!record) throw AssetError(name, record.Error());
  return std::move(*record);
}

template <class T>
T Load(std::string_view name, UnknownKeys unknownKeys) {
  if (std::optional<std::any> read = TakeRead(name)) return std::any_cast<T>(std::move(*read));
  return LoadNow<T>(name, unknownKeys);
}

template <class T>
void Prefetch(std::string_view name, UnknownKeys unknownKeys) {
  StartReading(std::string(name),
               [name = std::string(name), unknownKeys] { return std::any(LoadNow<T>(name, unknownKeys)); });
}

}  // namespace Assets
}  // namespace orbitra
