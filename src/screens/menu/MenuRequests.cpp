#include "backend/social/ProfileImage.h"
#include "core/data/PlayerData.h"
#include "core/pages/CUIManager.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/UIMenu.h"

namespace orbitra {

void CGameFSM::ChangeToStoreState() {
  MenuManager::instance->EnableCannonStoreEnvirnment();
  TransitionTo(StateEvents::STORE_STATE);
}

void CGameFSM::SetSelectedPropImageOnMainMenu() {
  if (UIMenu* menu = UIMenu::Find()) menu->SetSelectedProp();
}

void CGameFSM::LoadMainMenuLevels(int a_PicID) {
  Log::Info("*******LoadMainMenuLevels*********");
  UIMenu* menu = UIMenu::Find();
  if (menu == nullptr) return;
  menu->SetSelectedProp();
  // The store has the camera, and the map is laid out anew on the way back from it.
  if (Instance().CurrentStateEvent() != StateEvents::STORE_STATE) menu->setInitialCameraMove(false);
  if (a_PicID != PlayerDataHandler::playerData.PlayerProfileID) menu->profileImage->SetUserProfile();
}

}  // namespace orbitra
