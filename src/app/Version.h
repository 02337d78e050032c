#pragma once

#include "platform/services/Device.h"

namespace orbitra {

/// This build's name and version, from the project's own.
AppInfo ThisApp();

}  // namespace orbitra
