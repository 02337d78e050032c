#pragma once

#include <string>

#include "platform/scene/Component.h"

namespace orbitra {

/// Invitation links in both directions: builds, shortens and shares the player's own, and stores the code and the name
/// of one that arrives. Any code and name survive the round trip; a link from a host that is not ours is ignored.
class CDeepLinkManager final : public Component {
 public:
  static constexpr const char* GAME_NAME = "Orbitra";
  static inline Ref<CDeepLinkManager> Instance;

  /// An empty `appPackageId` leaves the choice of app to the player.
  void ShareGameInviteLink(const std::string& appPackageId);
  /// Shortens the link into `genDeepLink` behind the loading overlay; an invitation is then shared.
  void GenerateDeepLink(const std::string& longLink, const std::string& appPackageId, bool isInvite);

  std::string domainPrefix;
  /// The picture of the link's preview.
  std::string logoUrl;
  /// Empty while a new one is being made.
  std::string genDeepLink;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { StopListening(); }

  void ShareLink(const std::string& appPackageId) const;
  void OnDynamicLinkReceived(const std::string& link) const;
};

}  // namespace orbitra
