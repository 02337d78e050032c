#pragma once

#include <cstdint>
#include <memory>

#include "platform/base/Clock.h"
#include "platform/services/Analytics.h"
#include "platform/storage/Files.h"

namespace orbitra {

/// Analytics and attribution on a desktop: one JSON line an event in a local file, with nothing leaving the machine.
/// A full file becomes "NAME.1", replacing the one before it, so the two never hold much more than twice the cap.
class EventJournal final : public Analytics, public Attribution {
 public:
  static constexpr const char* kFileName = "analytics.jsonl";
  static constexpr std::uintmax_t kDefaultCapBytes = 512 << 10;

  EventJournal(const Path& dataFolder, std::shared_ptr<Clock> clock, std::uintmax_t capBytes = kDefaultCapBytes)
      : file_(dataFolder / kFileName), clock_(std::move(clock)), capBytes_(capBytes) {}

  void CheckDependencies(Callback<DependencyStatus> onChecked) override { onChecked(DependencyStatus::Available); }
  void SetCollectionEnabled(bool enabled) override { isCollecting_ = enabled; }
  void LogEvent(std::string_view name, const std::vector<AnalyticsParameter>& parameters) override;
  void SetCrashKey(const std::string& key, const std::string& value) override {
    Append("crash", key, {{"value", value}});
  }
  /// No push service stands behind this, so no token or message ever arrives. The permission is answered with
  /// `permissionOutcome`.
  Status StartMessaging(Messaging listeners) override;

  void SendEvent(std::string_view name, const std::map<std::string, std::string>& values) override;

  /// A desktop grants the permission; a cancelled or refused request can stand in for a phone's.
  PermissionOutcome permissionOutcome;

 private:
  void Append(std::string_view service, std::string_view name, const std::vector<AnalyticsParameter>& parameters);

  Path file_;
  std::shared_ptr<Clock> clock_;
  std::uintmax_t capBytes_;
  bool isCollecting_ = false;
};

}  // namespace orbitra
