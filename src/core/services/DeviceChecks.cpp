/*
 * Checks what the device and the connection allow, and mostly logs the outcome. The notification
 * check reads the Android API level from the system's description, asks for the permission where
 * it applies, and stores the answer in a preference that the next check reads. The network manager
 * looks at the login when the app is paused in the main menu, and clears its sync marks once the
 * data is loaded.
 */
#include "core/services/DeviceChecks.h"

#include <charconv>
#include <optional>

#include "core/data/UtilityPlayerPrefs.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/services/BackendClient.h"
#include "platform/services/Device.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

constexpr const char* kNotificationPermission = "android.permission.POST_NOTIFICATIONS";
// Android has required this runtime permission since API level 33, so up to 32 there is nothing to
// ask.
constexpr int kLastLevelWithoutPermission = 32;

/// From a description such as "Android OS 13 / API-33 (...)"; none for a system that has no such level.
std::optional<int> ApiLevel(std::string_view system) {
  constexpr std::size_t kDigits = 3;
  const std::size_t dash = system.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  // Three characters are enough for the level: "API-33 (" gives "33 ", and parsing stops at the
  // space with 33. A dash at the very end gives an empty text, which fails to parse and so gives
  // none.
  const std::string_view digits = system.substr(dash + 1, kDigits);
  int level = 0;
  if (std::from_chars(digits.begin(), digits.end(), level).ec != std::errc()) return std::nullopt;
  return level;
}

void OnPermissionAnswer(Device::PermissionAnswer answer) {
  if (answer == Device::PermissionAnswer::DeniedForGood) {
    return Log::Info("{} PermissionDeniedAndDontAskAgain", kNotificationPermission);
  }
  // Whatever the name suggests, 1 records that the player has answered.
  // CheckforNotificationPermission asks only while the value is 0.
  UtilityPlayerPrefs::CanAskPostNotificationPermission.Set(1);
  Log::Info("{} PermissionCallbacks_Permission{}", kNotificationPermission,
            answer == Device::PermissionAnswer::Granted ? "Granted" : "Denied");
}

}  // namespace

void InternetAvailabity::OnFirstFrame() {
  if (address_.empty()) return;
  const auto onAnswer = [](const Result<HttpResponse>& answer) {
    answer ? Log::Info("******Internet available*********") : Log::Info("******No Internet*********{}", answer.Error());
  };
  Services::Get().http->Send({.url = address_}, {this, onAnswer});
}

void CUserPermissionsManager::CheckforNotificationPermission() {
  Device& device = *Services::Get().device;
  const std::optional<int> level = ApiLevel(device.Info().operatingSystem);
  // A system without an API level, such as a desktop one, ends here without a request.
  if (!level) return;
  Log::Info("API level at Post_Notification premission is : {}", *level);
  // Any one of these is enough not to ask: a system too old for the permission, an answer already
  // stored, or a permission already granted.
  if (*level <= kLastLevelWithoutPermission || UtilityPlayerPrefs::CanAskPostNotificationPermission.Get() != 0 ||
      device.HasPermission(kNotificationPermission)) {
    return;
  }
  device.RequestPermission(kNotificationPermission, {this, OnPermissionAnswer});
}

// The answer is not acted on: the pages that call this make their own checks before they send anything.
void CNetworkManager::CheckPlayfabLoginAndLastCall() const {
  // The order matters for the log: while isRunningState is set, the connectivity check is not
  // reached and writes no line.
  if (isRunningState || !Utility::CheckInternet(false) || CGameFSM::Instance().m_bAllDataLoaded) return;
  const BackendClient* client = Services::Get().backend.get();
  if (client != nullptr) static_cast<void>(client->IsClientLoggedIn());
}

void CNetworkManager::AllDataLoaded() {
  Log::Info(" All Data From Playfab is Loaded ");
  // Only a pending score update is settled here. With no such call the sync mark is left
  // untouched.
  if (m_NetworkCall != eNetworkCall::UpdateScore) return;
  m_InBetweenDataSync = false;
  m_NetworkCall = eNetworkCall::None;
}

void CNetworkManager::OnAppPause(bool paused) {
  const CGameFSM& fsm = CGameFSM::Instance();
  // Acts on going into the background, not on coming back, and not when the player has chosen to
  // play offline.
  if (paused && fsm.CurrentStateEvent() == StateEvents::MAINMENU_STATE && !fsm.m_PlayGameOffline) {
    CheckPlayfabLoginAndLastCall();
  }
}

}  // namespace orbitra
