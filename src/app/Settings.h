#pragma once

#include <string>

#include "platform/storage/Files.h"
#include "platform/storage/Record.h"

namespace orbitra {

/// Every value of a deployment, as `settings.json` holds them. The defaults give a whole game with no file at all.
struct Settings {
  /// Keeps the developer log on and enables the debug keys and overlays.
  bool debug = false;

  ORBITRA_RECORD(debug)
};

/// `$XDG_CONFIG_HOME/orbitra/settings.json`.
Path DefaultSettingsFile();
/// `$XDG_DATA_HOME/orbitra`.
Path DefaultDataFolder();

/// A failure names the file and the fault.
Result<Settings> LoadSettings(const Path& file);

}  // namespace orbitra
