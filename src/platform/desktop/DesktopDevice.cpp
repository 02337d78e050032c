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
#include "platform/storage/Secrets.h"

namespace orbitra {
namespace {

std::string LoadOrDrawDeviceId(const Path& file) {
  constexpr std::size_t kLength = 32;
  if (FileExists(file)) {
    const Result<std::string> kept = ReadFile(file);
    // A file that cannot be read now may be readable later: a guest with another id this once, but nothing replaced.
    if (!kept) {
      Log::Alert("{}", kept.Error());
      return RandomToken(kLength);
    }
    const auto isPlain = [](unsigned char character) { return std::isgraph(character) != 0; };
    if (kept->size() == kLength && std::ranges::all_of(*kept, isPlain)) return *kept;
    const Result<Path> aside = MoveAside(file);
    Log::Alert("File is corrupt. {}", aside ? "It is kept as " + aside->string() : aside.Error());
  }
  std::string id = RandomToken(kLength);
  if (const Status saved = WriteFile(file, id); !saved) Log::Alert("{}", saved.Error());
  return id;
}

}  // namespace

DesktopDevice::DesktopDevice(AppInfo app, const Path& dataFolder) : app_(std::move(app)) {
  // OpenGL ES 3 fixes the shader level but has no way to ask for the graphics memory, which desktops have enough of.
  constexpr int kShaderLevel = 3;
  constexpr int kGraphicsMemoryMb = 1024;

  utsname system{};
  uname(&system);
  info_ = {.id = LoadOrDrawDeviceId(dataFolder / "device-id"),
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
