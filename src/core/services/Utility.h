#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/base/PerRun.h"

/// What the game asks about the device and its connection.
namespace orbitra::Utility {

/// The last answer of the network itself.
inline bool& b_isConnected = PerRun(false);

/// In offline play the network counts as absent unless the check is forced.
bool IsInternetAvailable(bool force);
/// For buttons that need the network: with `showToast` the check is forced and a failure is told to the player.
bool CheckInternet(bool showToast);

bool IsLowerEnd();
/// 2 for a high-end device, 1 for a medium one, 0 for a weak one.
int getDeviceSetting();

/// Keys and values as they stand in the URL, not decoded. Of a repeated key the first value counts.
std::map<std::string, std::string> GetQueryParameters(std::string_view url);

}  // namespace orbitra::Utility
