/*
 * Starts Firebase analytics and messaging and sends the game's events. OnFirstFrame asks for a
 * dependency check, and a good answer switches collection on, sets firebaseInitialized and starts
 * messaging, in that order. The paid ad, currency and crash track methods build their parameters
 * and end in the LogEvent overload that takes a vector, which drops events while the flag is
 * unset. The registration token takes a path of its own, from the messaging callback into the
 * preferences, where FcmToken reads it.
 */
#include "engage/analytics/FirebaseManager.h"

#include "core/records/GameTypes.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"
#include "platform/services/Services.h"
#include "platform/storage/Preferences.h"

namespace orbitra {
namespace {

// Kept in the preferences, so FcmToken can give the token of an earlier run until a new one
// arrives.
constexpr TextPreference kToken{"FcmToken"};

template <class Enum>
std::string NameOf(Enum value) {
  return std::string(EnumName(value));
}

}  // namespace

void FirebaseManager::OnFirstFrame() {
  Services::Get().analytics->CheckDependencies({this, &FirebaseManager::OnDependenciesChecked});
}

void FirebaseManager::OnDependenciesChecked(Analytics::DependencyStatus status) {
  if (status != Analytics::DependencyStatus::Available) {
    // The return comes before firebaseInitialized is set, so LogEvent goes on dropping events and
    // messaging is not started.
    return Log::Error("Could not resolve all Firebase dependencies: {}", EnumName(status));
  }
  Log::Info("Firebase initialized successfully!");
  Log::Info("Enabling data collection.");
  // Collection has to be on before the flag opens LogEvent, or the first events could reach a
  // service that is not yet collecting.
  Services::Get().analytics->SetCollectionEnabled(true);
  firebaseInitialized = true;
  StartMessaging();
}

void FirebaseManager::StartMessaging() {
  const auto onToken = [](const std::string& token) {
    kToken.Set(token);
    Log::Info("Received a registration token");
  };
  const auto onMessage = [](const std::string& sender) { Log::Info("Received a new message from: {}", sender); };
  const auto onPermission = [](const Analytics::PermissionOutcome& outcome) {
    LogPermissionResult(outcome, "RequestPermissionAsync");
  };

  Log::Info("InitFCM Token");
  // The callbacks are matched by position: token, message, permission. A failed start is only
  // logged, and events still go out because firebaseInitialized is already set.
  const Status started =
      Services::Get().analytics->StartMessaging({{this, onToken}, {this, onMessage}, {this, onPermission}});
  started ? Log::Info("Firebase Messaging Initialized") : Log::Info("err : {}", started.Error());
}

void FirebaseManager::LogPermissionResult(const Analytics::PermissionOutcome& outcome, std::string_view operation) {
  using enum Analytics::PermissionOutcome::Kind;
  if (outcome.kind == Canceled) return Log::Info("{} canceled.", operation);
  if (outcome.kind == Completed) return Log::Info("{} completed", operation);
  // Whatever is neither canceled nor completed ends up here, with one log line for each error; an
  // error without a code is logged as its text alone.
  Log::Info("{} encounted an error.", operation);
  for (const Analytics::PermissionOutcome::Error& error : outcome.errors) {
    error.code.empty() ? Log::Info("{}", error.text) : Log::Info("Error.{}: {}", error.code, error.text);
  }
}

std::string FirebaseManager::FcmToken() { return kToken.Get(); }

void FirebaseManager::LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters) const {
  // Events that come before the dependency check has succeeded are lost, not queued for later.
  if (firebaseInitialized) Services::Get().analytics->LogEvent(eventName, parameters);
}

void FirebaseManager::LogEvent(std::string_view eventName, const std::string& parameterName,
                               const std::string& key) const {
  LogEvent(eventName, {{parameterName, key}});
  // The flag is tested again so that the log does not claim an event that the call above dropped.
  if (firebaseInitialized) Log::Info("--------> Fire{}  {} {}", eventName, parameterName, key);
}

void FirebaseManager::LogEvent(std::string_view eventName, const std::string& parameterName, int parameterValue) const {
  LogEvent(eventName, {{parameterName, parameterValue}});
}

void FirebaseManager::LogPaidAdImpression(const AdValue& adValue, const std::string& adUnitId,
                                          const std::string& network) const {
  std::vector<AnalyticsParameter> parameters{{"valuemicros", adValue.micros},
                                             {"currency", adValue.currencyCode},
                                             {"precision", NameOf(adValue.precision)},
                                             {"adunitid", adUnitId}};
  // Without a network name the event goes out with four parameters, not with a fifth that is
  // empty.
  if (!network.empty()) parameters.push_back({"network", network});
  LogEvent("paid_ad_impression", parameters);
  Log::Info("Event Name: paid_ad_impression, ValueMicros: {}, Precision: {}, Currency: {}, AdUnitId:{}, Network: {}",
            adValue.micros, EnumName(adValue.precision), adValue.currencyCode, adUnitId, network);
}

void FirebaseManager::LogEventEarnCurrency(CurrencyType currencyType, std::int64_t value, CurrencyPlacement placement,
                                           CurrencySource source) const {
  // This line is logged even when LogEvent then drops the event, so seeing it does not prove that
  // anything was sent.
  Log::Info("---> EventEarnVirtualCurrency, Currency : {}, Value : {}, Placement : {}, Source : {}",
            EnumName(currencyType), value, EnumName(placement), EnumName(source));
  Log::Info("---> Event Name : {}", Analytics::kEarnVirtualCurrency);
  LogEvent(Analytics::kEarnVirtualCurrency, {{Analytics::kVirtualCurrencyName, NameOf(currencyType)},
                                             {Analytics::kValue, value},
                                             {"placement", NameOf(placement)},
                                             {"source", NameOf(source)}});
}

void FirebaseManager::LogEventSpendCurrency(CurrencyType currencyType, std::int64_t value,
                                            CurrencySpentItem itemName) const {
  // The item goes out under its enum name through the overload below, so both ways of naming an
  // item give the same event and log lines.
  LogEventSpendCurrency(currencyType, value, NameOf(itemName));
}

void FirebaseManager::LogEventSpendCurrency(CurrencyType currencyType, std::int64_t value,
                                            const std::string& itemName) const {
  Log::Info("---> EventSpendVirtualCurrency, Currency : {}, Value : {}, Item : {}", EnumName(currencyType), value,
            itemName);
  Log::Info("---> Event Name : {}", Analytics::kSpendVirtualCurrency);
  LogEvent(Analytics::kSpendVirtualCurrency, {{Analytics::kVirtualCurrencyName, NameOf(currencyType)},
                                              {Analytics::kValue, value},
                                              {Analytics::kItemName, itemName}});
}

void FirebaseManager::FireSessionIdCrashTrack(const std::string& Key) const {
  LogEvent("session_id_crash_track", "Session_Id_Crash_Track", Key);
}

void FirebaseManager::FirePostScore(const std::string& character, int score) {
  Services::Get().analytics->LogEvent(Analytics::kPostScore,
                                      {{Analytics::kCharacter, character}, {Analytics::kScore, score}});
}

}  // namespace orbitra
