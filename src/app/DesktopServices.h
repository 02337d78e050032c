#pragma once

#include <memory>

namespace orbitra {

class LocalBackend;
struct Services;
struct Settings;

/// Puts what a desktop has to offer in every empty slot. `services.dataFolder` must be set. Throws when
/// there is no usable content key, since going on would set every saved file aside.
void FillWithDesktopServices(Services& services, const Settings& settings);

/// On the data folder, clock and content key of `services`. Each connection type has a database of its own.
std::unique_ptr<LocalBackend> MakeLocalBackend(const Services& services, const Settings& settings);

}  // namespace orbitra
