#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/ui/Sprite.h"

namespace orbitra {

/// The value is the picture's width in pixels.
enum class FBImageSize { TINY = 64, SMALL = 128, Medium = 256, Large = 512 };

/// The game's side of the social network: the two events that end a sign-in, and the players' pictures.
class FacebookManager final : public Component {
 public:
  static inline Ref<FacebookManager> m_Instance;
  static inline Event<> OnComplteFBLogin;
  static inline Event<> OnCancelFBLogin;

  /// For a user id, or for a text that is a secure address already. Empty when there is no picture service.
  std::string GetFbUserPicUrl(const std::string& userIdOrUrl, FBImageSize size) const;

  /// The texture that a cached picture is downloaded into, and the piece of it that is kept.
  static constexpr int FB_IMAGE_X = 128;
  static constexpr int FB_IMAGE_Y = 128;
  static constexpr int SPRITE_X = 50;
  static constexpr int SPRITE_Y = 50;
  /// What follows the user id in the address of a cached picture.
  static constexpr std::string_view FB_IMAGE_API_SUFFIX = "/picture";

  /// Downloads a picture from a secure address, afresh each time, so that a picture changed at the same address is
  /// seen. After a failure, which is logged with `source` ("FB" for the social network's pictures, "profile" for any
  /// other), nothing is called.
  void DownloadImage(const std::string& url, Callback<const Sprite&> onPicture, std::string_view source);

  /// The cached way, kept for the whole run: a user's picture by id, from the cache when it is there.
  void FetchProfileImage(const std::string& userId, Callback<const Sprite&> show);
  /// The cached way by address: downloaded each time, and the cache keeps the latest.
  void ProfileImgaeResponse(const std::string& url, Callback<const Sprite&> show);
  /// A user's picture, always the small one whatever `size` says; `show` puts it into the widget.
  void DownloadPic(const std::string& userId, Callback<const Sprite&> show, FBImageSize size = FBImageSize::SMALL);

  /// The game carries no social network to post to, so these two do nothing.
  static void ShareLink(const std::string& url);
  static void SendInviteFromReferShare();

  /// The picture service, from the settings: a secure address that ends in "/", or nothing.
  std::string FB_IMAGE_API_PREFIX;
  /// The cached pictures, by user id or by address.
  std::map<std::string, Sprite, std::less<>> dpLookupDict;

 private:
  void OnCreate() override { m_Instance = this; }
  /// A decoded picture, or why there is none.
  void GetPicture(const std::string& url, Callback<const Result<Sprite>&> onResult);
  void DownloadProfileImage(const std::string& userId, Callback<const Sprite&> show);
  void FetchImage(const std::string& url, Callback<const Sprite&> show);
  /// The player's own picture is remembered in the profile as well.
  void DownloadFBPic(const std::string& userId, Callback<const Sprite&> show, FBImageSize size);
};

}  // namespace orbitra
