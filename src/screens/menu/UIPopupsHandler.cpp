/*
 * Picks the popup to open on the main menu from a priority list in the server's settings. The list
 * is sorted when the data has loaded, and CheckPopupPriority then walks it from the entry after
 * the last one shown, whose position is kept in a preference. Each name in the list leads to a row
 * with a test, a page and a flag, and the first row found due is opened and remembered. A walk
 * that shows nothing clears the stored position and may be repeated once from the top.
 */
#include "screens/menu/UIPopupsHandler.h"

#include <algorithm>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "screens/menu/MenuManager.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {
namespace {

constexpr int kNone = -1;
// With -1 stored, the next position works out as 0, so a first run starts at the head of the list.
constexpr IntPreference lastTimeShowPopup{"lastTimeShowPopup", kNone};

GeneralSettings& ServerSettings() { return CGameFSM::Instance().m_ServerConfigData.generalSettings; }

int ReachedLevel() { return CGameFSM::Instance().m_playerData.m_LevelData.m_Level; }

bool IsShowUnLockProp() {
  return MenuManager::instance->cannonsStore->IsLevelUnlockProp(GameConstants::currLevel) &&
         !GameConstants::m_IsShownUnLockPropPopup;
}

bool CheckRewardAdPopup() {
  const UserDataHnadler& userData = *AppController::Instance().userDataHnadler;
  // True while at least one cannon sold for ads is not yet owned and still has videos left to
  // watch.
  return std::ranges::any_of(CGameFSM::Instance().m_AllCannonData.cannonItemList, [&](const CCannonItem& cannon) {
    return cannon.buyType == CurrencyType::Ads && !userData.CheckPropBuy(cannon.ID) &&
           userData.GetVideoCounter(cannon.ID) < cannon.totalVideo;
  });
}

bool IsShowRvPopup() {
  // The level must be passed, not just met: with RVProp_LevelNo at 5, the popup can come from
  // reached level 6 on.
  return CheckRewardAdPopup() && ServerSettings().RVProp_LevelNo < ReachedLevel() &&
         !GameConstants::m_IsShownRVPropPopup && GameConstants::m_IsPrevGamePlayScene;
}

bool IsShowDailyBonus() { return GameConstants::isShowDailyBonus && !GameConstants::m_IsShownDailyBonusPopup; }

struct Popup {
  std::string_view name;
  bool (*isDue)();
  EUIPageId page;
  // A reference to the GameConstants flag, so setting it through a copied row still changes the
  // flag that the tests read.
  bool& wasShown;
  std::string_view nameInLog;
};

std::optional<Popup> PopupNamed(std::string_view name) {
  const Popup popups[] = {
      {"CannonPopup", IsShowUnLockProp, EUIPageId::UIUnlockProps, GameConstants::m_IsShownUnLockPropPopup, "cannon"},
      {"RVCannonPopup", IsShowRvPopup, EUIPageId::UIBuyPropUsingAds, GameConstants::m_IsShownRVPropPopup, "rv cannon"},
      {"DailyBonus", IsShowDailyBonus, EUIPageId::UIDailyBonus, GameConstants::m_IsShownDailyBonusPopup, "daily bonus"},
      {"RateUs", UIPopupsHandler::IsShowRateusPopup, EUIPageId::UIRateUs, GameConstants::m_IsShownRateUsPopup,
       "rateus"},
  };
  const auto* found = std::ranges::find(popups, name, &Popup::name);
  // The row is returned by value because the table is local to this call. An unknown name gives
  // nullopt.
  return found != std::end(popups) ? std::optional(*found) : std::nullopt;
}

}  // namespace

void UIPopupsHandler::OnEnable() { Listen(CGameFSM::OnAllPlayfabDataLoaded, SortPopups); }

void UIPopupsHandler::OnFirstFrame() {
  Log::Info("================lastTimeShowPopup======================={}", lastTimeShowPopup.Get());
}

bool UIPopupsHandler::IsShowRateusPopup() {
  const int divisor = ServerSettings().Rateus_Devide_By_LevelNo;
  Log::Info("{}", UtilityPlayerPrefs::RateupPopup.Get());
  Log::Info("{}", ReachedLevel());
  Log::Info("{}", divisor);
  if (UtilityPlayerPrefs::RateupPopup.Get() != 0 || GameConstants::m_IsShownRateUsPopup) return false;
  // A divisor of 5 allows levels 5, 10, 15 and so on. A divisor of 0 would make the remainder
  // undefined, so the level itself is compared and only level 0 passes.
  return (divisor == 0 ? GameConstants::currLevel : GameConstants::currLevel % divisor) == 0;
}

void UIPopupsHandler::SortPopups() {
  // Sorts the settings' own list in place, and entries with the same index keep the order in which
  // they came.
  std::ranges::stable_sort(ServerSettings().PopupPriorities, {}, &PopupPriority::index);
}

void UIPopupsHandler::CheckPopupPriority() {
  // The order matters: ShowNextDuePopup opens a page as a side effect, so it must come last, after
  // the state and the level have been accepted.
  if (CGameFSM::Instance().CurrentStateEvent() != StateEvents::MAINMENU_STATE ||
      ReachedLevel() <= ServerSettings().Popup_LevelNo || ShowNextDuePopup()) {
    return;
  }
  lastTimeShowPopup.Set(kNone);
  // The flag is never cleared, so each handler rescans once in its life, and the recursion goes
  // one call deep at most.
  if (!std::exchange(isCheckAgain, true)) CheckPopupPriority();
}

bool UIPopupsHandler::ShowNextDuePopup() {
  const std::vector<PopupPriority>& queue = ServerSettings().PopupPriorities;
  const int last = lastTimeShowPopup.Get();
  // In a list of four, a stored 1 gives 2, while 3 gives 0. A stored position that no longer fits,
  // because the list got shorter, also starts again at 0.
  int next = last >= kNone && last < std::ssize(queue) - 1 ? last + 1 : 0;
  Log::Info("===========prevIndex================{}", last);
  Log::Info("============nextIndex================{}", next);

  // Only the entry at `next` is tested, and a failed test moves `next` on by one, so a name that is not known stops
  // every later test of this walk.
  for (int position = 0; position < std::ssize(queue); ++position) {
    Log::Info("--------------nextIndex----------------{}", next);
    if (position != next) continue;
    const std::optional<Popup> popup = PopupNamed(queue[position].PopupName);
    if (!popup) continue;
    if (popup->isDue()) {
      CUIManager::Instance().ShowPage(popup->page);
      lastTimeShowPopup.Set(position);
      popup->wasShown = true;
      return true;
    }
    Log::Info("{} Popup is not showing.........", popup->nameInLog);
    // The walk only goes forward: if it starts at 2 of 4, it tests 2 and 3 and leaves 0 and 1 to
    // the caller's rescan.
    ++next;
  }
  return false;
}

}  // namespace orbitra
