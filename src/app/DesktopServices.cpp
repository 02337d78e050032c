/*
 * Completes a set of services, keeping nearly everything the caller has already put in and
 * building the rest from desktop parts. The order is part of the logic: the content key comes
 * before the preferences and the local backend that use it, the clock before the network, and the
 * shell before the share sheet and notifications. The settings' backend address decides between an
 * HTTP transport and a backend run in this process, and one client is then built over whichever
 * transport is in place.
 */
#include "app/DesktopServices.h"

#include <stdexcept>

#include "app/Settings.h"
#include "app/Version.h"
#include "local_backend/InProcessTransport.h"
#include "local_backend/LocalBackend.h"
#include "platform/audio/SilentAudioDevice.h"
#include "platform/base/Clock.h"
#include "platform/desktop/ClipboardShareSheet.h"
#include "platform/desktop/CurlHttp.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/EventJournal.h"
#include "platform/desktop/HouseAdSdks.h"
#include "platform/desktop/PlainLinks.h"
#include "platform/services/BackendClient.h"
#include "platform/services/HttpTransport.h"
#include "platform/services/Services.h"
#include "platform/storage/Assets.h"
#include "platform/storage/ContentKey.h"
#include "platform/storage/Preferences.h"

namespace orbitra {

std::unique_ptr<LocalBackend> MakeLocalBackend(const Services& services, const Settings& settings) {
  const std::string& folder = settings.backend.contentFolder;
  const std::string version = ThisApp().version;
  // The version is cut one character past its first dot: in "1.4.2" the dot is at index 1, so 3
  // characters remain, "1.4".
  local_backend::TitleContent content{.folder = folder.empty() ? Assets::Root() / "content" : Path(folder),
                                      .key = services.contentKey,
                                      .appVersion = version.substr(0, version.find('.') + 2)};
  // The connection type names the file, so "Production" gives `backend/Production.sqlite` in the
  // data folder. The clock is dereferenced here, so it must be set before this call.
  return std::make_unique<LocalBackend>(services.dataFolder / "backend" / (settings.connectionType + ".sqlite"),
                                        std::move(content), *services.clock, services.dataFolder);
}

void FillWithDesktopServices(Services& services, const Settings& settings) {
  // A key the caller brings is used as it is; the search, and its exception, happen only for an
  // empty one.
  if (services.contentKey.empty()) {
    const Result<std::string> key = FindContentKey(settings.contentKey, services.dataFolder);
    if (!key) throw std::runtime_error(key.Error());
    services.contentKey = *key;
  }
  if (!services.preferences) {
    services.preferences = std::make_shared<Preferences>(services.dataFolder / "preferences", services.contentKey);
  }
  if (!services.clock) services.clock = std::make_shared<SystemClock>();
  if (!services.http) services.http = std::make_shared<CurlHttp>();
  const std::string& url = settings.backend.url;
  if (!services.network) {
    // A backend on this machine needs no network; the built-in one stands for the hosted backend, which does.
    if (HttpTransport::IsOnThisMachine(url)) {
      services.network = std::make_shared<SwitchedNetwork>();
    } else {
      services.network = std::make_shared<DesktopNetwork>(services.clock);
    }
  }
  if (!url.empty()) {
    // The address is checked even when the caller supplies a transport, so a bad one stops the
    // start either way.
    if (const Status checked = HttpTransport::CheckUrl(url); !checked) throw std::runtime_error(checked.Error());
    if (!services.backendTransport)
      services.backendTransport = std::make_shared<HttpTransport>(std::make_shared<CurlHttp>(), url);
  } else if (!services.backendTransport) {
    // The in-process transport takes the network chosen above, so that slot must be filled first.
    services.backendTransport =
        std::make_shared<InProcessTransport>(MakeLocalBackend(services, settings), services.network);
  }
  // Unlike the other slots this one is always assigned, so a client set by the caller is replaced.
  services.backend = std::make_shared<BackendClient>(*services.backendTransport, "");
  if (!services.device)
    services.device = std::make_shared<DesktopDevice>(ThisApp(), services.dataFolder, services.preferences.get());

  // One journal serves both slots, so analytics and attribution share the same object when neither
  // is supplied.
  const auto journal = std::make_shared<EventJournal>(services.dataFolder, services.clock);
  if (!services.analytics) services.analytics = journal;
  if (!services.attribution) services.attribution = journal;
  if (!services.audio) services.audio = std::make_shared<SilentAudioDevice>();

  if (!services.adUnits) services.adUnits = std::make_shared<HouseUnitSdk>();
  if (!services.adPlacements)
    services.adPlacements = std::make_shared<HousePlacementSdk>(settings.ads.secondNetwork.rewarded);
  if (!services.shell) services.shell = std::make_shared<RecordingShell>();
  if (!services.shareSheet) services.shareSheet = std::make_shared<ClipboardShareSheet>(services.shell);
  if (!services.links) services.links = std::make_shared<PlainLinks>();
  if (!services.notifications)
    services.notifications = std::make_shared<DesktopNotifications>(services.shell, services.clock);
}

}  // namespace orbitra
