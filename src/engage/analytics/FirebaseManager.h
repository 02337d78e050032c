#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engage/analytics/FirebaseEvents.h"
#include "platform/scene/Component.h"
#include "platform/services/Analytics.h"

namespace orbitra {

enum class CurrencyType;

/// These are sent by name.
enum class CurrencyPlacement { coin_free_rewards = 0, coin_refer_and_earn = 2, coin_prop_, coin_continue_sublevel };
enum class CurrencySource { rv_ad = 0, free_gift = 2, win, promo, refer };
enum class CurrencySpentItem { coin_prop_, coin_continue_sublevel };

/// Sends the analytics events. Until the service has started, and in a run in which it cannot, they are dropped.
class FirebaseManager final : public Component {
 public:
  static inline Ref<FirebaseManager> instance;

  bool IsInitialized() const { return firebaseInitialized; }

  void LogEvent(std::string_view eventName, const std::string& parameterName, const std::string& key) const;
  void LogEvent(std::string_view eventName, const std::string& parameterName, int parameterValue) const;
  void LogEvent(std::string_view eventName, const std::vector<AnalyticsParameter>& parameters = {}) const;

  void LogPaidAdImpression(const AdValue& adValue, const std::string& adUnitId, const std::string& network) const;
  void LogEventEarnCurrency(CurrencyType currencyType, std::int64_t value, CurrencyPlacement placement,
                            CurrencySource source) const;
  void LogEventSpendCurrency(CurrencyType currencyType, std::int64_t value, CurrencySpentItem itemName) const;
  void LogEventSpendCurrency(CurrencyType currencyType, std::int64_t value, const std::string& itemName) const;
  void FireSessionIdCrashTrack(const std::string& Key) const;
  static void FirePostScore(const std::string& character, int score);

  /// The push registration token; empty until one has arrived.
  static std::string FcmToken();

 private:
  void OnCreate() override { instance = this; }
  void OnFirstFrame() override;
  void OnDependenciesChecked(Analytics::DependencyStatus status);
  void StartMessaging();
  /// Under the name of the operation whose result it is.
  static void LogPermissionResult(const Analytics::PermissionOutcome& outcome, std::string_view operation);

  bool firebaseInitialized = false;
};

}  // namespace orbitra
