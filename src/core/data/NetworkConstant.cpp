#include "core/data/NetworkConstant.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/base/PerRun.h"

namespace orbitra {
namespace {

constexpr const char* kProductName = "Orbitra";

}  // namespace

float& NetworkConstant::CurrentVersion = PerRun(0.0f);
std::string& NetworkConstant::CurrPackageName = PerRun<std::string>();
int& NetworkConstant::GetVersionCode = PerRun(0);
std::string& NetworkConstant::currAppleId = PerRun<std::string>();
std::string& NetworkConstant::emailID = PerRun<std::string>();
std::string& NetworkConstant::DesignerEmailID = PerRun<std::string>();

std::string NetworkConstant::GetVersionNumber() { return fmt::format("{:.1f}", std::round(CurrentVersion * 10) / 10); }

std::string NetworkConstant::GetProjectName() {
  Log::Info("project = {}", kProductName);
  return kProductName;
}

}  // namespace orbitra
