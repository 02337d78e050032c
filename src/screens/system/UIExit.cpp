#include "screens/system/UIExit.h"

#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdMasterSettings.h"
#include "engage/notify/CLocalNotification.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"

namespace orbitra {
namespace {

void OnClickBtnYes() {
  if (const auto& reminders = CGameFSM::Instance().m_LocalNotification) reminders->CreateNotificationChannel();
  PlayClickSound();
  Engine::Get().Quit();
}

// The page's hide asks for the menu's banner. Asking again here would show that banner twice at once, and report its
// revenue twice.
void OnClickBtnNo() { CUIManager::Instance().HidePage(EUIPageId::UIExit); }

}  // namespace

void UIExit::Init() {
  CheckBanner(false);
  AdMasterSettings::HideBanner(AdType::BANNER);
  AdMasterSettings::instance->CheckAndShowBannerAd(m_pageID);
}

void UIExit::DeInit() {
  AdMasterSettings::HideBanner(AdType::RECTANGLE);
  AdMasterSettings::instance->CheckAndShowBannerAd(EUIPageId::UIMenu);
}

void UIExit::CheckBanner(bool isAdAvailable) const {
  GetObject().At("WithAds").SetActive(isAdAvailable);
  GetObject().At("NoAd").SetActive(!isAdAvailable);
}

void ExitPanel::OnEnable() {
  Listen(GetObject().At<Button>("BG/BtnYes").onClick, OnClickBtnYes);
  Listen(GetObject().At<Button>("BG/BtnNo").onClick, OnClickBtnNo);
}

}  // namespace orbitra
