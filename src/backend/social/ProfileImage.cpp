/*
 * Shows an avatar from the built-in list or from a download made by FacebookManager, whose
 * m_Instance must be set before a download is asked for. Requests take their callback from
 * ShowLatest, which cuts off the one before.
 */
#include "backend/social/ProfileImage.h"

#include "core/data/PlayerData.h"
#include "core/states/CGameFSM.h"
#include "platform/ui/Image.h"

namespace orbitra {

Sprite ProfileImage::BuiltInAvatar(int pictureId) {
  const std::vector<std::string>& pictures = CGameFSM::Instance().m_ProfilePicPhotos;
  // With 3 pictures, the ids -1 and 3 both fall back to index 0. The list must hold at least one
  // picture.
  return Sprite::Named(pictures[pictureId >= 0 && pictureId < std::ssize(pictures) ? pictureId : 0]);
}

void ProfileImage::SetUserProfile(const std::string& avatarUrl, int pictureId) {
  if (!avatarUrl.empty()) return DownloadProfile(avatarUrl);
  // The built-in picture goes through ShowLatest too, so a download still on its way cannot
  // replace it later.
  ShowLatest()(BuiltInAvatar(pictureId));
}

void ProfileImage::SetUserProfile() {
  const PlayerData& profile = PlayerDataHandler::playerData;
  if (profile.loginType == LoginType::NONE || profile.loginType == LoginType::GUEST) SetDefaultProfile();
  if (profile.loginType == LoginType::FB) SetFbProfile(profile.facebookID);
}

void ProfileImage::SetDefaultProfile() {
  if (defaultSprite) Show(defaultSprite);
  SetUserProfile("", CGameFSM::Instance().m_selectedPic);
}

void ProfileImage::SetFbProfile(const std::string& userId) {
  FacebookManager::m_Instance->DownloadPic(userId, ShowLatest(), FBImageSize::SMALL);
}

void ProfileImage::DownloadProfile(const std::string& avatarUrl) { DownloadPic(avatarUrl, FBImageSize::SMALL); }

// The address itself says how large the picture is.
void ProfileImage::DownloadPic(const std::string& avatarUrl, FBImageSize /*size*/) {
  FacebookManager::m_Instance->DownloadImage(avatarUrl, ShowLatest(), "profile");
}

void ProfileImage::Show(const Sprite& picture) { GetObject().At<Image>("Mask/ImgUser").SetSprite(picture); }

Callback<const Sprite&> ProfileImage::ShowLatest() {
  // Replacing the owner destroys the previous one, and the callback tied to it is dropped with it.
  download_ = std::make_unique<CallbackOwner>();
  return {download_.get(), [this](const Sprite& picture) { Show(picture); }};
}

}  // namespace orbitra
