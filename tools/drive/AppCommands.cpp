/*
 * Registers the script words that steer the app as a whole, from waiting and going to the
 * background to moving the clock and restarting. Each word becomes a lambda that reads its own
 * arguments and acts on the driver.
 */
#include <fmt/core.h>

#include "core/pages/CUIManager.h"
#include "core/states/CGameFSM.h"
#include "drive/Commands.h"
#include "drive/Script.h"
#include "platform/base/EnumName.h"

namespace orbitra::drive {
namespace {

template <class Enum>
Enum Named(const std::string& name) {
  const std::optional<Enum> value = EnumFromName<Enum>(name);
  if (!value) throw ScriptFailure(fmt::format("there is no \"{}\"", name));
  return *value;
}

void Until(Driver& driver, Arguments& arguments) {
  const bool isState = arguments.Choice({"state", "page"}) == "state";
  const std::string name = arguments.Word();
  if (isState) {
    // The name is looked up while the lambda is being built, so an unknown one fails at once and
    // not after a wait. Only the comparison is repeated.
    driver.WaitUntil([state = Named<StateEvents>(name)] { return CGameFSM::Instance().CurrentStateEvent() == state; },
                     name);
  } else {
    driver.WaitUntil([page = Named<EUIPageId>(name)] { return CUIManager::Instance().IsPageOn(page); }, name);
  }
}

}  // namespace

void AddAppCommands(Script& script) {
  // Capturing this reference by reference binds the lambdas to the driver itself, so they may run
  // after this function has returned, for as long as the driver lives.
  Driver& driver = script.driver;
  script.AddCommand("wait", [&](Arguments& arguments) { driver.Wait(arguments.Number()); });
  script.AddCommand("until", [&](Arguments& arguments) { Until(driver, arguments); });
  script.AddCommand("background", [&](Arguments&) { driver.SetInBackground(true); });
  script.AddCommand("foreground", [&](Arguments&) { driver.SetInBackground(false); });
  script.AddCommand("clock", [&](Arguments& arguments) { driver.clock->Advance(arguments.Number()); });
  script.AddCommand("network", [&](Arguments& arguments) {
    driver.network->isOn = arguments.Choice({"on", "off"}) == "on";
  });
  script.AddCommand("restart", [&](Arguments&) { driver.Restart(); });
}

}  // namespace orbitra::drive
