#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace orbitra {

/// One event of the session log. Its facts begin with the name of the active scene.
class LogDataEventUnit {
 public:
  LogDataEventUnit(int id, std::string type);

  /// The first value given for a key stays.
  LogDataEventUnit& AddItemInExtraInfo(std::string key, std::string value);
  /// The outermost call of the current stack.
  static std::string GetAllCallStack();

 private:
  friend class LogDataEvents;

  int _id;
  std::string _type;
  std::vector<std::pair<std::string, std::string>> _extraInfoDict;
};

using LogEventPtr = std::shared_ptr<const LogDataEventUnit>;

/// A batch of one session's events.
class LogDataEvents {
 public:
  LogDataEvents(std::string sessionId, std::string deviceId)
      : SessionId(std::move(sessionId)), DeviceId(std::move(deviceId)) {}

  /// The same object is taken only once.
  LogDataEvents& AddLogDataEventUnit(LogEventPtr event);
  std::string GetJsonData() const;

  std::string SessionId;
  std::string DeviceId;

 private:
  static constexpr const char* ProjectName = "QZ";

  std::vector<LogEventPtr> _listOfDataEvent;
};

}  // namespace orbitra
