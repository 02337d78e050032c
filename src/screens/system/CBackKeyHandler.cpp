/*
 * On each release of the back key, one receiver is chosen and the rest are left alone. The loader
 * comes first, then an open sign-in sheet, then the current state. Within a state, a listed page
 * that is shown takes the key through its own OnBackKey, and only without one does the state
 * itself react.
 */
#include "screens/system/CBackKeyHandler.h"

#include <initializer_list>

#include "backend/login/LoginManager.h"
#include "backend/social/SignInSheet.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/GameUIHandler.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "platform/scene/Engine.h"
#include "screens/menu/MenuManager.h"

namespace orbitra {
namespace {

using enum EUIPageId;

/// Hands the key to the first of the pages that is shown; false when none is.
bool GoesToPage(std::initializer_list<EUIPageId> pages) {
  // The order of the list is the priority: with two listed pages shown, only the earlier one gets
  // the key.
  for (const EUIPageId id : pages) {
    if (!CUIManager::Instance().IsPageOn(id)) continue;
    CUIManager::Instance().GetPageByID(id)->OnBackKey();
    return true;
  }
  return false;
}

void GoBack(CGameFSM& fsm) {
  switch (fsm.CurrentStateEvent()) {
    case StateEvents::MAINMENU_STATE:
      // UIExit leads the list, so a second press goes to the open quit dialog instead of showing
      // it again.
      if (GoesToPage({UIExit, FORCEUPDATE_PAGE, ReferCoin_Page, ReferProp_Page, EarnCoin_Page, EarnProp_Page,
                      UIReferAndEarnFB, UIRateUs, EDIT_PROFILE, LOADING_PAGE, UIBuyPropUsingAds, UIPropPath,
                      UIUnlockProps})) {
        return;
      }
      return CUIManager::Instance().ShowPage(UIExit);
    case StateEvents::SETTING_STATE:
      if (GoesToPage({UIRateUs, UIDeleteAccount})) return;
      return fsm.ChangeToMainMenuState();
    case StateEvents::STORE_STATE:
      if (GoesToPage({ReferProp_Page, UIReferAndEarnFB})) return;
      // The menu's surroundings are enabled before the store is left, and only when no popup took
      // the key.
      MenuManager::instance->EnableMenuEnvirnment();
      return fsm.ChangeToPreviousState(StateEvents::STORE_STATE);
    case StateEvents::LEADERBOARD_STATE:
      return fsm.ChangeToMainMenuState();
    case StateEvents::PROFILE_STATE:
      return fsm.ChangeToSettingState();
    case StateEvents::GAME_STATE:
      return ShowToast("Back key is not allowed here");
    case StateEvents::PAUSE_STATE:
      return fsm.ChangeToGameState();
    case StateEvents::REFER_AND_EARN_STATE:
      return fsm.ChangeToPreviousState(StateEvents::REFER_AND_EARN_STATE);
    // States not named above ignore the key.
    default:
      return;
  }
}

}  // namespace

void CBackKeyHandler::OnFrame(float /*frameSeconds*/) {
  // Acts on release, so holding the key down does not repeat the action in every frame.
  if (!Engine::Get().input.WasKeyReleased(Key::Back) || GameUIHandler::instance->IsShowingLoader()) return;
  SignInSheet& signIn = *AppController::Instance().loginManager->signInSheet;
  signIn.IsOpen() ? signIn.Cancel() : GoBack(CGameFSM::Instance());
}

}  // namespace orbitra
