/*
 * Switches the pause page between two layouts and wires the buttons inside them. Opening the page
 * shows the layout without an ad and then asks for a banner; closing it hides both layouts and the
 * banner. Enabling a panel binds its buttons and draws its switches. A press on a switch changes
 * the shared player data, saves it, and redraws the icon from that same data.
 */
#include "screens/hud/UIPause.h"

#include "core/data/PlayerData.h"
#include "core/services/AudioManager.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdMasterSettings.h"
#include "platform/ui/Button.h"
#include "play/levels/InGameHandler.h"

namespace orbitra {
namespace {

void Resume() {
  PlayClickSound();
  CGameFSM::Instance().ChangeToGameState();
}

void GoHome() {
  PlayClickSound();
  InGameHandler::Get().GoToMainMenu();
}

void ShowSwitch(const Object& button, bool isOn) {
  button.At("On").SetActive(isOn);
  button.At("Off").SetActive(!isOn);
}

}  // namespace

void UIPause::Init() {
  // The layout without an ad comes first, so that a layout chosen during the banner request is not
  // overwritten.
  CheckBanner(false);
  AdMasterSettings::instance->CheckAndShowBannerAd(EUIPageId::UIPause);
}

void UIPause::CheckBanner(bool flag) {
  GetObject().At("WithAdPanel").SetActive(flag);
  GetObject().At("NoAdPanel").SetActive(!flag);
}

void UIPause::DeInit() {
  GetObject().At("WithAdPanel").SetActive(false);
  GetObject().At("NoAdPanel").SetActive(false);
  AdMasterSettings::HideBanner(AdType::RECTANGLE);
}

void PausePanel::OnEnable() {
  const Object& panel = GetObject().At("BG");
  Listen(panel.At<Button>("BtnContinue").onClick, Resume);
  Listen(panel.At<Button>("BtnClose").onClick, Resume);
  Listen(panel.At<Button>("BtnHome").onClick, GoHome);
  Listen(panel.At<Button>("BtnMusic").onClick, &PausePanel::OnClickMusic);
  Listen(panel.At<Button>("BtnSound").onClick, &PausePanel::OnClickSound);
  setMusicData();
  setSoundData();
}

void PausePanel::OnClickMusic() {
  PlayClickSound();
  // A reference into the player data, so the flip changes the record itself and has to come before
  // the save, or the old setting would be stored.
  bool& isOn = PlayerDataHandler::playerData.isMusicOn;
  isOn = !isOn;
  isOn ? AudioManager::instance().PlayMusic(MusicType::GAME) : AudioManager::instance().StopAllMusic();
  PlayerDataHandler::SavePlayerData();
  setMusicData();
}

void PausePanel::OnClickSound() {
  PlayClickSound();
  PlayerDataHandler::playerData.isSoundOn = !PlayerDataHandler::playerData.isSoundOn;
  PlayerDataHandler::SavePlayerData();
  setSoundData();
}

void PausePanel::setMusicData() const {
  ShowSwitch(GetObject().At("BG/BtnMusic"), PlayerDataHandler::playerData.isMusicOn);
}

void PausePanel::setSoundData() const {
  ShowSwitch(GetObject().At("BG/BtnSound"), PlayerDataHandler::playerData.isSoundOn);
}

}  // namespace orbitra
