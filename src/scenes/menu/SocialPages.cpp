/*
 * Adds the social and reward pages to the menu's canvas, and gives the objects in their layouts
 * the components that they need. Each helper builds its page and then reaches into it by path, so
 * the paths must match the layouts. `AddDailyBonusTimer` stands apart: it works on a button that
 * the caller already has, not on the canvas.
 */
#include "scenes/menu/SocialPages.h"

#include "backend/social/ProfileImage.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/ShowRewardedVideo.h"
#include "platform/ui/Text.h"
#include "scenes/Pages.h"
#include "store/rewards/CEarnPage.h"
#include "store/rewards/CReferPage.h"
#include "store/rewards/DailyBonusTimer.h"
#include "store/rewards/UIDailyBonus.h"
#include "store/social/CEditProfilePage.h"
#include "store/social/PlayerDetails.h"
#include "store/social/UILeaderboard.h"
#include "store/social/UISettings.h"

namespace orbitra {
namespace {

// Used both for the template of the board's rows and for the player's own row, so that the two are
// set up alike.
void FinishBoardRow(Object& row) {
  row.At("Profile").Add<ProfileImage>();
  auto& details = row.Add<PlayerDetails>();
  // This list and the colours below run in parallel: index 0 is the first medal and its shade,
  // index 2 the third.
  details.spritesRank = {Sprite::Named("icons/medal_1"), Sprite::Named("icons/medal_2"),
                         Sprite::Named("icons/medal_3")};
  // Each the deep shade of its medal.
  details.rankColor = {Color::Hex(0x8A4A00), Color::Hex(0x34426A), Color::Hex(0x6E300C)};
}

void AddLeaderboard(Object& canvas) {
  auto& page = AddPage<UILeaderboard>(canvas, "pages/Leaderboard", EUIPageId::UILeaderboard);
  page._prefabUserData = LayoutTemplate<PlayerDetails>("pages/Leaderboard#Row", FinishBoardRow);
  // The player's own row is already part of the page's layout, so it is finished in place and not
  // made from the template.
  FinishBoardRow(page.GetObject().At("LeaderboardPanel/SelfData/PlayerDetails"));
}

void AddSettings(Object& canvas) {
  auto& page = AddPage<UISettings>(canvas, "pages/Settings", EUIPageId::UISettings);
  page.GetObject().At("ImageBG/BlueBG/WhiteBG/Profile/Avatar").Add<ProfileImage>();
}

void AddProfile(Object& canvas) {
  auto& page = AddPage<CEditProfilePage>(canvas, "pages/EditProfile", EUIPageId::EDIT_PROFILE);
  const Object& card = page.GetObject().At("Image/BlueBG/WhiteBG");
  card.At("Profile").Add<ProfileImage>();
  card.At("LogoutPanel/Profile").Add<ProfileImage>();
  // Makes one cell for each picture in the list, with the picture's index as its id: ten pictures
  // give `Avatar0` to `Avatar9`. The list must be filled before the page is built, since an empty
  // one leaves the page without cells.
  for (int id = 0; id < std::ssize(CGameFSM::Instance().m_ProfilePicPhotos); ++id) {
    Object& cell = BuildLayout(card.At("Avatars"), "pages/EditProfile#Cell");
    cell.SetName("Avatar" + std::to_string(id));
    page.m_ProfilePicPhotos.emplace_back(cell.Add<CProfilePic>(id));
  }
}

void AddDailyBonus(Object& canvas) {
  auto& page = AddPage<UIDailyBonus>(canvas, "pages/DailyBonus", EUIPageId::UIDailyBonus);
  page.GetObject().Add<ShowRewardedVideo>();
  page.dayCell = LayoutTemplate<DailyBonus>("pages/DailyBonus#Day");
  // The last day has a cell of its own in the layout, so it takes its component directly, while
  // `dayCell` is a template.
  page.lastCell = page.GetObject().At("Panel/LastDay").Add<DailyBonus>();
}

// Two page classes serve five of these layouts, so it is the page id that tells, say, the coin
// page from the prop page.
void AddInvitationPages(Object& canvas) {
  using enum EUIPageId;
  AddPage<UIReferAndEarnWithFB>(canvas, "pages/Invitations#ReferSignIn", UIReferAndEarnFB);
  AddPage<CReferPage>(canvas, "pages/Invitations#ReferProp", ReferProp_Page);
  AddPage<CReferPage>(canvas, "pages/Invitations#ReferCoin", ReferCoin_Page);
  AddPage<CEarnPage>(canvas, "pages/Invitations#EarnProp", EarnProp_Page);
  AddPage<CEarnPage>(canvas, "pages/Invitations#EarnPropFriendsJoined", EarnProp_Page_Friend_Join);
  AddPage<CEarnPage>(canvas, "pages/Invitations#EarnCoin", EarnCoin_Page);
}

}  // namespace

void AddSocialPages(Object& canvas) {
  AddLeaderboard(canvas);
  AddSettings(canvas);
  AddProfile(canvas);
  AddDailyBonus(canvas);
  AddInvitationPages(canvas);
}

void AddDailyBonusTimer(Object& button) {
  Object& label = BuildLayout(button, "pages/DailyBonus#Countdown");
  // The timer sits on the button and is given both the whole label and the text inside it.
  button.Add<DailyBonusTimer>(label, label.At<Text>("TxtTimer"));
}

}  // namespace orbitra
