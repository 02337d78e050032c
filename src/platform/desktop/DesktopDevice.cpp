#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>

#include "platform/base/Log.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Secrets.h"

namespace orbitra {
namespace {

constexpr std::size_t kDeviceIdLength = 32;
/// The copy of the id in the preferences.
constexpr const char* kDeviceIdKey = "DeviceId";

bool IsDeviceId(std::string_view id) {
  const auto isPlain = [](unsigned char character) { return std::isgraph(character) != 0; };
  return id.size() == kDeviceIdLength && std::ranges::all_of(id, isPlain);
}

// The backend knows the player by this id alone: a new one is a new account, and what waits to be sent would go to it.
// So it is kept twice, in its own file and in the preferences, and one damaged or unreadable file cannot take it.
std::string LoadOrDrawDeviceId(const Path& file, Preferences* preferences) {
  const std::string copy = preferences != nullptr ? preferences->GetString(kDeviceIdKey) : "";
  const bool isCopied = IsDeviceId(copy);
  std::string id;
  if (FileExists(file)) {
    Result<std::string> kept = ReadFile(file);
    if (kept && IsDeviceId(*kept)) {
      id = std::move(*kept);
    } else if (!kept) {
      // A file that cannot be read now may be readable later, so it is left as it is.
      Log::Alert("{}", kept.Error());
      if (isCopied) return copy;
      Log::Alert("The device id has no copy in the preferences either: this run plays as another guest");
      return RandomToken(kDeviceIdLength);
    } else {
      const Result<Path> aside = MoveAside(file);
      Log::Alert("File is corrupt. {}", aside ? "It is kept as " + aside->string() : aside.Error());
    }
  }
  if (id.empty()) {
    if (isCopied) Log::Info("The device id is taken from its copy in the preferences");
    id = isCopied ? copy : RandomToken(kDeviceIdLength);
    if (const Status saved = WriteFile(file, id); !saved) Log::Alert("{}", saved.Error());
  }
  if (preferences != nullptr && copy != id) preferences->SetString(kDeviceIdKey, id);
  return id;
}

}  // namespace

DesktopDevice::DesktopDevice(AppInfo app, const Path& dataFolder, Preferences* preferences) : app_(std::move(app)) {
  // OpenGL ES 3 fixes the shader level but has no way to ask for the graphics memory, which desktops have enough of.
  constexpr int kShaderLevel = 3;
  constexpr int kGraphicsMemoryMb = 1024;

  utsname system{};
  uname(&system);
  info_ = {.id = LoadOrDrawDeviceId(dataFolder / "device-id", preferences),
           .name = system.nodename,
           .model = system.machine,
           .operatingSystem = fmt::format("{} {}", system.sysname, system.release),
           .memoryMb = SDL_GetSystemRAM(),
           .graphicsMemoryMb = kGraphicsMemoryMb,
           .processorCount = SDL_GetCPUCount(),
           .shaderLevel = kShaderLevel};
}

void DesktopDevice::Vibrate(int milliseconds) {
  constexpr Uint16 kStrength = 0x9000;
  // The window's event loop is what ends a rumble on time, so there is none without a window.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) == 0 && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;

  const Uint16 strength = milliseconds > 0 ? kStrength : 0;
  for (int index = 0; index < SDL_NumJoysticks(); ++index) {
    SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(index));
    if (controller == nullptr) controller = SDL_GameControllerOpen(index);
    if (controller != nullptr) SDL_GameControllerRumble(controller, strength, strength, std::max(milliseconds, 0));
  }
}

std::vector<NetworkInterface> ListNetworkInterfaces() {
  ifaddrs* addresses = nullptr;
  if (getifaddrs(&addresses) != 0) {
    Log::Warning("The network interfaces cannot be listed: {}", std::strerror(errno));
    return {};
  }
  std::vector<NetworkInterface> interfaces;
  for (const ifaddrs* entry = addresses; entry != nullptr; entry = entry->ifa_next) {
    interfaces.push_back({.name = entry->ifa_name != nullptr ? entry->ifa_name : "", .flags = entry->ifa_flags});
  }
  freeifaddrs(addresses);
  return interfaces;
}

bool DesktopNetwork::IsReachable() {
  const UnixTime now = clock_->Now();
  // A clock set back counts as time gone by, or the answer would stand until the clock caught up.
  if (checkedAt_ && now >= *checkedAt_ && now < *checkedAt_ + kCheckSeconds) return isReachable_;
  checkedAt_ = now;

  constexpr unsigned kWorking = IFF_UP | IFF_RUNNING;
  isReachable_ = std::ranges::any_of(listInterfaces_(), [](const NetworkInterface& interface) {
    return (interface.flags & (kWorking | IFF_LOOPBACK)) == kWorking;
  });
  return isReachable_;
}

}  // namespace orbitra
