#include "engage/links/CReferralManager.h"

#include "engage/links/CDeepLinkManager.h"
#include "platform/base/Log.h"

namespace orbitra {

void CReferralManager::InviteWhatsUpFriend() { CDeepLinkManager::Instance->ShareGameInviteLink("com.whatsapp"); }

void CReferralManager::InviteInstagramFriend() { CDeepLinkManager::Instance->ShareGameInviteLink("com.instagram"); }

void CReferralManager::InviteNormalFriend() { CDeepLinkManager::Instance->ShareGameInviteLink(""); }

void CReferralManager::InviteFBFriend() { Log::Info("There is no social network to send an invitation through"); }

}  // namespace orbitra
