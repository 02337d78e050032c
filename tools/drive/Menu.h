#pragma once

namespace orbitra::drive {

class Driver;

/// Answers the start-up pages as a guest and closes ads, popups and pages, claiming nothing, until the bare main menu
/// takes input. Fails when no way leads there within the driver's patience.
void GoToMenu(Driver& driver);

}  // namespace orbitra::drive
