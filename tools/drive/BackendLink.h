#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/data/CPlayerData.h"
#include "platform/services/BackendRecords.h"
#include "platform/services/BackendTransport.h"

namespace orbitra {
class HttpTransport;
class LocalBackend;
struct Settings;
}  // namespace orbitra

namespace orbitra::drive {

/// What the backend holds of this device's player.
struct ServerAccount {
  LoginResult login;
  /// Read from the user data; its coins are the balance "CO".
  CPlayerData player;
};

/// The backend that the settings name, answering at once. One behind an address is waited for in real time, so that it
/// is as quick on the virtual clock as the local one. Both are used only while the app runs, whose key they share.
class BackendLink {
 public:
  explicit BackendLink(const Settings& settings);
  ~BackendLink();

  Result<std::string> Handle(const BackendRequest& request);
  /// Calls handled so far, reads of the account included. What the backend holds changes only with a call.
  std::uint64_t CallsHandled() const { return callsHandled_; }

  /// None until the device has logged in.
  std::optional<ServerAccount> ReadAccount();
  /// Makes this device's account hold `player`, and returns its id.
  std::string WriteAccount(const CPlayerData& player);

 private:
  std::optional<LoginResult> Login(bool createAccount);

  const Settings& settings_;
  std::unique_ptr<LocalBackend> local_;
  std::unique_ptr<HttpTransport> remote_;
  std::uint64_t callsHandled_ = 0;
};

}  // namespace orbitra::drive
