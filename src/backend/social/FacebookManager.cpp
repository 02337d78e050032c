/*
 * Downloads players' pictures from https addresses, decodes them and hands them to callbacks. All
 * downloads meet in GetPicture. The cached ways put a cropped piece into dpLookupDict and show
 * that; DownloadPic shows the whole picture and leaves the cache alone. A failure is logged and
 * the callback is not called, so a widget keeps what it had.
 */
#include "backend/social/FacebookManager.h"

#include "core/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

// The prefix is matched exactly, and an empty text fails too, so callers need no separate test for
// a missing address.
bool IsSecure(std::string_view url) { return url.starts_with("https://"); }

/// The piece of a downloaded picture that the cache keeps.
Sprite CachedPiece(const Sprite& picture) {
  return picture.Corner({FacebookManager::FB_IMAGE_X, FacebookManager::FB_IMAGE_Y},
                        {FacebookManager::SPRITE_X, FacebookManager::SPRITE_Y});
}

}  // namespace

std::string FacebookManager::GetFbUserPicUrl(const std::string& userIdOrUrl, FBImageSize size) const {
  // An address is returned as it stands, and `size` has no effect on it.
  if (IsSecure(userIdOrUrl)) return userIdOrUrl;
  if (userIdOrUrl.empty() || !IsSecure(FB_IMAGE_API_PREFIX)) return "";
  // The id "42" with SMALL gives the prefix followed by "42/picture?width=128". The id is escaped
  // so that its characters cannot alter the rest of the address.
  return fmt::format("{}{}/picture?width={}", FB_IMAGE_API_PREFIX, EscapeUrlPart(userIdOrUrl), static_cast<int>(size));
}

void FacebookManager::GetPicture(const std::string& url, Callback<const Result<Sprite>&> onResult) {
  const auto onAnswer = [onResult](const Result<std::string>& bytes) {
    // A failed download and bytes that do not decode reach the caller in the same form, so one
    // test of the result covers both.
    onResult(bytes ? Sprite::Decode(*bytes) : Result<Sprite>(Failure{bytes.Error()}));
  };
  Services::Get().http->Get(url, {this, onAnswer});
}

void FacebookManager::DownloadImage(const std::string& url, Callback<const Sprite&> onPicture,
                                    std::string_view source) {
  if (!IsSecure(url)) return;
  // The source is copied into a string, since the view may point at text that is gone when the
  // answer comes.
  const auto onResult = [onPicture, source = std::string(source)](const Result<Sprite>& picture) {
    if (!picture) {
      return Log::Info("<color=red> Getting {} Pic Error : {}, ImgId : </color>", source, picture.Error());
    }
    onPicture(*picture);
  };
  GetPicture(url, {this, onResult});
}

void FacebookManager::FetchProfileImage(const std::string& userId, Callback<const Sprite&> show) {
  // On a hit `show` runs before this method returns, on a miss only after the download, so callers
  // must be ready for both.
  if (const auto cached = dpLookupDict.find(userId); cached != dpLookupDict.end()) return show(cached->second);
  DownloadProfileImage(userId, std::move(show));
}

void FacebookManager::DownloadProfileImage(const std::string& userId, Callback<const Sprite&> show) {
  if (userId.empty() || !IsSecure(FB_IMAGE_API_PREFIX)) return;
  const auto onPicture = [this, userId, show](const Sprite& picture) {
    // A download for the same user that came first has filled the cache, and this widget gets that picture too.
    show(dpLookupDict.try_emplace(userId, CachedPiece(picture)).first->second);
  };
  DownloadImage(fmt::format("{}{}{}", FB_IMAGE_API_PREFIX, EscapeUrlPart(userId), FB_IMAGE_API_SUFFIX),
                {this, onPicture}, "FB");
}

void FacebookManager::ProfileImgaeResponse(const std::string& url, Callback<const Sprite&> show) {
  FetchImage(url, std::move(show));
}

void FacebookManager::FetchImage(const std::string& url, Callback<const Sprite&> show) {
  if (!IsSecure(url)) return Log::Info("Not a secure address: {}", url);
  // `show` receives a reference into the map. Adding other pictures does not move it, but a later
  // download from the same address overwrites it.
  const auto onResult = [this, url, show](const Result<Sprite>& picture) {
    if (!picture) return Log::Info("{}", picture.Error());
    // The latest picture at an address takes the place of the one before it.
    show(dpLookupDict.insert_or_assign(url, CachedPiece(*picture)).first->second);
    Log::Info(" IMAE DOWNLOAD DONE");
  };
  GetPicture(url, {this, onResult});
}

void FacebookManager::DownloadPic(const std::string& userId, Callback<const Sprite&> show, FBImageSize /*size*/) {
  DownloadFBPic(userId, std::move(show), FBImageSize::SMALL);
}

void FacebookManager::DownloadFBPic(const std::string& userId, Callback<const Sprite&> show, FBImageSize size) {
  const auto onPicture = [userId, show](const Sprite& picture) {
    show(picture);
    PlayerData& profile = PlayerDataHandler::playerData;
    // The id is compared when the picture arrives, not when it was asked for. If the player's
    // account has changed meanwhile, the picture is still shown but not written to the profile.
    if (userId != profile.facebookID) return;
    profile.fbProfilePic = picture.Id();
    PlayerDataHandler::SavePlayerData();
  };
  DownloadImage(GetFbUserPicUrl(userId, size), {this, onPicture}, "FB");
}

void FacebookManager::ShareLink(const std::string& /*url*/) {}

void FacebookManager::SendInviteFromReferShare() {}

}  // namespace orbitra
