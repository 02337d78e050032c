#include "screens/menu/UIRateUs.h"

#include "core/data/GameConstants.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/services/ToastManager.h"
#include "core/states/CGameFSM.h"
#include "engage/links/RedirectManager.h"
#include "platform/base/Log.h"
#include "platform/ui/Widgets.h"
#include "screens/results/UIWinGame.h"

namespace orbitra {
namespace {

constexpr int kTotalStars = 5;
constexpr int kFewestStarsForStore = 4;

}  // namespace

void Star::OnEnable() {
  Listen(GetObject().Require<Button>().onClick, [this] { OnClickBtnStarEvent.Raise(index); });
}

void Star::SetImage(int spriteIndex) { GetObject().At<Image>("ImgStar").SetSprite(sprites.at(spriteIndex)); }

bool UIRateUs::IsDue() {
  const int divisor = m_GameFSM().m_ServerConfigData.generalSettings.Rateus_Devide_By_LevelNo;
  Log::Info("{}", UtilityPlayerPrefs::RateupPopup.Get());
  Log::Info("{}", m_GameFSM().m_playerData.m_LevelData.m_Level);
  Log::Info("{}", divisor);
  if (UtilityPlayerPrefs::RateupPopup.Get() != 0 || GameConstants::m_IsShownRateUsPopup) return false;
  return (divisor == 0 ? GameConstants::currLevel : GameConstants::currLevel % divisor) == 0;
}

void UIRateUs::Init() {
  Listen(Star::OnClickBtnStarEvent, &UIRateUs::OnClickBtnStarEvent);
  Listen(GetObject().At<Button>("BG/BG/BtnSubmit").onClick, &UIRateUs::OnclickBtnSubmit);
  Listen(GetObject().At<Button>("BG/BtnClose").onClick, &UIRateUs::OnClickBtnClose);
  Select(kTotalStars - 1);
}

void UIRateUs::OnClickBtnStarEvent(int _index) {
  // Tapping the highest filled star takes it away again.
  if (_index == selectedIndex) {
    Select(_index - 1);
    Log::Info("11 Selected No :{}", selectedIndex);
  } else {
    Select(_index);
    Log::Info("22 Selected No :{}", selectedIndex);
  }
}

void UIRateUs::Select(int highest) {
  selectedIndex = highest;
  const Object& parentStar = GetObject().At("BG/BG/StarButtons");
  for (int index = 0; index < kTotalStars; ++index) {
    parentStar.Child(index).Require<Star>().SetImage(index <= highest ? 1 : 0);
  }
}

void UIRateUs::OnclickBtnSubmit() {
  UtilityPlayerPrefs::RateupPopup.Set(1);
  PlayClickSound();
  if (selectedIndex < 0) return ShowToast("Please Select Star.");
  Log::Info("44 Selected No :{}", selectedIndex);
  if (selectedIndex + 1 < kFewestStarsForStore) {
    RedirectManager::GotoComposeMail();
  } else {
    RedirectManager::GotoStore();
    ShowToast("Thanks for Rating.");
  }
  Close();
}

void UIRateUs::OnClickBtnClose() {
  PlayClickSound();
  Close();
}

void UIRateUs::Close() {
  m_UIManager().HidePage(m_pageID);
  UIWinGame* winPage = m_UIManager().GetPage<UIWinGame>(EUIPageId::UIWinGame);
  if (winPage != nullptr && winPage->Active) winPage->ShowAnim();
}

}  // namespace orbitra
