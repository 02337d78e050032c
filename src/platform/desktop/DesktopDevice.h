#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Clock.h"
#include "platform/services/Device.h"
#include "platform/storage/Files.h"
namespace orbitra {

class Preferences;

/// A desktop as a device: a random id kept in the data folder, a game controller's rumble for vibration, and no
/// permissions to ask for.
class DesktopDevice : public Device {
 public:
  /// The id has a copy in `preferences`, if there are any, which stands in for its file when that is damaged or cannot
  /// be read.
  DesktopDevice(AppInfo app, const Path& dataFolder, Preferences* preferences = nullptr);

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

/// One network interface of the machine, with its `IFF_` flags.
struct NetworkInterface {
  std::string name;
  unsigned flags = 0;
};

/// Every address of every interface, as the system lists them: an interface may come more than once. Empty when the
/// system cannot say.
std::vector<NetworkInterface> ListNetworkInterfaces();

/// Reachable while an interface other than the loopback is up and running. The game asks every frame, so the
/// interfaces are listed again only once `kCheckSeconds` of `clock` have passed since the last look.
class DesktopNetwork final : public Network {
 public:
  using InterfaceLister = std::function<std::vector<NetworkInterface>()>;

  static constexpr double kCheckSeconds = 1;

  explicit DesktopNetwork(std::shared_ptr<const Clock> clock, InterfaceLister listInterfaces = ListNetworkInterfaces)
      : clock_(std::move(clock)), listInterfaces_(std::move(listInterfaces)) {}

  bool IsReachable() override;

 private:
  std::shared_ptr<const Clock> clock_;
  InterfaceLister listInterfaces_;
  std::optional<UnixTime> checkedAt_;
  bool isReachable_ = false;
};

}  // namespace orbitra
