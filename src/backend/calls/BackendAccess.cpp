/*
 * Reaches the backend client through the app's services, and gives callers a login check to make
 * before they send.
 */
#include "backend/calls/BackendAccess.h"

#include "platform/base/Log.h"
#include "platform/services/Services.h"

namespace orbitra {

BackendClient& Backend() { return *Services::Get().backend; }

bool RequireLogin() {
  if (Backend().IsClientLoggedIn()) return true;
  Log::Info("Kindly Login into PlayFab ");
  return false;
}

}  // namespace orbitra
