#include "backend/social/FacebookManager.h"

#include "engage/links/CReferralManager.h"
#include "engage/links/ShareHandler.h"
#include "platform/base/Log.h"
#include "platform/services/Http.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"

namespace orbitra {
namespace {

constexpr std::size_t kMaxCachedPictures = 64;

bool IsSecure(std::string_view url) { return url.starts_with("https://"); }

}  // namespace

std::string FacebookManager::GetFbUserPicUrl(const std::string& userIdOrUrl, FBImageSize size) const {
  if (IsSecure(userIdOrUrl)) return userIdOrUrl;
  if (userIdOrUrl.empty() || !IsSecure(FB_IMAGE_API_PREFIX)) return "";
  return fmt::format("{}{}/picture?width={}", FB_IMAGE_API_PREFIX, EscapeUrlPart(userIdOrUrl), static_cast<int>(size));
}

void FacebookManager::FetchImage(const std::string& url, Callback<const Sprite&> onPicture, std::string_view source) {
  if (!IsSecure(url)) return;
  if (const auto cached = dpLookupDict.find(url); cached != dpLookupDict.end()) return onPicture(cached->second);

  const auto onAnswer = [this, url, onPicture, source = std::string(source)](const Result<std::string>& bytes) {
    const Result<Sprite> picture = bytes ? Sprite::Decode(*bytes) : Failure{bytes.Error()};
    if (!picture) {
      return Log::Info("<color=red> Getting {} Pic Error : {}, ImgId : </color>", source, picture.Error());
    }
    if (dpLookupDict.size() >= kMaxCachedPictures) dpLookupDict.clear();
    dpLookupDict[url] = *picture;
    onPicture(*picture);
  };
  Services::Get().http->Get(url, {this, onAnswer});
}

void FacebookManager::DownloadPic(const std::string& userId, Image& widget) {
  FetchImage(GetFbUserPicUrl(userId, FBImageSize::SMALL), {&widget, &Image::SetSprite}, "FB");
}

void FacebookManager::ShareLink(const std::string& url) {
  if (!url.empty()) Kestrova::ShareHandler::Instance->ShareText(url, "");
}

void FacebookManager::SendInviteFromReferShare() { CReferralManager::InviteNormalFriend(); }

}  // namespace orbitra
