/*
 * Finds the per-user folders and reads the settings file, turning text into a record and then
 * checking values that the record's types cannot.
 */
#include "app/Settings.h"

#include <fmt/core.h>

#include <cstdlib>

#include "core/states/CGameFSM.h"
#include "platform/base/EnumName.h"

namespace orbitra {
namespace {

Path UserFolder(const char* variable, const char* defaultUnderHome) {
  const char* chosen = std::getenv(variable);
  // A relative value is ignored like an unset one. With HOME at `/home/user` and no usable
  // XDG_CONFIG_HOME, the result is `/home/user/.config/orbitra`; without HOME it starts from the
  // working directory.
  if (chosen != nullptr && Path(chosen).is_absolute()) return Path(chosen) / "orbitra";
  const char* home = std::getenv("HOME");
  return Path(home != nullptr ? home : ".") / defaultUnderHome / "orbitra";
}

}  // namespace

Path DefaultSettingsFile() { return UserFolder("XDG_CONFIG_HOME", ".config") / "settings.json"; }

Path DefaultDataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

Result<Settings> LoadSettings(const Path& file) {
  const Result<std::string> text = ReadFile(file);
  if (!text) return Failure{text.Error()};
  Result<Settings> settings = FromJson<Settings>(*text, UnknownKeys::Refuse);
  // Each check first tests `settings`, so an earlier failure is kept and gets the file's name
  // below.
  if (settings && !EnumFromName<CGameFSM::ConnectionType>(settings->connectionType)) {
    settings = Failure{R"(connectionType: expected "Dev", "Production" or "Stagging")"};
  }
  if (settings && settings->links.referralHost.find_first_of("/?#{} ") != std::string::npos) {
    settings = Failure{"links.referralHost: expected a host name"};
  }
  if (!settings) return Failure{fmt::format("{}: {}", file.string(), settings.Error())};
  return settings;
}

}  // namespace orbitra
