#pragma once

#include <string>
#include <vector>

#include "engage/analytics/LogDataEvents.h"
#include "platform/scene/Component.h"

namespace orbitra {

class FirebaseManager;

// The session log: batches of events under one id for the whole run. The logger and its two recorders sit on the object
// of the `FirebaseManager`.

enum class LoggerLevel { Firebase, InternalServer, All };

/// Keeps the id of the session: one for the whole run.
class SessionGenerator final : public Component {
 public:
  using OnSessionId = Callback<const std::string&>;

  static inline Ref<SessionGenerator> SessionGeneratorReference;

  /// Makes the id if there is none yet.
  void GetUniqueLocalSessionId(OnSessionId callback);
  /// Waits until somebody else has had it made.
  void GetUniqueSessionId(OnSessionId callback) { StartRoutine(PassOnOnceMade(std::move(callback))); }
  /// A hash of the device's id, which is the guest's credential and must not be readable from a log.
  static std::string DeviceId();

 private:
  void OnCreate() override;
  Routine PassOnOnceMade(OnSessionId callback);

  std::string _sessionId;
};

/// Where a batch of events goes.
class LogRecorder : public Component {
 public:
  virtual void RecordLog(const LogDataEvents& batch) = 0;
};

/// Sends a batch as an analytics event that has the batch's text for its name.
class LogRecorderFirebase final : public LogRecorder {
 public:
  void RecordLog(const LogDataEvents& batch) override;

 private:
  /// The analytics service on the same object, looked up at the first batch.
  Ref<FirebaseManager> _firebaseManagerInstance;
};

/// Posts a batch to the game's own log server.
class LogRecorderInternalServer final : public LogRecorder {
 public:
  void RecordLog(const LogDataEvents& batch) override { PostTheLogToTheServer(batch.GetJsonData()); }
  /// A post that fails is not repeated.
  void PostTheLogToTheServer(std::string text);
  /// Unprotected, in a file named by the session id.
  static void SaveLocalRecordLog(const LogDataEvents& batch);

  /// Empty when there is no log server, and then a post fails like any other.
  std::string serverUrl;
};

/// Hands events to the recorders once there is a session id. They are dropped while analytics has not started.
class Logger final : public Component {
 public:
  /// At the level `InternalServer` this writes the local file, where `LogEvent` posts to the server.
  static void saveLocalLogEvent(LoggerLevel level, std::vector<LogEventPtr> events);
  static void LogEvent(LoggerLevel level, std::vector<LogEventPtr> events);

 private:
  void OnCreate() override;
  SessionGenerator::OnSessionId Recording(LoggerLevel level, std::vector<LogEventPtr> events, bool isLocal);
  void Record(LoggerLevel level, const LogDataEvents& batch, bool isLocal) const;

  /// Set only when both recorders are there.
  static inline Ref<Logger> instance_;
  Ref<LogRecorderFirebase> _recorderFirebase;
  Ref<LogRecorderInternalServer> _recorderInternalServer;
};

}  // namespace orbitra
