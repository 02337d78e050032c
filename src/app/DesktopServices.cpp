#include "app/DesktopServices.h"

#include "app/Settings.h"
#include "app/Version.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/Clock.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/EventJournal.h"
#include "platform/services/Services.h"

namespace orbitra {

void FillWithDesktopServices(Services& services, [[maybe_unused]] const Settings& settings) {
  if (!services.clock) services.clock = std::make_shared<SystemClock>();
  if (!services.http) services.http = std::make_shared<CurlHttp>();
  if (!services.device) services.device = std::make_shared<DesktopDevice>(ThisApp(), services.dataFolder);
  if (!services.network) services.network = std::make_shared<SwitchedNetwork>();

  const auto journal = std::make_shared<EventJournal>(services.dataFolder, services.clock);
  if (!services.analytics) services.analytics = journal;
  if (!services.attribution) services.attribution = journal;
  if (!services.audio) services.audio = std::make_shared<SilentAudioDevice>();
}

}  // namespace orbitra
