#include "backend/social/FacebookManager.h"

#include "core/data/PlayerData.h"
#include "platform/base/Log.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

bool IsSecure(std::string_view url) { return url.starts_with("https://"); }

}  // namespace

std::string FacebookManager::GetFbUserPicUrl(const std::string& userIdOrUrl, FBImageSize size) const {
  if (IsSecure(userIdOrUrl)) return userIdOrUrl;
  if (userIdOrUrl.empty() || !IsSecure(FB_IMAGE_API_PREFIX)) return "";
  return fmt::format("{}{}/picture?width={}", FB_IMAGE_API_PREFIX, EscapeUrlPart(userIdOrUrl), static_cast<int>(size));
}

void FacebookManager::DownloadImage(const std::string& url, Callback<const Sprite&> onPicture,
                                    std::string_view source) {
  if (!IsSecure(url)) return;
  const auto onAnswer = [onPicture, source = std::string(source)](const Result<std::string>& bytes) {
    const Result<Sprite> picture = bytes ? Sprite::Decode(*bytes) : Failure{bytes.Error()};
    if (!picture) {
      return Log::Info("<color=red> Getting {} Pic Error : {}, ImgId : </color>", source, picture.Error());
    }
    onPicture(*picture);
  };
  Services::Get().http->Get(url, {this, onAnswer});
}

void FacebookManager::DownloadPic(const std::string& userId, Callback<const Sprite&> show, FBImageSize /*size*/) {
  DownloadFBPic(userId, std::move(show), FBImageSize::SMALL);
}

void FacebookManager::DownloadFBPic(const std::string& userId, Callback<const Sprite&> show, FBImageSize size) {
  const auto onPicture = [userId, show](const Sprite& picture) {
    show(picture);
    PlayerData& profile = PlayerDataHandler::playerData;
    if (userId != profile.facebookID) return;
    profile.fbProfilePic = picture.Id();
    PlayerDataHandler::SavePlayerData();
  };
  DownloadImage(GetFbUserPicUrl(userId, size), {this, onPicture}, "FB");
}

void FacebookManager::ShareLink(const std::string& /*url*/) {}

void FacebookManager::SendInviteFromReferShare() {}

}  // namespace orbitra
