#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orbitra::drive {

class Driver;

/// A button is named by the end of its path, in whole names: "BtnPlay" or "BottomBar/BtnPlay". Of several the topmost
/// counts.
bool CanTap(std::string_view path);
/// Fails when there is no such button, or it is disabled or covered.
void TapButton(Driver& driver, std::string_view path);
/// The whole paths of what can be tapped now, topmost first.
std::vector<std::string> TappablePaths();

}  // namespace orbitra::drive
