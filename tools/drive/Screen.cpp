/*
 * Turns the tail of a control's path into a point on the screen, so that asking whether a tap is
 * possible and making the tap follow one lookup.
 */
#include "drive/Screen.h"

#include <fmt/core.h>

#include "drive/Driver.h"
#include "platform/ui/Interface.h"

namespace orbitra::drive {
namespace {

Result<Vec2> WhereToTap(std::string_view path) {
  // The slash put before both texts keeps names whole: "BtnPlay" matches "BottomBar/BtnPlay" but
  // not "BigBtnPlay".
  const std::string ending = fmt::format("/{}", path);
  for (const Interface::Control& control : Interface::Get().Controls()) {
    if (!("/" + control.path).ends_with(ending)) continue;
    // The first match decides, even if it cannot be tapped; later matches are not tried.
    if (control.CanBeTapped()) return control.center;
    return Failure{fmt::format("{} is {}", control.path, control.isCovered ? "covered" : "disabled")};
  }
  return Failure{fmt::format("no button \"{}\" is on screen", path)};
}

}  // namespace

bool CanTap(std::string_view path) { return static_cast<bool>(WhereToTap(path)); }

void TapButton(Driver& driver, std::string_view path) {
  // Releasing comes before the lookup, so the place is judged by the interface as it stands
  // afterwards.
  driver.Release();
  const Result<Vec2> place = WhereToTap(path);
  if (!place) throw ScriptFailure(place.Error());
  driver.Tap(*place);
}

std::vector<std::string> TappablePaths() {
  std::vector<std::string> paths;
  for (const Interface::Control& control : Interface::Get().Controls()) {
    if (control.CanBeTapped()) paths.push_back(control.path);
  }
  return paths;
}

}  // namespace orbitra::drive
