#include "store/rewards/CReferPage.h"

#include <fmt/core.h>

#include <utility>

#include "backend/social/FacebookManager.h"
#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/analytics/FirebaseManager.h"
#include "engage/links/CReferralManager.h"
#include "platform/base/Log.h"
#include "platform/services/BackendClient.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

std::string OnCard(const std::string& path) { return "ImageBG/BlueBG/WhiteBG/" + path; }

/// Without a login there is no code to put in the link, and the button does nothing.
bool CanInvite() { return Utility::CheckInternet(true) && Services::Get().backend->IsClientLoggedIn(); }

/// The link share counts the invitation too, so a share button's invitation is counted twice, as the reports expect.
void Invite(void (*send)()) {
  if (!CanInvite()) return;
  send();
  FirebaseManager::instance->LogEvent(FirebaseEvents::CHALLENGE_FRIENDS_EVENT, FirebaseEvents::FRIEND_PARAMETER,
                                      FirebaseEvents::CHALLENGE_FRIENDS_INVITE);
}

}  // namespace

void CReferPage::Init() {
  Bind("ImageBG/BlueBG/BtnClose", &CReferPage::OnClickBtnClose);
  Bind(OnCard("Btns/BtnWhatsappShare"), &CReferPage::OnClickBtnWhatsApp);
  Bind(OnCard("Btns/BtnInstaShare"), &CReferPage::OnClickBtnInsta);
  Bind(OnCard("Btns/BtnNormalShare"), &CReferPage::OnClickBtnNormalShare);
  Bind(OnCard("Btns/BtnFBShare"), &CReferPage::OnClickBtnPrivacyPolicy);
  if (m_pageID != EUIPageId::ReferCoin_Page) return;

  const int coins = m_GameFSM().m_ServerConfigData.generalSettings.ReferEarn_CoinReward;
  SetText(OnCard("TxtHeading"), fmt::format("Get {} Coins", coins));
  SetText(OnCard("TxtInstruction"),
          fmt::format("invite your friend to Orbitra, to get {} coins & your friend gets  D-Ezozi", coins));
}

void CReferPage::OnClickBtnWhatsApp() { Invite(CReferralManager::InviteWhatsUpFriend); }

void CReferPage::OnClickBtnInsta() { Invite(CReferralManager::InviteInstagramFriend); }

void CReferPage::OnClickBtnNormalShare() { Invite(CReferralManager::InviteNormalFriend); }

// The social network's invitation makes no link of its own, so it needs no login; it is counted once, here.
void CReferPage::OnClickBtnPrivacyPolicy() {
  if (!Utility::CheckInternet(true)) return;
  if (!CReferralManager::m_Instance) return Log::Info("No referral manager: the invitation is not sent");
  CReferralManager::InviteFBFriend();
  FirebaseManager::instance->LogEvent(FirebaseEvents::CHALLENGE_FRIENDS_EVENT, FirebaseEvents::FRIEND_PARAMETER,
                                      FirebaseEvents::CHALLENGE_FRIENDS_INVITE);
}

void UIReferAndEarnWithFB::Init() {
  Bind("Panel/BG/BtnClose", [this] {
    PlayClickSound();
    Hide();
  });
  btnfbLogin = Bind("Panel/BG/BtnFbLogin", &UIReferAndEarnWithFB::OnClickBtnFbLogin);
  btnfbLogin->SetInteractable(true);
  hasSignedIn_ = false;
  Listen(FacebookManager::OnCancelFBLogin, &UIReferAndEarnWithFB::OnFbloginCancel);
  Listen(FacebookManager::OnComplteFBLogin, &UIReferAndEarnWithFB::OnFbLoginComplete);
  Listen(CGameFSM::OnAllPlayfabDataLoaded, &UIReferAndEarnWithFB::OnAllPlayfabDataLoaded);
}

void UIReferAndEarnWithFB::OnFbLoginComplete() {
  btnfbLogin->SetInteractable(true);
  hasSignedIn_ = true;
  m_UIManager().ShowPage(EUIPageId::LOADING_PAGE);
}

void UIReferAndEarnWithFB::OnFbloginCancel() { btnfbLogin->SetInteractable(true); }

void UIReferAndEarnWithFB::OnClickBtnFbLogin() {
  PlayClickSound();
  if (!Utility::CheckInternet(true)) return Log::Info("No internet: the sign-in is not started");
  btnfbLogin->SetInteractable(false);
  m_GameFSM().OnFacebookLoginClick();
}

void UIReferAndEarnWithFB::OnAllPlayfabDataLoaded() {
  // Data loaded again for any other reason, such as a new player's defaults, leaves the guest where they are.
  if (!std::exchange(hasSignedIn_, false)) return;
  Hide();
  m_UIManager().HidePage(EUIPageId::LOADING_PAGE);
  const bool hasFriendJoined = m_GameFSM().m_UserInventoryData.m_RECount > 0;
  m_UIManager().ShowPage(hasFriendJoined ? EUIPageId::ReferCoin_Page : EUIPageId::ReferProp_Page);
  AdoptLoadedProgress();
}

}  // namespace orbitra
