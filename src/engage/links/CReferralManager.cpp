/*
 * Offers four ways to invite a friend: three have `CDeepLinkManager` share a link, differing only
 * in the target app, and the fourth goes through the social network.
 */
#include "engage/links/CReferralManager.h"

#include "backend/social/FacebookManager.h"
#include "engage/links/CDeepLinkManager.h"
#include "platform/base/Log.h"

namespace orbitra {

void CReferralManager::InviteWhatsUpFriend() { CDeepLinkManager::Instance->ShareGameInviteLink("com.whatsapp"); }

void CReferralManager::InviteInstagramFriend() { CDeepLinkManager::Instance->ShareGameInviteLink("com.instagram"); }

void CReferralManager::InviteNormalFriend() { CDeepLinkManager::Instance->ShareGameInviteLink(""); }

void CReferralManager::InviteFBFriend() {
  // Without the network the tap is only logged.
  if (!FacebookManager::m_Instance) return Log::Info("There is no social network to invite a friend through");
  FacebookManager::SendInviteFromReferShare();
}

}  // namespace orbitra
