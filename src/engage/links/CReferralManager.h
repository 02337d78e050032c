#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/storage/Preferences.h"

namespace orbitra {

/// The player's own referral code, the invitation that the player has received, and the ways to invite a friend.
class CReferralManager final : public Component {
 public:
  static inline Ref<CReferralManager> m_Instance;

  /// The received code. It is kept, over restarts too, until the backend has been asked to redeem it; empty for none.
  static constexpr TextPreference FriendCode{"FriendCode"};
  /// Who sent it. It came from outside: show it as plain text.
  static constexpr TextPreference FriendName{"FriendName"};

  static void InviteWhatsUpFriend();
  static void InviteInstagramFriend();
  static void InviteNormalFriend();
  static void InviteFBFriend();

  /// The backend's id of the player; empty before a login.
  std::string m_MyReferralCode;
  /// {0} takes the code and {1} the inviter's name.
  std::string referralDeeplinkUrl;

 private:
  void OnCreate() override { m_Instance = this; }
};

}  // namespace orbitra
