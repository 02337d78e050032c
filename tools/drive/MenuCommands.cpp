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

/// One tap or key that leads toward the main menu and claims nothing, if there is one to be had now. In a level the way
/// is through the pause page, whose close and continue buttons lead back into play.
void StepTowardMenu(Driver& driver) {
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
  for (float waited = 0; bareSeconds < kSettleSeconds; waited += kStepSeconds) {
    if (waited > Driver::kPatienceSeconds) throw ScriptFailure("found no way to the main menu");
    bareSeconds = IsMenuBare() ? bareSeconds + kStepSeconds : 0;
    if (bareSeconds == 0) StepTowardMenu(driver);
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
