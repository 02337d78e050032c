/*
 * Puts the pages of the start-up on the canvas it is given, each with its layout and the
 * `EUIPageId` under which it is looked up; `BuildCommonCanvas` calls it before adding the other
 * lasting pages.
 */
#include "scenes/Pages.h"
#include "scenes/start/StartScene.h"
#include "screens/startup/AgeGettingScreen.h"
#include "screens/startup/CLoadingPage.h"
#include "screens/startup/CLoginPage.h"
#include "screens/startup/CPrivacyPolicyPopup.h"
#include "screens/startup/CSplashPage.h"

namespace orbitra {

void AddStartUpPages(Object& canvas) {
  AddPage<CSplashPage>(canvas, "pages/Splash", EUIPageId::SPLASH_SCREEN_PAGE);
  AddPage<AgeGettingScreen>(canvas, "pages/AgeGate", EUIPageId::UIAgeGetting);
  AddPage<CPrivacyPolicyPopup>(canvas, "pages/PrivacyPolicy", EUIPageId::PRIVACY_POLICY_PAGE);
  AddPage<CLoginPage>(canvas, "pages/Login", EUIPageId::LOGIN_PAGE);
  AddPage<CLoadingPage>(canvas, "pages/Loading", EUIPageId::LOADING_PAGE);
}

}  // namespace orbitra
