/*
 * Every record goes through Append, which stamps it with the clock's time, rotates a full file and
 * adds one JSON line. Only LogEvent obeys the collection switch; attribution events are written
 * whatever it says.
 */
#include "platform/desktop/EventJournal.h"

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/storage/Json.h"

namespace orbitra {

void EventJournal::LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
  if (isCollecting_) Append("analytics", name, parameters);
}

Status EventJournal::StartMessaging(Messaging listeners) {
  // Answered within the call, so the listener runs before the status is returned.
  listeners.onPermission(permissionOutcome);
  return kOk;
}

void EventJournal::SendEvent(std::string_view name, const std::map<std::string, std::string>& values) {
  std::vector<AnalyticsParameter> parameters;
  parameters.reserve(values.size());
  for (const auto& [key, value] : values) parameters.push_back({key, value});
  Append("attribution", name, parameters);
}

void EventJournal::Append(std::string_view service, std::string_view name,
                          const std::vector<AnalyticsParameter>& parameters) {
  Json values = Json::object();
  for (const AnalyticsParameter& parameter : parameters) {
    std::visit([&](const auto& value) { values[parameter.name] = value; }, parameter.value);
  }
  const Json entry = {{"time", ToIso8601(clock_->Now())}, {"service", service}, {"event", name}, {"values", values}};

  std::error_code error;
  // For a missing file file_size sets the error and returns the largest value, which passes the
  // size test, so the error check is what prevents a rename then. The size is taken before
  // writing, so a file may end one entry past the cap.
  if (std::filesystem::file_size(file_, error) >= capBytes_ && !error) {
    std::filesystem::rename(file_, file_.string() + ".1", error);
  }
  if (const Status written = AppendToFile(file_, DumpJson(entry) + "\n"); !written) Log::Error("{}", written.Error());
}

}  // namespace orbitra
