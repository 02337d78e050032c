/*
 * Passes links from a script to the app, and adds the ad on screen and the shell's records to the
 * status.
 */
#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "drive/Script.h"
#include "platform/desktop/HouseAds.h"

namespace orbitra::drive {

void AddOutsideCommands(Script& script) {
  Driver& driver = script.driver;
  script.AddCommand("link", [&](Arguments& arguments) {
    driver.links->Receive(arguments.Word());
    // Running a frame would start the app, so before that the link is only handed over.
    if (driver.HasStarted()) driver.RunFrame();
  });
  script.AddStatus([&](Json& status) {
    const RecordingShell& shell = *driver.shell;
    status["ad"] = HouseAds::OnScreen();
    status["opened"] = shell.opened.empty() ? "" : shell.opened.back();
    status["clipboard"] = shell.clipboard;
    status["notices"] = shell.notices.size();
  });
}

}  // namespace orbitra::drive
