#include "screens/startup/AgeGettingScreen.h"

#include <algorithm>

#include "core/data/GameConstants.h"
#include "core/data/SaveJsonFile.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdMasterSettings.h"
#include "platform/ui/Widgets.h"

namespace orbitra {
namespace {

constexpr int kYoungest = 1;
constexpr int kOldest = 100;

}  // namespace

void AgeGettingScreen::Init() {
  SetAge(GameConstants::PlayerAge.fallback);
  Listen(GetObject().At<Button>("Panel/Picker/BtnPlus").onClick, [this] { SetAge(age + 1); });
  Listen(GetObject().At<Button>("Panel/Picker/BtnMinus").onClick, [this] { SetAge(age - 1); });
  Listen(GetObject().At<Button>("Panel/BtnOk").onClick, &AgeGettingScreen::OnOk);
}

void AgeGettingScreen::SetAge(int years) {
  age = std::clamp(years, kYoungest, kOldest);
  GetObject().At<Text>("Panel/Picker/Well/TxtAge").SetText(std::to_string(age));
}

void AgeGettingScreen::OnBack() { ShowToast("Back key is not allowed here"); }

void AgeGettingScreen::OnOk() {
  GameConstants::PlayerAge.Set(age);
  GameConstants::IsShownAgeScreen.Set(true);
  AdMasterSettings::instance->AdInit();
  SaveJsonFile::DeleteFile(GameConstants::s_DeviceLoginFileName);
  SaveJsonFile::DeleteFile(GameConstants::s_FacebookLoginFileName);
  m_GameFSM().CheckLoginState();
}

}  // namespace orbitra
