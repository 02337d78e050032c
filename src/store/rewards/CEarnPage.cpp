/*
 * Tells of an invitation's reward and pays it out. While isShowEarnRewardPageForReceiver is set,
 * the player is the invited friend and gets the refer cannon; otherwise the player is the inviter,
 * paid by comparing the friends who joined with those already rewarded. Claim and Close both go
 * through GrantReward, whose result tells ReturnToMenu whether to show the coin animation.
 */
#include "store/rewards/CEarnPage.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/calls/PlayfabHandler.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/LevelManager.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "engage/links/CReferralManager.h"
#include "play/levels/ScoreHandler.h"
#include "screens/menu/MenuManager.h"
#include "screens/menu/UIMenu.h"

namespace orbitra {
namespace {

constexpr const char* kFriendHasJoined =
    "The friend you have referred has joined Orbitra via \nyour invite you have\n received ";

std::string OnCard(const std::string& path) { return "ImageBG/BlueBG/WhiteBG/" + path; }

int CoinsPerFriend() { return CGameFSM::Instance().m_ServerConfigData.generalSettings.ReferEarn_CoinReward; }

void UpdateReceiverReferralReward() {
  CGameFSM& fsm = CGameFSM::Instance();
  // Cleared as the reward is given, so that the next grant treats this player as an inviter.
  GameConstants::isShowEarnRewardPageForReceiver = false;
  // The backend counts the redemption among the receiver's own referrals as well, so the count of friends rewarded
  // keeps step with it, and the first friend whom this player invites later is still paid for.
  ++fsm.m_playerData.m_RECount;
  fsm.GrantCannon(GameConstants::referPropId);
  PlayfabHandler::Instance->RedeemReferralRewardForReceiver();
}

void ReturnToMenu(bool hasWonCoins) {
  CGameFSM::Instance().ChangeToMainMenuState();
  // Looked up after the state change and possibly null, in which case the menu's extras are
  // skipped.
  auto* menu = CUIManager::Instance().GetPage<UIMenu>(EUIPageId::UIMenu);
  if (menu == nullptr) return;
  if (hasWonCoins) menu->ShowCoinAnimation();
  menu->CheckReferAndSetImage();
}

}  // namespace

void CEarnPage::Init() {
  Bind("ImageBG/BlueBG/BtnClose", &CEarnPage::OnClickBtnClose);
  Bind(OnCard("BtnClaim"), &CEarnPage::OnClickBtnClaim);
  firebaseManager().LogEvent(FirebaseEvents::CHALLENGE_FRIENDS_EVENT, FirebaseEvents::FRIEND_PARAMETER,
                             FirebaseEvents::CHALLENGE_FRIENDS_JOIN);

  std::string instruction = fmt::format("{}d-ezozi", kFriendHasJoined);
  // The coin page is tested first, so its text wins even while the receiver flag is set.
  if (m_pageID == EUIPageId::EarnCoin_Page) {
    SetText(OnCard("TxtHeading"), fmt::format("Get {} Coins", CoinsPerFriend()));
    instruction = fmt::format("{}{} coins", kFriendHasJoined, CoinsPerFriend());
  } else if (GameConstants::isShowEarnRewardPageForReceiver) {
    instruction = fmt::format("you have joined Orbitra \nvia your friend invite\nsent by {}\n you have received",
                              CReferralManager::FriendName.Get());
  }
  SetText(OnCard("TxtInstriction"), instruction);
}

void CEarnPage::OnClickBtnClaim() {
  // Offline, Claim leaves the page open for another try, while Close hides it and grants nothing.
  if (!Utility::CheckInternet(true)) return;
  Hide();
  ReturnToMenu(GrantReward());
}

void CEarnPage::OnClickBtnClose() {
  Hide();
  const bool hasWonCoins = Utility::IsInternetAvailable(true) && GrantReward();
  CGameFSM& fsm = m_GameFSM();
  const AppController& hub = AppController::Instance();
  const bool isNewPlayer = fsm.m_playerData.m_TutorialFlag == 0 && fsm.m_playerData.m_LevelData.m_Level == 1;
  // Going straight into play also needs an online game and loaded data for the first level; if
  // either is missing, even a new player goes to the menu.
  if (!isNewPlayer || fsm.m_PlayGameOffline || !hub.levelManager->GetLevelData(0)) return ReturnToMenu(hasWonCoins);

  hub.scoreHandler->ResetScore();
  MenuManager::instance->LoadGameScene();
  fsm.ChangeToGameState();
}

bool CEarnPage::GrantReward() const {
  if (!GameConstants::isShowEarnRewardPageForReceiver) return UpdateSenderReferralReward();
  UpdateReceiverReferralReward();
  return false;
}

bool CEarnPage::UpdateSenderReferralReward() const {
  CGameFSM& fsm = m_GameFSM();
  const int joined = fsm.m_UserInventoryData.m_RECount;
  // A reference, so raising it below updates the player's data itself.
  int& rewarded = fsm.m_playerData.m_RECount;
  const bool ownsCannon = AppController::Instance().userDataHnadler->CheckPropBuy(GameConstants::referPropId);
  // Coins are due once a friend has been rewarded, on the coin page, or when the cannon is already
  // owned, unless exactly one friend has joined: that one still brings the cannon.
  const bool paysCoins = rewarded > 0 || m_pageID == EUIPageId::EarnCoin_Page || (joined != 1 && ownsCannon);

  // At 50 coins a friend, 3 joined and 1 rewarded pay 50 * (3 - 1) = 100. With 0 rewarded the sum
  // is the same, as the first friend is left out. A joined count below the rewarded one would go
  // negative and is held at 0.
  if (paysCoins) {
    // The first friend is always paid for with the cannon.
    const int coins = std::max(CoinsPerFriend() * (joined - std::max(rewarded, 1)), 0);
    fsm.UpdateCurrency(coins, CurrencyType::Coins, GameConstants::s_AddVCKey);
    firebaseManager().LogEventEarnCurrency(CurrencyType::Coins, coins, CurrencyPlacement::coin_refer_and_earn,
                                           CurrencySource::refer);
  } else {
    fsm.GrantCannon(GameConstants::referPropId);
  }
  // Never lowered: a count of joined friends that has fallen behind would pay the same friends a second time.
  rewarded = std::max(rewarded, joined);
  fsm.UpdateRECount();
  return paysCoins;
}

}  // namespace orbitra
