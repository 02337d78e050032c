/*
 * Reads the touch, key and typing commands of a script, checks their arguments and hands them to
 * the driver, which runs the frames that deliver them.
 */
#include "drive/Commands.h"
#include "drive/Script.h"

namespace orbitra::drive {
namespace {

void Press(Driver& driver, Arguments& arguments) {
  // Separate statements make X be read before Y; as arguments of one call, their order would be
  // open.
  const float fromLeft = arguments.Number();
  const float fromTop = arguments.Number();
  if (fromLeft != Clamp01(fromLeft) || fromTop != Clamp01(fromTop)) throw ScriptFailure("X and Y run from 0 to 1");
  driver.Press(driver.PixelsAt(fromLeft, fromTop));
}

void Swipe(Driver& driver, Arguments& arguments) {
  const std::string way = arguments.Choice({"up", "down", "left", "right"});
  // Each comparison counts as 0 or 1, so "left" gives (-1, 0) and "up" gives (0, 1).
  driver.Swipe({(way == "right") - (way == "left"), (way == "up") - (way == "down")});
}

}  // namespace

void AddInputCommands(Script& script) {
  Driver& driver = script.driver;
  script.AddCommand("press", [&](Arguments& arguments) { Press(driver, arguments); });
  script.AddCommand("release", [&](Arguments&) { driver.Release(); });
  script.AddCommand("swipe", [&](Arguments& arguments) { Swipe(driver, arguments); });
  script.AddCommand("back", [&](Arguments&) { driver.PressKey(Key::Back); });
  script.AddCommand("type", [&](Arguments& arguments) { driver.Type(arguments.Rest()); });
}

}  // namespace orbitra::drive
