#include "platform/storage/Json.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace orbitra {

Result<Json> ParseJson(std::string_view text) {
  constexpr int kMaxDepth = 100;
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > kMaxDepth) throw std::length_error("nested too deeply");
      return true;
    });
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
