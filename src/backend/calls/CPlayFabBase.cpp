/*
 * Registers a call object with the hub when it is created, and gives failed requests a shared
 * ending that logs the kind and the report.
 */
#include "backend/calls/CPlayFabBase.h"

#include "backend/calls/BackendAccess.h"
#include "backend/calls/PlayfabHandler.h"
#include "core/data/GameConstants.h"
#include "platform/base/EnumName.h"
#include "platform/base/Log.h"

namespace orbitra {

BackendClient& CPlayFabBase::Client() { return Backend(); }

void CPlayFabBase::Init() {
  if (!PlayFabManager) PlayFabManager = PlayfabHandler::Instance;
  PlayFabManager->AddPlayFabCall(*this);
}

void CPlayFabBase::OnFailure(const BackendError& error) {
  // A failed default write must lift its hold here, or `IsHeldByDefaultWrite` would go on stopping
  // later writes.
  if (m_Calltype == CallType::SetDefaultData) GameConstants::isDefaultServerCalled = false;
  Log::Info("{}", EnumName(m_Calltype));
  Log::Info("{}", error.GenerateErrorReport());
}

}  // namespace orbitra
