/*
 * Shows briefly, then hands over to the age gate or the login check.
 */
#include "screens/startup/CSplashPage.h"

#include "core/data/GameConstants.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"

namespace orbitra {
namespace {

constexpr float kShowSeconds = 0.1f;
constexpr IntPreference ShownSplashFTUE{"ShownSplashFTUE"};

}  // namespace

void CSplashPage::Init() {
  // The preference outlives the run, so the splash event is logged once and not at each start.
  if (ShownSplashFTUE.Get() == 0) {
    firebaseManager().LogEvent(FirebaseEvents::FTUE_EVENTNAME, FirebaseEvents::PARAMETER_FTUE,
                               FirebaseEvents::SPLASH_SCREEN);
    ShownSplashFTUE.Set(1);
  }
  CallAfter(kShowSeconds, WaitAndLoad);
}

void CSplashPage::WaitAndLoad() {
  // Both the timer and SplashAnim may call this; whichever comes second finds the state changed
  // and stops here.
  if (m_GameFSM().CurrentStateEvent() != StateEvents::SPLASHSCREEN_STATE) return;
  if (GameConstants::IsShownAgeScreen.Get()) {
    m_GameFSM().CheckLoginState();
  } else {
    m_GameFSM().ChangeToAgeGettingState();
  }
}

}  // namespace orbitra
