#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Files.h"

namespace orbitra {

inline constexpr const char* kContentKeyVariable = "ORBITRA_CONTENT_KEY";

/// What the key is for: the files that the game keeps in its data folder, or texts that a tool converts.
enum class KeyUse { SavedFiles, OtherTexts };

/// The key of every protected text: the environment's if it has one, else `configured` unless that is empty, else the
/// one kept in `dataFolder`, which is drawn on first use and never replaced while files sealed with it are there. For
/// the saved files, a key that opens none of them is refused, naming where it came from. A failure never quotes a key.
Result<std::string> FindContentKey(std::string_view configured, const Path& dataFolder,
                                   KeyUse use = KeyUse::SavedFiles);

}  // namespace orbitra
