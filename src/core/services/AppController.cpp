#include "core/services/AppController.h"

#include "core/states/CGameFSM.h"

namespace orbitra {

AppController& AppController::Instance() { return *CGameFSM::Instance().m_APPController; }

}  // namespace orbitra
