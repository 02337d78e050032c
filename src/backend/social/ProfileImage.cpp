#include "backend/social/ProfileImage.h"

#include "backend/social/FacebookManager.h"
#include "core/data/PlayerData.h"
#include "core/states/CGameFSM.h"
#include "platform/ui/Image.h"

namespace orbitra {

Sprite ProfileImage::BuiltInAvatar(int pictureId) {
  const std::vector<std::string>& pictures = CGameFSM::Instance().m_ProfilePicPhotos;
  return Sprite::Named(pictures[pictureId >= 0 && pictureId < std::ssize(pictures) ? pictureId : 0]);
}

void ProfileImage::SetUserProfile(const std::string& avatarUrl, int pictureId) {
  const auto show = [this](const Sprite& picture) { GetObject().At<Image>("Mask/ImgUser").SetSprite(picture); };
  show(BuiltInAvatar(pictureId));
  download_ = std::make_unique<CallbackOwner>();
  FacebookManager::m_Instance->FetchImage(avatarUrl, {download_.get(), show});
}

void ProfileImage::SetUserProfile() {
  const PlayerData& profile = PlayerDataHandler::playerData;
  if (profile.loginType == LoginType::NONE || profile.loginType == LoginType::GUEST) SetDefaultProfile();
  if (profile.loginType == LoginType::FB) SetFbProfile(profile.facebookID);
}

void ProfileImage::SetDefaultProfile() { SetUserProfile("", CGameFSM::Instance().m_selectedPic); }

void ProfileImage::SetFbProfile(const std::string& userId) {
  SetUserProfile(FacebookManager::m_Instance->GetFbUserPicUrl(userId, FBImageSize::SMALL),
                 CGameFSM::Instance().m_selectedPic);
}

}  // namespace orbitra
