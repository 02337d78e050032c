/*
 * Holds the version and identity values as per-run state and answers queries from them or from the
 * device service.
 */
#include "core/data/NetworkConstant.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"
#include "platform/services/Device.h"
#include "platform/services/Services.h"

namespace orbitra {

float& NetworkConstant::CurrentVersion = PerRun(0.0f);
std::string& NetworkConstant::CurrPackageName = PerRun<std::string>();
int& NetworkConstant::GetVersionCode = PerRun(0);
std::string& NetworkConstant::currAppleId = PerRun<std::string>();
std::string& NetworkConstant::emailID = PerRun<std::string>();
std::string& NetworkConstant::DesignerEmailID = PerRun<std::string>();

std::string NetworkConstant::GetDeviceID() { return Services::Get().device->Info().id; }

// Rounding to tenths comes before formatting, so a tie goes away from zero: 1.25 becomes 12.5,
// then 13, and prints as "1.3".
std::string NetworkConstant::GetVersionNumber() { return fmt::format("{:.1f}", std::round(CurrentVersion * 10) / 10); }

std::string NetworkConstant::GetProjectName() {
  const std::string& name = Services::Get().device->App().productName;
  Log::Info("project = {}", name);
  return name;
}

}  // namespace orbitra
