/*
 * Turns taps on five stars into a rating and sends the player to the store or to a mail. Each Star
 * raises one shared event with its index, and the page keeps the highest filled star in
 * selectedIndex and redraws the row to match. Submit and Close both hide the page and then let a
 * win page underneath go on.
 */
#include "screens/menu/UIRateUs.h"

#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/services/ToastManager.h"
#include "engage/links/RedirectManager.h"
#include "platform/base/Log.h"
#include "platform/ui/Widgets.h"
#include "screens/results/UIWinGame.h"

namespace orbitra {
namespace {

constexpr int kTotalStars = 5;
constexpr int kFewestStarsForStore = 4;

}  // namespace

void Star::OnEnable() { Listen(GetObject().Require<Button>().onClick, &Star::OnClickBtnStar); }

void Star::OnClickBtnStar() const { OnClickBtnStarEvent.Raise(index); }

void Star::SetImage(int spriteIndex) { GetObject().At<Image>("ImgStar").SetSprite(sprites.at(spriteIndex)); }

void UIRateUs::Init() {
  Listen(Star::OnClickBtnStarEvent, &UIRateUs::OnClickBtnStarEvent);
  Listen(GetObject().At<Button>("BG/BG/BtnSubmit").onClick, &UIRateUs::OnclickBtnSubmit);
  Listen(GetObject().At<Button>("BG/BtnClose").onClick, &UIRateUs::OnClickBtnClose);
  // The dialog opens with all five stars filled, so the index and the pictures have to be set
  // together.
  selectedIndex = kTotalStars - 1;
  ResetImage(1);
}

void UIRateUs::OnClickBtnStarEvent(int _index) {
  // Tapping the highest filled star takes it away again.
  if (_index == selectedIndex) {
    // With three stars filled, a tap on index 2 leaves two. A tap on index 0 when it is the only
    // one leaves -1, no stars.
    selectedIndex = _index - 1;
    Log::Info("11 Selected No :{}", selectedIndex);
    StarAt(_index).SetImage(0);
    return;
  }
  selectedIndex = _index;
  Log::Info("22 Selected No :{}", selectedIndex);
  // All stars are emptied first, so that going from five stars to two also clears the upper three.
  ResetImage(0);
  for (int index = 0; index <= _index; ++index) StarAt(index).SetImage(1);
}

void UIRateUs::ResetImage(int _index) const {
  for (int index = 0; index < kTotalStars; ++index) StarAt(index).SetImage(_index);
}

Star& UIRateUs::StarAt(int index) const { return GetObject().At("BG/BG/StarButtons").Child(index).Require<Star>(); }

void UIRateUs::OnclickBtnSubmit() {
  UtilityPlayerPrefs::RateupPopup.Set(1);
  PlayClickSound();
  // Without a star the dialog stays open for another try.
  if (selectedIndex < 0) return ShowToast("Please Select Star.");
  Log::Info("44 Selected No :{}", selectedIndex);
  // The index counts from 0: index 2 is three stars and leads to the mail, index 3 is four and
  // leads to the store.
  if (selectedIndex + 1 < kFewestStarsForStore) {
    RedirectManager::GotoComposeMail();
  } else {
    RedirectManager::GotoStore();
    ShowToast("Thanks for Rating.");
  }
  m_UIManager().HidePage(m_pageID);
  CheckWinScreen();
}

void UIRateUs::OnClickBtnClose() {
  PlayClickSound();
  m_UIManager().HidePage(m_pageID);
  CheckWinScreen();
}

void UIRateUs::CheckWinScreen() const {
  UIWinGame* winPage = m_UIManager().GetPage<UIWinGame>(EUIPageId::UIWinGame);
  if (winPage != nullptr && winPage->Active) winPage->ShowAnim();
}

}  // namespace orbitra
