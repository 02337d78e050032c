#pragma once

#include <string>
#include <string_view>

#include "platform/storage/Files.h"

namespace orbitra {

inline constexpr const char* kContentKeyVariable = "ORBITRA_CONTENT_KEY";

/// The key of every protected text: the environment's if it has one, else `configured` unless that is empty, else the
/// one kept in `dataFolder`, which is drawn on first use. A failure never quotes a key.
Result<std::string> FindContentKey(std::string_view configured, const Path& dataFolder);

}  // namespace orbitra
