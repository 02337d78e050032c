#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace orbitra {

namespace {

constexpr int kMaxDepth = 100;

/// Whether lists and objects nest deeper than `kMaxDepth` anywhere. A pass over the text before parsing is a fraction
/// of what a parser that checks at every value costs.
bool IsNestedTooDeeply(std::string_view text) {
  int depth = 0;
  bool isInString = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char character = text[at];
    if (isInString) {
      if (character == '\\') ++at;
      if (character == '"') isInString = false;
    } else if (character == '"') {
      isInString = true;
    } else if (character == '[' || character == '{') {
      if (++depth > kMaxDepth) return true;
    } else if (character == ']' || character == '}') {
      --depth;
    }
  }
  return false;
}

}  // namespace

Result<Json> ParseJson(std::string_view text) {
  if (IsNestedTooDeeply(text)) return Failure{"nested too deeply"};
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& error) {
    // The library's message goes on to quote the text, which may hold a secret.
    const std::string_view message = error.what();
    const std::string_view fault = message.substr(message.find("] ") + 2);
    return Failure{std::string(fault.substr(0, fault.find("; last read")))};
  } catch (const std::exception& error) {
    return Failure{error.what()};
  }
}

std::string DumpJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace orbitra
