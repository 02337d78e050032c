#pragma once

namespace orbitra {

struct Services;
struct Settings;

/// Puts what a desktop has to offer in every empty slot. `services.dataFolder` must be set. Throws when
/// there is no usable content key, since going on would set every saved file aside.
void FillWithDesktopServices(Services& services, const Settings& settings);

}  // namespace orbitra
