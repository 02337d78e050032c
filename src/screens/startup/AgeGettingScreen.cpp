/*
 * Lets the player step an age up or down and stores it only on OK. Until then the choice lives in
 * the age member, and each step redraws it.
 */
#include "screens/startup/AgeGettingScreen.h"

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
  // Starts from the preference's fallback, not from a stored age.
  age = GameConstants::PlayerAge.fallback;
  DisplayAge();
  Listen(GetObject().At<Button>("Panel/Picker/BtnPlus").onClick, &AgeGettingScreen::OnPlus);
  Listen(GetObject().At<Button>("Panel/Picker/BtnMinus").onClick, &AgeGettingScreen::OnMinus);
  Listen(GetObject().At<Button>("Panel/BtnOk").onClick, &AgeGettingScreen::OnOk);
}

void AgeGettingScreen::DisplayAge() const { GetObject().At<Text>("Panel/Picker/Well/TxtAge").SetNumber(age); }

void AgeGettingScreen::OnPlus() {
  if (age < kOldest) ++age;
  DisplayAge();
}

void AgeGettingScreen::OnMinus() {
  if (age > kYoungest) --age;
  DisplayAge();
}

// Refuses the key, so the page cannot be left without an answer.
void AgeGettingScreen::OnBack() { ShowToast("Back key is not allowed here"); }

// The age is stored before AdInit, so ads start with it known. The login files go before
// CheckLoginState, so that check cannot find them.
void AgeGettingScreen::OnOk() {
  GameConstants::PlayerAge.Set(age);
  GameConstants::IsShownAgeScreen.Set(true);
  AdMasterSettings::instance->AdInit();
  SaveJsonFile::DeleteFile(GameConstants::s_DeviceLoginFileName);
  SaveJsonFile::DeleteFile(GameConstants::s_FacebookLoginFileName);
  m_GameFSM().CheckLoginState();
}

}  // namespace orbitra
