#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace orbitra {

/// Fetches one page at the start and logs whether the internet answered. With no address it fetches nothing.
class InternetAvailabity final : public Component {
 public:
  explicit InternetAvailabity(std::string address) : address_(std::move(address)) {}

 private:
  void OnFirstFrame() override;

  std::string address_;
};

/// Asks once for the permission to show notifications, on the systems that need it.
class CUserPermissionsManager final : public Component {
 public:
  void CheckforNotificationPermission();

 private:
  void OnCreate() override { CheckforNotificationPermission(); }
};

/// What pages ask before a backend action. Its only trace is the connectivity check's log line.
class CNetworkManager final : public Component {
 public:
  enum class eNetworkCall { None, UpdateScore };

  static inline Ref<CNetworkManager> m_Instance;

  void CheckPlayfabLoginAndLastCall() const;
  void AllDataLoaded();

  bool m_InBetweenDataSync = false;
  eNetworkCall m_NetworkCall = eNetworkCall::None;
  bool isRunningState = false;

 private:
  void OnCreate() override { m_Instance = this; }
  void OnAppPause(bool paused) override;
};

}  // namespace orbitra
