#pragma once

#include <memory>
#include <string>

#include "backend/social/FacebookManager.h"
#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace orbitra {

/// An avatar, shown in the child "Mask/ImgUser": a built-in picture, or one downloaded from an address. A picture that
/// arrives after the avatar has been given another is dropped, so that a row never shows the wrong player.
class ProfileImage final : public Component {
 public:
  /// An id outside the list gives the first.
  static Sprite BuiltInAvatar(int pictureId);

  /// Any player's: the downloaded one when there is an address, else the built-in one. The avatar keeps what it shows
  /// until the download has come, and when it fails. Only a secure address is fetched.
  void SetUserProfile(const std::string& avatarUrl, int pictureId);
  /// The player's own, by the kind of login.
  void SetUserProfile();
  void SetDefaultProfile();
  /// The picture stays as it is until the social one has arrived.
  void SetFbProfile(const std::string& userId);
  void DownloadProfile(const std::string& avatarUrl);
  void DownloadPic(const std::string& avatarUrl, FBImageSize size);

  /// Shown first by `SetDefaultProfile`, when the scene gives one.
  Sprite defaultSprite;

 private:
  void Show(const Sprite& picture);
  /// Shows what arrives for the latest request only.
  Callback<const Sprite&> ShowLatest();

  std::unique_ptr<CallbackOwner> download_;
};

}  // namespace orbitra
