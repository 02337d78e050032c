#pragma once

#include "store/social/SocialPage.h"

namespace orbitra {

/// Tells of an invitation's reward and grants it, on Claim and on Close alike: the refer cannon for the invited friend
/// and for the inviter's first, coins for the inviter's later ones. Without a connection the reward keeps.
class CEarnPage final : public SocialPage {
 public:
  /// Leads a new player straight into the first level, and anybody else to the menu.
  void OnClickBtnClose();
  void OnBackKey() override { OnClickBtnClose(); }

 private:
  void Init() override;
  void OnClickBtnClaim();

  /// These return whether coins were granted.
  bool GrantReward() const;
  bool UpdateSenderReferralReward() const;
};

}  // namespace orbitra
