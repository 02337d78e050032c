#pragma once

#include <string>

#include "platform/scene/Callback.h"

namespace orbitra {

/// The installed package.
struct AppInfo {
  std::string productName;
  std::string identifier;
  std::string version;
  int versionCode = 0;
};

struct DeviceInfo {
  /// Unique to the installation. It is the guest's credential: never log it or store it where others can read it.
  std::string id;
  std::string name;
  std::string model;
  std::string operatingSystem;
  int memoryMb = 0;
  int graphicsMemoryMb = 0;
  int processorCount = 0;
  int shaderLevel = 0;
};

/// The machine that the game runs on.
class Device {
 public:
  enum class PermissionAnswer { Granted, Denied, DeniedForGood };

  virtual ~Device() = default;

  virtual const AppInfo& App() const = 0;
  virtual const DeviceInfo& Info() const = 0;

  /// Replaces a vibration that is under way; 0 only ends it.
  virtual void Vibrate(int milliseconds) = 0;

  virtual bool HasPermission(const std::string& name) const = 0;
  virtual void RequestPermission(const std::string& name, Callback<PermissionAnswer> onAnswer) = 0;
};

/// The device's connection.
class Network {
 public:
  virtual ~Network() = default;
  virtual bool IsReachable() = 0;
};

/// A connection that is whatever it is told to be.
class SwitchedNetwork final : public Network {
 public:
  bool IsReachable() override { return isOn; }

  bool isOn = true;
};

}  // namespace orbitra
