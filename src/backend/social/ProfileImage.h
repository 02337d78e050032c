#pragma once

#include <memory>
#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace orbitra {

/// An avatar, shown in the child "Mask/ImgUser": a built-in picture, replaced by the player's own once that has been
/// downloaded. A picture that arrives after the avatar has been given to someone else is dropped.
class ProfileImage final : public Component {
 public:
  /// An id outside the list gives the first.
  static Sprite BuiltInAvatar(int pictureId);

  /// Any player's. Only a secure address is fetched.
  void SetUserProfile(const std::string& avatarUrl, int pictureId);
  /// The player's own, by the kind of login.
  void SetUserProfile();
  void SetDefaultProfile();
  void SetFbProfile(const std::string& userId);

 private:
  std::unique_ptr<CallbackOwner> download_;
};

}  // namespace orbitra
