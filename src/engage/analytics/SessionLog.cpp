/*
 * Gathers events into batches, waits for the id of the session and then routes each batch to
 * analytics, the log server or a local file. `Logger` wraps the events in a callback, which
 * `SessionGenerator` calls once the id exists. `LogEvent` does not make the id, so its batches
 * wait until something calls `GetUniqueLocalSessionId`. Whether analytics has started is checked
 * when the callback runs, not when the event is logged.
 */
#include "engage/analytics/SessionLog.h"

#include "core/data/SaveJsonFile.h"
#include "core/services/TimeManagement.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "platform/base/Log.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"
#include "platform/storage/Secrets.h"

namespace orbitra {
namespace {

constexpr double kPostTimeoutSeconds = 300;

/// A status of the 2xx class.
bool IsSuccess(int httpStatus) {
  constexpr int kStatusesPerClass = 100;
  constexpr int kSuccessClass = 2;
  // Integer division drops the last two digits: 204 / 100 is 2 and passes, 302 / 100 is 3 and
  // fails.
  return httpStatus / kStatusesPerClass == kSuccessClass;
}

/// A version 4 GUID.
std::string RandomGuid() {
  // The fixed 4 is the version digit and the fixed a marks the variant, so those two groups ask
  // for only three random characters each.
  return fmt::format("{}-{}-4{}-a{}-{}", RandomToken(8), RandomToken(4), RandomToken(3), RandomToken(3),
                     RandomToken(12));
}

}  // namespace

void CGameFSM::SetGameStartedEvent(const std::string& a_loginType) const {
  constexpr int kGameStartedId = 900;
  const auto event = std::make_shared<LogDataEventUnit>(kGameStartedId, "InGame");
  event->AddItemInExtraInfo("nameOfEvent", "Game_started")
      .AddItemInExtraInfo("userId", myPlayfabID)
      .AddItemInExtraInfo("userLoggedInAs", a_loginType)
      .AddItemInExtraInfo("userDeviceModel", Services::Get().device->Info().model)
      .AddItemInExtraInfo("time", FormatTime(TimeManagement::GetDeviceTime(), "%m/%d/%Y %H:%M:%S"))
      .AddItemInExtraInfo("userLastActiveTime", LastLoginTime)
      .AddItemInExtraInfo("callStack", LogDataEventUnit::GetAllCallStack())
      .AddItemInExtraInfo("loggedInFirebase", "True");
  // At this level a local batch goes to the file and is not posted. If it is the first local event
  // of the run, it also causes the session id to be made.
  Logger::saveLocalLogEvent(LoggerLevel::InternalServer, {event});
}

void SessionGenerator::OnCreate() {
  // The first generator keeps the role while the reference is set. A second one taking over would
  // bring an id of its own into the same run.
  if (!SessionGeneratorReference) SessionGeneratorReference = this;
}

std::string SessionGenerator::DeviceId() {
  // The prefix keeps this apart from the hash by which a backend may know the device.
  return Sha256Hex("session log " + Services::Get().device->Info().id);
}

void SessionGenerator::GetUniqueLocalSessionId(OnSessionId callback) {
  Log::Info(" Generate Local Unique Session Id Called : {}", _sessionId);
  // Comes before the early return because every call needs it. A later call needs nothing else,
  // while the first goes on to make the id that the routine waits for.
  GetUniqueSessionId(std::move(callback));
  if (!_sessionId.empty()) return;
  _sessionId = RandomGuid();
  if (FirebaseManager::instance) FirebaseManager::instance->FireSessionIdCrashTrack(_sessionId);
}

// Looks at the id once a frame, and does not wait if it is there already. Until an id is made, the
// routine stays alive together with the events that its callback holds.
Routine SessionGenerator::PassOnOnceMade(OnSessionId callback) {
  while (_sessionId.empty()) co_await NextFrame{};
  callback(_sessionId);
}

void LogRecorderFirebase::RecordLog(const LogDataEvents& batch) {
  // A lookup that finds nothing is repeated at the next batch.
  if (!_firebaseManagerInstance) _firebaseManagerInstance = GetObject().Get<FirebaseManager>();
  if (_firebaseManagerInstance && _firebaseManagerInstance->IsInitialized()) {
    _firebaseManagerInstance->LogEvent(batch.GetJsonData());
  }
}

void LogRecorderInternalServer::SaveLocalRecordLog(const LogDataEvents& batch) {
  SaveJsonFile::Save(batch.SessionId, batch.GetJsonData());
}

void LogRecorderInternalServer::PostTheLogToTheServer(std::string text) {
  const auto onAnswer = [](const Result<HttpResponse>& response) {
    // Only a request without any response stops here. An answer outside the 2xx class logs its
    // status and then its body too.
    if (!response) return Log::Error("{}", response.Error());
    if (!IsSuccess(response->status)) Log::Error("HTTP {}", response->status);
    Log::Info("{}", response->body);
  };
  Services::Get().http->Send({.url = serverUrl,
                              .body = std::move(text),
                              .headers = {"Content-Type: application/json"},
                              .timeoutSeconds = kPostTimeoutSeconds},
                             {this, onAnswer});
}

void Logger::OnCreate() {
  _recorderFirebase = GetObject().Get<LogRecorderFirebase>();
  _recorderInternalServer = GetObject().Get<LogRecorderInternalServer>();
  // Without both recorders the logger does not register itself. The static entry points then
  // return early, which is why `Record` can use either recorder without a test.
  if (!_recorderFirebase || !_recorderInternalServer) return Log::Alert("Add log references");
  if (!instance_) instance_ = this;
}

void Logger::saveLocalLogEvent(LoggerLevel level, std::vector<LogEventPtr> events) {
  if (!instance_ || !SessionGenerator::SessionGeneratorReference) return;
  SessionGenerator::SessionGeneratorReference->GetUniqueLocalSessionId(
      instance_->Recording(level, std::move(events), true));
}

void Logger::LogEvent(LoggerLevel level, std::vector<LogEventPtr> events) {
  if (!instance_ || !SessionGenerator::SessionGeneratorReference) return;
  SessionGenerator::SessionGeneratorReference->GetUniqueSessionId(
      instance_->Recording(level, std::move(events), false));
}

SessionGenerator::OnSessionId Logger::Recording(LoggerLevel level, std::vector<LogEventPtr> events, bool isLocal) {
  // The events are moved into the callback because the id may arrive after the caller has
  // returned. The batch is built only then, as it needs the id.
  return {this, [this, level, events = std::move(events), isLocal](const std::string& sessionId) {
            LogDataEvents batch(sessionId, SessionGenerator::DeviceId());
            for (const LogEventPtr& event : events) batch.AddLogDataEventUnit(event);
            Record(level, batch, isLocal);
          }};
}

void Logger::Record(LoggerLevel level, const LogDataEvents& batch, bool isLocal) const {
  // A game without its analytics service records nothing, as one whose service has not started.
  if (!FirebaseManager::instance || !FirebaseManager::instance->IsInitialized()) {
    return Log::Info("Firebase not initialised");
  }
  Services::Get().analytics->SetCrashKey("Session Id", batch.SessionId);
  if (isLocal) {
    Log::Info("=====SessionId  :  {}", batch.SessionId);
    Log::Info("=====DeviceId  :  {}", batch.DeviceId);
  }

  // A local batch at `InternalServer` is written to the file and ends here. For the rest, each
  // test below excludes one level, so `All` passes both: it goes to analytics and is posted, even
  // when local.
  if (isLocal && level == LoggerLevel::InternalServer) return LogRecorderInternalServer::SaveLocalRecordLog(batch);
  if (level != LoggerLevel::InternalServer) _recorderFirebase->RecordLog(batch);
  if (level != LoggerLevel::Firebase) _recorderInternalServer->RecordLog(batch);
}

}  // namespace orbitra
