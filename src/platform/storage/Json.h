#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "platform/base/Result.h"

namespace orbitra {

/// Free-form JSON with its keys in order. Headers only name it; a source file that looks inside one includes
/// <nlohmann/json.hpp>, which is slow to compile. Where the shape is known, use a record (Record.h).
using Json = nlohmann::ordered_json;

/// Never throws, and refuses nesting deep enough to exhaust the stack.
Result<Json> ParseJson(std::string_view text);

/// On one line unless `indent` is given. Bytes that are not UTF-8 become U+FFFD.
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace orbitra
