#pragma once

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

template <class T>
T Load(std::string_view name, UnknownKeys unknownKeys = UnknownKeys::Refuse) {
  Result<T> record = FromJson<T>(Read(name), unknownKeys);
  if (!record) throw AssetError(name, record.Error());
  return std::move(*record);
}

}  // namespace Assets
}  // namespace orbitra
