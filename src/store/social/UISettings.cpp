/*
 * Shows and changes four switches that live in the one shared PlayerDataHandler::playerData, so
 * the page keeps no copy of its own. A press flips the flag there, gives its sound, music or
 * vibration where there is one, and ends in SaveSwitches, which saves the data and redraws the
 * buttons from it. The remaining buttons are bound in Init and change no switch.
 */
#include "store/social/UISettings.h"

#include "backend/social/ProfileImage.h"
#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/data/PlayerData.h"
#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/services/Utility.h"
#include "core/services/VibrateMobile.h"
#include "core/states/CGameFSM.h"
#include "engage/links/RedirectManager.h"

namespace orbitra {
namespace {

std::string OnCard(const std::string& path) { return "ImageBG/BlueBG/WhiteBG/" + path; }

// A reference and not a copy, so that Flip changes the shared data itself before SaveSwitches
// saves it.
PlayerData& Profile() { return PlayerDataHandler::playerData; }

/// Returns whether it is on now.
bool Flip(bool& isOn) { return isOn = !isOn; }

void OnClickClose() {
  PlayClickSound();
  CGameFSM::Instance().ChangeToMainMenuState();
}

void OnClickCompose() {
  // Checked before the sound, so without a connection this button makes no click.
  if (!Utility::CheckInternet(true)) return;
  PlayClickSound();
  RedirectManager::GotoComposeMail();
}

}  // namespace

void UISettings::OnClickHome() { CGameFSM::Instance().ChangeToMainMenuState(); }

void UISettings::Init() {
  Bind("ImageBG/BlueBG/BtnClose", OnClickClose);
  Bind(OnCard("BtnMusic"), &UISettings::OnClickMusic);
  Bind(OnCard("BtnSound"), &UISettings::OnClickSound);
  Bind(OnCard("BtnVibration"), &UISettings::OnClickVibrate);
  Bind(OnCard("BtnNotification"), &UISettings::OnClickNotification);
  Bind(OnCard("GrayBG/BtnComposeMail"), OnClickCompose);
  Bind(OnCard("Terms of services"), OnClickPrivacyPolicy);
  Bind(OnCard("PrivacyPolicy"), OnClickPrivacyPolicy);
  Bind(OnCard("BtnRateus"), OnClickBtnRateus);
  Bind(OnCard("BtnDeleteAccount"), OnClickDeleteAccount);
  Bind(OnCard("Profile"), OnClickBtnEditProfile);
  BindAccountButtons(OnCard("GrayBG (1)/BtnFbLogin"), OnCard("GrayBG (1)/BtnFbLogout"));

  ShowSwitches();
  SetText(OnCard("version"), NetworkConstant::VersionLabel());
}

void UISettings::OnClickBtnEditProfile() { m_GameFSM().ChangeToEditProfileState(); }

void UISettings::OnClickBtnRateus() { m_UIManager().ShowPage(EUIPageId::UIRateUs); }

void UISettings::OnClickDeleteAccount() { m_UIManager().ShowPage(EUIPageId::UIDeleteAccount); }

void UISettings::ShowAccount() {
  GetObject().At<ProfileImage>(OnCard("Profile/Avatar")).SetUserProfile();
  SetText(OnCard("Profile/TxtUserProfile"), Profile().name);
}

void UISettings::OnClickMusic() {
  // The new value picks the branch: from off to on the music starts after a click, from on to off
  // it stops and no click is played.
  if (Flip(Profile().isMusicOn)) {
    PlayClickSound();
    CGameFSM::PlayMusic(GameConstants::natureType, true);
  } else {
    AudioManager::instance().StopAllMusic();
  }
  SaveSwitches();
}

void UISettings::OnClickSound() {
  // The flag is already on when the click plays; turning the sound off makes none.
  if (Flip(Profile().isSoundOn)) PlayClickSound();
  SaveSwitches();
}

void UISettings::OnClickVibrate() {
  PlayClickSound();
  // Switching on gives a sample of the vibration.
  if (Flip(Profile().isVibration)) VibrateMobile::Vibrate();
  SaveSwitches();
}

void UISettings::OnClickNotification() {
  PlayClickSound();
  Flip(Profile().isNotificationOn);
  SaveSwitches();
}

void UISettings::SaveSwitches() const {
  PlayerDataHandler::SavePlayerData();
  ShowSwitches();
}

void UISettings::ShowSwitches() const {
  const auto show = [this](const char* name, bool isOn) {
    // One of the two is shown at a time: with isOn false, /On is hidden and /Off shown.
    Show(OnCard(name) + "/On", isOn);
    Show(OnCard(name) + "/Off", !isOn);
  };
  show("BtnMusic", Profile().isMusicOn);
  show("BtnSound", Profile().isSoundOn);
  show("BtnVibration", Profile().isVibration);
  show("BtnNotification", Profile().isNotificationOn);
}

}  // namespace orbitra
