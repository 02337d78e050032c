/*
 * Edits the player's avatar and name, and offers sign-in and sign-out. A tap on an avatar cell
 * goes to CGameFSM, which stores the choice in m_selectedPic and calls the page back to redraw the
 * preview and the marks. The choice and the typed name stay provisional until Save passes them to
 * SavePlayerData, while closing reloads the menu with the stored avatar. The account part is
 * redrawn by AccountPage through ShowAccount.
 */
#include "store/social/CEditProfilePage.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/social/ProfileImage.h"
#include "core/data/CGameDataManager.h"
#include "core/data/NetworkConstant.h"
#include "core/data/PlayerData.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/AudioManager.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/links/CReferralManager.h"
#include "platform/base/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Utf8.h"

namespace orbitra {
namespace {

constexpr int kNoAvatar = -1;

std::string OnCard(const std::string& path) { return "Image/BlueBG/WhiteBG/" + path; }

const PlayerData& Profile() { return PlayerDataHandler::playerData; }

}  // namespace

void CGameFSM::OnAnotherPicSelected(int a_id) {
  m_selectedPic = a_id;
  // GetPage may give null, and then the choice is only remembered.
  if (const auto* page = m_UIManager->GetPage<CEditProfilePage>(EUIPageId::EDIT_PROFILE)) page->OnPicSelect();
}

void CProfilePic::OnCreate() {
  Listen(GetObject().Require<Button>().onClick, [this] { CGameFSM::Instance().OnAnotherPicSelected(m_id); });
}

void CEditProfilePage::Init() {
  // Must come before BindAccountButtons, which calls SetLoginButton through ShowAccount. An empty
  // optional differs from every name, even an empty one, so each opening fills the field with the
  // stored name.
  nameInField_.reset();
  Bind("Image/BlueBG/BtnClose", &CEditProfilePage::OnClickBtnClose);
  Bind(OnCard("Save"), &CEditProfilePage::OnSaveClick);
  Bind(OnCard("Terms of services"), OnClickPrivacyPolicy);
  Bind(OnCard("PrivacyPolicy"), OnClickPrivacyPolicy);
  BindAccountButtons(OnCard("LoginPanel/LoginWithFB"), OnCard("LogoutPanel/LogoutFb"));
  SetText(OnCard("version"), NetworkConstant::VersionLabel());
  UtilityPlayerPrefs::EditProfilePageShown.Set(true);

  for (const Ref<CProfilePic>& cell : m_ProfilePicPhotos) {
    cell->GetObject().At<Image>("Picture").SetSprite(ProfileImage::BuiltInAvatar(cell->m_id));
  }
  OnPicSelect();
  // Comes after OnPicSelect, which has just set the preview from m_selectedPic, so that the
  // default picture is put on last.
  if (Profile().PlayerProfileID == kNoAvatar) {
    GetObject().At<Image>(OnCard("Profile/Mask/ImgUser")).SetSprite(Sprite::Named("avatars/default"));
  }
}

void CEditProfilePage::SetLoginButton() {
  // A sign-in brings a new name, which Save must not undo; any other reload leaves what is being typed.
  if (std::exchange(nameInField_, Profile().name) != Profile().name) {
    GetObject().At<TextField>(OnCard("InputName")).SetText(Profile().name);
  }
  Show(OnCard("LoginPanel"), !IsSignedIn());
  Show(OnCard("LogoutPanel"), IsSignedIn());
  const std::string panel = OnCard(IsSignedIn() ? "LogoutPanel" : "LoginPanel");
  if (!Profile().name.empty()) SetText(panel + "/TxtUsername", Profile().name);
  // Signed in, the picture in the logout panel is refreshed; otherwise it is the card's main one.
  GetObject().At<ProfileImage>(OnCard(IsSignedIn() ? "LogoutPanel/Profile" : "Profile")).SetUserProfile();
}

void CEditProfilePage::OnPicSelect() const {
  const int selected = m_GameFSM().m_selectedPic;
  GetObject().At<ProfileImage>(OnCard("Profile")).SetUserProfile("", selected);
  for (const Ref<CProfilePic>& cell : m_ProfilePicPhotos) {
    cell->GetObject().At("Selected").SetActive(cell->m_id == selected);
  }
}

void CEditProfilePage::OnClickBtnLoginFb() {
  // Checked before the base method, which would turn the button off and start the sign-in.
  if (Utility::CheckInternet(true)) AccountPage::OnClickBtnLoginFb();
}

void CEditProfilePage::OnClickBtnLogout() {
  if (Utility::CheckInternet(true)) AccountPage::OnClickBtnLogout();
}

void CEditProfilePage::ShareLink() {
  if (Utility::CheckInternet(true)) CReferralManager::InviteNormalFriend();
}

std::string CEditProfilePage::NameToSave() const {
  std::string typed(Trimmed(GetObject().At<TextField>(OnCard("InputName")).GetText()));
  // An empty or listed name falls back to the stored one without a word; a name that is too short
  // also brings a toast.
  if (typed.empty() || std::ranges::count(m_GameFSM().GameDataManager().m_AbuseData.data, typed) > 0) {
    return Profile().name;
  }
  // Counts characters, not bytes: "é" takes two bytes in UTF-8 but counts as one letter.
  if (DecodeUtf8(typed).size() >= PlayerData::kShortestName) return typed;
  ShowToast(fmt::format("A name needs at least {} letters", PlayerData::kShortestName));
  return Profile().name;
}

void CEditProfilePage::OnSaveClick() {
  CGameFSM& fsm = m_GameFSM();
  fsm.LoadMainMenuLevels(fsm.m_selectedPic);
  fsm.SavePlayerData(fsm.m_selectedPic, NameToSave());
  Leave();
}

void CEditProfilePage::OnClickBtnClose() {
  // Passes the stored avatar, where Save passes the selected one.
  m_GameFSM().LoadMainMenuLevels(Profile().PlayerProfileID);
  Leave();
}

void CEditProfilePage::Leave() const {
  PlayClickSound();
  // Opened from the menu, the page belongs to no state that would hide it.
  Hide();
  m_GameFSM().ChangeToSettingState();
}

}  // namespace orbitra
