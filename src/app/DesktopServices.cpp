#include "app/DesktopServices.h"

#include "app/Settings.h"
#include "platform/base/Clock.h"
#include "platform/services/Services.h"

namespace orbitra {

void FillWithDesktopServices(Services& services, [[maybe_unused]] const Settings& settings) {
  if (!services.clock) services.clock = std::make_shared<SystemClock>();
}

}  // namespace orbitra
