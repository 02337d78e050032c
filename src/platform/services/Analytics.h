#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/base/Result.h"
#include "platform/scene/Callback.h"

namespace orbitra {

struct AnalyticsParameter {
  std::string name;
  std::variant<std::string, std::int64_t> value;
};

/// What one impression earned.
struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

  std::int64_t micros = 0;
  Precision precision = Precision::Unknown;
  std::string currencyCode;
};

/// The analytics and push-messaging service.
class Analytics {
 public:
  enum class DependencyStatus { Available = 0, UnavailableOther = 7 };

  /// The service's own names for its standard events and their parameters.
  static constexpr const char* kEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kPostScore = "post_score";
  static constexpr const char* kVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kValue = "value";
  static constexpr const char* kItemName = "item_name";
  static constexpr const char* kCharacter = "character";
  static constexpr const char* kScore = "score";

  /// How the request for the permission to show push messages ended.
  struct PermissionOutcome {
    enum class Kind { Completed, Canceled, Faulted };
    /// One of the errors under a fault.
    struct Error {
      /// The messaging service's name for it; empty when it carries none.
      std::string code;
      std::string text;
    };

    Kind kind = Kind::Completed;
    std::vector<Error> errors;
  };

  struct Messaging {
    Callback<const std::string&> onToken;
    /// With the sender.
    Callback<const std::string&> onMessage;
    Callback<const PermissionOutcome&> onPermission;
  };

  virtual ~Analytics() = default;

  virtual void CheckDependencies(Callback<DependencyStatus> onChecked) = 0;
  /// Off until it is switched on.
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) = 0;
  /// A fact that every later crash report carries.
  virtual void SetCrashKey(const std::string& key, const std::string& value) = 0;
  /// Registers for push messages and asks for the permission to show them.
  virtual Status StartMessaging(Messaging listeners) = 0;
};

/// The install-attribution service.
class Attribution {
 public:
  virtual ~Attribution() = default;
  virtual void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) = 0;
};

}  // namespace orbitra
