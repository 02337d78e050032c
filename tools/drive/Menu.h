#pragma once

namespace orbitra::drive {

class Driver;

/// Answers the start-up pages as a guest and closes ads, popups and pages until the bare main menu takes input. It
/// claims nothing but a sub-level's plain reward, the only way on from its page. Fails when no way leads there within
/// the driver's patience, or only the reward of a friend's invitation does.
void GoToMenu(Driver& driver);

}  // namespace orbitra::drive
