#include <utility>

#include "core/pages/CUIManager.h"
#include "core/states/CGameFSM.h"
#include "drive/Commands.h"
#include "drive/Menu.h"
#include "drive/Screen.h"
#include "drive/Script.h"
#include "screens/menu/UIMenu.h"

namespace orbitra::drive {
namespace {

/// The camera's flight and the popup check that follows it.
constexpr float kSettleSeconds = 1.3f;
constexpr float kStepSeconds = 0.1f;

bool IsMenuBare() {
  const UIMenu* menu = UIMenu::Find();
  const CGameFSM& fsm = CGameFSM::Instance();
  return menu != nullptr && menu->TakesInput() && fsm.CurrentStateEvent() == StateEvents::MAINMENU_STATE &&
         !fsm.ISAnyPageActiveOnMainMenu() && CanTap("BottomBar/BtnPlay");
}

/// A page of the invitations that gives a reward when it is closed; the back key leaves it with nothing.
bool IsRewardPageUp() {
  const CUIManager& pages = CUIManager::Instance();
  const bool isUp = pages.IsPageOn(EUIPageId::EarnProp_Page) || pages.IsPageOn(EUIPageId::EarnCoin_Page) ||
                    pages.IsPageOn(EUIPageId::EarnProp_Page_Friend_Join);
  return isUp && CanTap("WhiteBG/BtnClaim");
}

/// One tap or key that leads toward the main menu and claims nothing, if there is one to be had now. In a level the way
/// is through the pause page, whose close and continue buttons lead back into play; past a sub-level it is the plain
/// reward. A reward page for friends who joined comes back until it is taken, so it is left only once.
void StepTowardMenu(Driver& driver, bool& hasLeftARewardPage) {
  if (IsRewardPageUp()) {
    if (std::exchange(hasLeftARewardPage, true)) {
      throw ScriptFailure("the reward page comes back until its reward is taken: tap BtnClaim or BtnClose first");
    }
    return driver.PressKey(Key::Back);
  }
  for (const char* button :
       {"BtnCloseAd", "UIPause/NoAdPanel/BG/BtnHome", "LoadingPanel/BtnBack", "BtnCancel", "BtnNo", "BtnClose", "BtnOk",
        "Guest", "BtnContinue", "BtnHome", "BtnBack", "BtnNoThanks", "BtnPause"}) {
    if (CanTap(button)) return TapButton(driver, button);
  }
}

}  // namespace

void GoToMenu(Driver& driver) {
  driver.Start();
  float bareSeconds = 0;
  bool hasLeftARewardPage = false;
  for (float waited = 0; bareSeconds < kSettleSeconds; waited += kStepSeconds) {
    if (waited > Driver::kPatienceSeconds) throw ScriptFailure("found no way to the main menu");
    bareSeconds = IsMenuBare() ? bareSeconds + kStepSeconds : 0;
    if (bareSeconds == 0) StepTowardMenu(driver, hasLeftARewardPage);
    driver.Wait(kStepSeconds);
  }
}

void AddMenuCommands(Script& script) {
  script.AddCommand("to", [&](Arguments& arguments) {
    arguments.Choice({"menu"});
    GoToMenu(script.driver);
  });
}

}  // namespace orbitra::drive
