/*
 * Answers whether a cannon is owned or may be equipped, and carries out the payments for it. The
 * answers are read from the player's data at each call and nothing is cached here, so a question
 * asked after a change sees the new state. PayWithVideo relies on this when it counts first and
 * checks afterwards.
 */
#include "store/catalogue/CannonOwnership.h"

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/services/AppController.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"

namespace orbitra {
namespace {

const UserDataHnadler& UserData() { return *AppController::Instance().userDataHnadler; }

/// Without a connection no data is on its way, and the coins on the device are the ones that count.
bool IsWaitingForData() { return !CGameFSM::Instance().m_bAllDataLoaded && Utility::IsInternetAvailable(false); }

}  // namespace

bool IsOwned(const CCannonItem& cannon) { return UserData().CheckPropBuy(cannon.ID); }

int VideosWatched(const CCannonItem& cannon) { return UserData().GetVideoCounter(cannon.ID); }

bool HasAllVideos(const CCannonItem& cannon) {
  // Without the first test, a cannon with a total of 0 would pass as 0 >= 0. With a total of 3,
  // the third video makes this true.
  return cannon.totalVideo != 0 && VideosWatched(cannon) >= cannon.totalVideo;
}

bool IsUsable(const CCannonItem& cannon) {
  switch (cannon.buyType) {
    case CurrencyType::Free:
      return true;
    case CurrencyType::Ads:
      // Owning it is enough by itself, so a cannon granted in another way is usable after 1 video
      // of 3.
      return IsOwned(cannon) || VideosWatched(cannon) >= cannon.totalVideo;
    case CurrencyType::ReferAndEarn:
      return IsOwned(cannon) || CGameFSM::Instance().m_UserInventoryData.m_RECount != 0;
    case CurrencyType::Coins:
    case CurrencyType::GrantOnly:
    case CurrencyType::level:
      return IsOwned(cannon);
    // A currency type without a case of its own is refused, so a new one needs a case before its
    // cannons can be equipped.
    default:
      return false;
  }
}

bool BuyWithCoins(const CCannonItem& cannon) {
  CGameFSM& fsm = CGameFSM::Instance();
  // The account's data may have brought the cannon while it was on offer.
  if (!IsOwned(cannon)) {
    if (IsWaitingForData()) {
      ShowToast(GameConstants::DataIsNotLoaded);
      return false;
    }
    // The exact price is enough: 500 coins buy a cannon that costs 500, and 499 do not. The test
    // stands before the first change, so a refusal leaves coins and cannons alone.
    if (UserData().GetTotalCoin() < cannon.RquiredCurrency) return false;
    fsm.UpdateCurrency(cannon.RquiredCurrency, CurrencyType::Coins, GameConstants::s_SubVCKey);
    fsm.GrantCannon(cannon.ID);
    FirebaseManager::instance->LogEventSpendCurrency(CurrencyType::Coins, cannon.RquiredCurrency,
                                                     "coin_prop_" + cannon.Name);
  }
  fsm.setPlayerProps(cannon);
  return true;
}

bool PayWithVideo(const CCannonItem& cannon) {
  CGameFSM& fsm = CGameFSM::Instance();
  // Has to come before the check: with 2 of 3 videos watched, this makes it 3 and the cannon is
  // granted in the same call.
  fsm.CountCannonVideo(cannon.ID);
  const bool isPaid = HasAllVideos(cannon);
  if (isPaid) fsm.GrantCannon(cannon.ID);
  FirebaseManager::instance->LogEvent(FirebaseEvents::RV_EVENT_NAME, FirebaseEvents::RV_EVENT_PARAMETER,
                                      FirebaseEvents::RV_PROP + cannon.Name);
  return isPaid;
}

}  // namespace orbitra
