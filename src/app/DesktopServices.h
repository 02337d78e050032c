#pragma once

namespace orbitra {

struct Services;
struct Settings;

/// Puts what a desktop has to offer in every empty slot. `services.dataFolder` must be set.
void FillWithDesktopServices(Services& services, const Settings& settings);

}  // namespace orbitra
