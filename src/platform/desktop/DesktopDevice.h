#pragma once

#include <chrono>

#include "platform/services/Device.h"
#include "platform/storage/Files.h"

namespace orbitra {

/// A desktop as a device: a random id kept in the data folder, a game controller's rumble for vibration, and no
/// permissions to ask for.
class DesktopDevice : public Device {
 public:
  DesktopDevice(AppInfo app, const Path& dataFolder);

  const AppInfo& App() const override { return app_; }
  const DeviceInfo& Info() const override { return info_; }
  void Vibrate(int milliseconds) override;
  bool HasPermission(const std::string& /*name*/) const override { return true; }
  void RequestPermission(const std::string& /*name*/, Callback<PermissionAnswer> onAnswer) override {
    onAnswer(PermissionAnswer::Granted);
  }

 private:
  AppInfo app_;
  DeviceInfo info_;
};

/// Reachable while an interface other than the loopback is up.
class DesktopNetwork final : public Network {
 public:
  bool IsReachable() override;

 private:
  std::chrono::steady_clock::time_point nextCheck_;
  bool isReachable_ = false;
};

}  // namespace orbitra
