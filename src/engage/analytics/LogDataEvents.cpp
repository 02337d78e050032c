/*
 * Collects session events and turns a batch of them into one JSON text. A unit gathers key and
 * value pairs, and a batch holds shared pointers to finished units. Nothing is serialised until
 * `GetJsonData` walks the batch in the order of adding.
 */
#include "engage/analytics/LogDataEvents.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <nlohmann/json.hpp>

#include "platform/scene/Engine.h"
#include "platform/storage/Json.h"

namespace orbitra {

LogDataEventUnit::LogDataEventUnit(int id, std::string type) : _id(id), _type(std::move(type)) {
  AddItemInExtraInfo("activeScene", Engine::Get().ActiveScene().Name());
}

LogDataEventUnit& LogDataEventUnit::AddItemInExtraInfo(std::string key, std::string value) {
  // The constructor has already put in "activeScene", so a caller cannot replace that one.
  if (std::ranges::none_of(_extraInfoDict, [&](const auto& entry) { return entry.first == key; })) {
    _extraInfoDict.emplace_back(std::move(key), std::move(value));
  }
  return *this;
}

std::string LogDataEventUnit::GetAllCallStack() {
  constexpr int kDeepestStack = 256;
  std::array<void*, kDeepestStack> frames{};
  const int depth = backtrace(frames.data(), kDeepestStack);
  if (depth == 0) return "";
  // The symbols come as one malloc'ed block, so freeing the outer pointer releases the text too.
  const std::unique_ptr<char*, void (*)(void*)> names(backtrace_symbols(&frames[depth - 1], 1), std::free);
  if (!names) return "";
  // Neither the program's folder, which may name the player, nor the address.
  const std::string_view line = *names;
  // Without a slash, npos + 1 wraps to 0 and the whole line is kept.
  const std::string_view call = line.substr(line.rfind('/') + 1);
  return std::string(call.substr(0, call.find(" [")));
}

LogDataEvents& LogDataEvents::AddLogDataEventUnit(LogEventPtr event) {
  // Compares pointers, not contents: two units with equal fields are both kept.
  if (std::ranges::count(_listOfDataEvent, event) == 0) _listOfDataEvent.push_back(std::move(event));
  return *this;
}

std::string LogDataEvents::GetJsonData() const {
  Json events = Json::array();
  for (const LogEventPtr& event : _listOfDataEvent) {
    Json extraInfo = Json::object();
    for (const auto& [key, value] : event->_extraInfoDict) extraInfo[key] = value;
    events.push_back({{"id", event->_id}, {"type", event->_type}, {"extraInfo", extraInfo}});
  }
  return DumpJson(
      {{"sid", SessionId}, {"gameType", ProjectName}, {"did", DeviceId}, {"s_access_token", ""}, {"events", events}});
}

}  // namespace orbitra
