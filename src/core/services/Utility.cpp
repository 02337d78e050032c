/*
 * Answers questions about the connection and the device's strength, and splits a URL's query into
 * keys and values. `CheckInternet` builds on `IsInternetAvailable`, which consults the flags of
 * `CGameFSM` before it asks the network. The query parser cuts views off the front of the text
 * with `TakeUntil`.
 */
#include "core/services/Utility.h"

#include "core/data/GameConstants.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace orbitra::Utility {
namespace {

/// Takes the text up to the first `separator` off the front of `text`, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
  const std::string_view piece = text.substr(0, text.find(separator));
  // With no separator left the piece is the whole text, and the limit keeps the removal inside it:
  // for "x=1" cut at '&', 3 characters go, not 4.
  text.remove_prefix(std::min(piece.size() + 1, text.size()));
  return piece;
}

}  // namespace

bool IsInternetAvailable(bool force) {
  const CGameFSM& fsm = CGameFSM::Instance();
  // Returns without asking the network, so `b_isConnected` keeps its earlier value.
  if (fsm.isNoInternet || (!force && fsm.m_PlayGameOffline)) return false;
  b_isConnected = Services::Get().network->IsReachable();
  return b_isConnected;
}

bool CheckInternet(bool showToast) {
  const CGameFSM& fsm = CGameFSM::Instance();
  if (fsm.isNoInternet || (!showToast && fsm.m_PlayGameOffline)) return false;
  const bool isConnected = IsInternetAvailable(showToast);
  if (!isConnected && showToast) ShowToast(GameConstants::noInternetMesg);
  Log::Info("<color=red>b_isConnected  :  {}</color>", b_isConnected ? "True" : "False");
  return isConnected;
}

bool IsLowerEnd() {
  constexpr int kLowEndMemoryMb = 1000;
  const int memory = Services::Get().device->Info().memoryMb;
  // A negative figure does not count as low: 999 gives true, 1000 and -1 give false.
  return memory >= 0 && memory < kLowEndMemoryMb;
}

int getDeviceSetting() {
  constexpr int kHighEndProcessors = 4;
  constexpr int kHighEndMemoryMb = 5000;
  constexpr int kMediumMemoryMb = 4000;
  constexpr int kMediumGraphicsMemoryMb = 1024;
  constexpr int kMediumShaderLevel = 3;
  constexpr int kLowEnd = 0;
  constexpr int kMediumEnd = 1;
  constexpr int kHighEnd = 2;

  const DeviceInfo& device = Services::Get().device->Info();
  const bool hasFewCores = device.processorCount < kHighEndProcessors;
  if (hasFewCores) Log::Info("LOWEND CHECK - processor count is below 4, it is {}", device.processorCount);
  if (device.memoryMb < kHighEndMemoryMb) {
    Log::Info("LOWEND CHECK - heap memory is below 4GB, it is {}", device.memoryMb);
  } else if (!hasFewCores) {
    Log::Info("HIGH END CONDITION MET");
    return kHighEnd;
  }
  // Reached with too few processors or with memory below the high-end mark. Few processors alone
  // do not make a device weak: 2 processors, 6000 MB of memory, 2048 MB of graphics memory and
  // shader level 3 give medium.
  if (device.graphicsMemoryMb < kMediumGraphicsMemoryMb || device.memoryMb < kMediumMemoryMb ||
      device.shaderLevel < kMediumShaderLevel) {
    return kLowEnd;
  }
  Log::Info("MED END CONDITION MET - keep native resolution");
  return kMediumEnd;
}

std::map<std::string, std::string> GetQueryParameters(std::string_view url) {
  // A text without '?' is itself read as the query.
  if (url.find('?') != std::string_view::npos) TakeUntil(url, '?');
  std::map<std::string, std::string> parameters;
  // Stops at a further '?', so "a?x=1&y=2?z=3" yields x and y only.
  for (std::string_view query = TakeUntil(url, '?'); !query.empty();) {
    std::string_view pair = TakeUntil(query, '&');
    const std::string_view key = TakeUntil(pair, '=');
    // The map builds its own strings from the views, so the result does not depend on the buffer
    // behind `url`.
    parameters.emplace(key, TakeUntil(pair, '='));
  }
  return parameters;
}

}  // namespace orbitra::Utility
