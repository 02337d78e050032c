#include "screens/menu/UIMenu.h"

#include "backend/social/ProfileImage.h"
#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/data/NetworkConstant.h"
#include "core/data/UtilityPlayerPrefs.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/DeviceChecks.h"
#include "core/states/CGameFSM.h"
#include "core/states/CGameState.h"
#include "engage/ads/AdMasterSettings.h"
#include "platform/scene/Animator.h"
#include "platform/ui/Image.h"
#include "platform/ui/TextField.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/CMapItem.h"
#include "screens/menu/CoinAnimation.h"
#include "screens/menu/MenuManager.h"
#include "screens/startup/MascotPage.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/catalogue/CannonsStore.h"

namespace orbitra {
namespace {

constexpr float kMascotIntroSeconds = 1.667f;
constexpr float kMascotExitSeconds = 1.167f;
constexpr Vec2 kVersionPlace{0, 30};
constexpr Vec2 kVersionPlaceAboveBanner{0, 200};

const UserDataHnadler& UserData() { return *AppController::Instance().userDataHnadler; }

}  // namespace

UIMenu* UIMenu::Find() { return CUIManager::Instance().GetPage<UIMenu>(EUIPageId::UIMenu); }

int UIMenu::ReachedLevel() { return m_GameFSM().m_playerData.m_LevelData.m_Level; }

void UIMenu::Init() {
  const CGameFSM& fsm = m_GameFSM();
  BindWidgets();
  ResetAllBtns(false);
  Listen(CGameFSM::OnAllPlayfabDataLoaded, &UIMenu::OnAllPlayfabDataLoaded);

  if (UtilityPlayerPrefs::MainMenuLevelNo.Get() == 0) UtilityPlayerPrefs::MainMenuLevelNo.Set(1);
  if (fsm.PreviousStateEvent() == StateEvents::LEADERBOARD_STATE) {
    GameConstants::currLevel = UtilityPlayerPrefs::MainMenuLevelNo.Get();
  }
  const bool isLevelUp = GameConstants::isWin && GameConstants::currLevel == ReachedLevel();
  SetLevelText(GameConstants::currLevel - (isLevelUp ? 2 : 1));
  ShowCoinTotal();
  // The chosen built-in picture goes up before the picture of the login is asked for, not after it: a social picture
  // that is at hand at once would otherwise be covered by the built-in one until the next show.
  profileImage->GetObject().At<Image>("Mask/ImgUser").SetSprite(ProfileImage::BuiltInAvatar(fsm.m_selectedPic));
  profileImage->SetUserProfile();
  SetSelectedProp();
  SetVersionNo(false);
  // Only the badge while the page is still being shown: a reward page opened now would leave the main menu's state in
  // the middle of its show, and the half-shown menu would stay on over the reward page's state. The whole check, which
  // may open that page, follows in `OnEnablePage`.
  SetReferImage();
  if (!fsm.m_PlayGameOffline) CNetworkManager::m_Instance->CheckPlayfabLoginAndLastCall();
  AdMasterSettings::instance->CheckAndShowBannerAd(m_pageID);
}

void UIMenu::BindWidgets() {
  const Object& page = GetObject();
  const std::pair<const char*, void (UIMenu::*)()> waitingButtons[] = {
      {"BottomBar/BtnPlay", &UIMenu::OnClickBtnPlay},
      {"BottomBar/BtnPropLevel", &UIMenu::OnClickBtnPropLevel},
      {"BottomBar/LeftSideBtns/BtnGarage", &UIMenu::OnClickBtnGarage},
      {"BottomBar/LeftSideBtns/BtnLeaderboard", &UIMenu::OnClickBtnLeaderboard},
      {"BottomBar/LeftSideBtns/BtnRefer", &UIMenu::OnClickBtnReferAndEarn},
      {"Top/BtnSetting", &UIMenu::OnClickBtnSettings},
      {"Top/Profile", &UIMenu::OnClickBtnProfile},
  };
  buttons_.clear();
  for (const auto& [path, onClick] : waitingButtons)
    Listen(buttons_.emplace_back(page.At<Button>(path))->onClick, onClick);
  Listen(page.At<Button>("BottomBar/LeftSideBtns/BtnDailyBonus").onClick, &UIMenu::OnClickDailyBonus);
  Listen(page.At<Button>("Top/BtnExit").onClick, &UIMenu::OnClickBtnExit);
  Listen(page.At<Button>("Top/Branding").onClick, &UIMenu::OnBrandImageClick);

  auto& inputField = page.At<TextField>("Top/InputLevel");
  inputField.SetActive(m_GameFSM().m_DebugBuild);
  Listen(inputField.onEndEdit, &UIMenu::SubmitValue);

  txtLevel = page.At<Text>("BottomBar/BtnPlay/Level/TxtLevel");
  txtTotalCoin = page.At<Text>("Top/Coins/TxtTotalCoin");
  m_Branding = page.At<Image>("Top/Branding");
  m_spinAnim = page.At<Animator>("BottomBar/Mascot");
}

void UIMenu::OnEnablePage() {
  setInitialCameraMove(false);
  mascotRoutine_ = StartRoutine(GreetThenIdle());
  CheckReferAndSetImage();
}

void UIMenu::DeInit() {
  AdMasterSettings::HideBanner(AdType::BANNER);
  StopTweens(*m_camera);
  if (!isLaidOut_) return;
  for (const Ref<CMapItem>& node : m_menuObject) {
    if (node == SelectedNode() || node->flag->IsActive()) node->levelAnimParticle->SetActive(false);
  }
  PutCameraAt(levelIndex);
}

void UIMenu::OnGameUpdate(float a_fDeltaTime) {
  ShowCoinTotal();
  RotateBranding(a_fDeltaTime);
}

void UIMenu::OnAllPlayfabDataLoaded() {
  MenuManager::instance->cannonsStore->CheckPreviousLevelsForUnlockProps();
  UtilityPlayerPrefs::MainMenuLevelNo.Set(ReachedLevel());
  GameConstants::currLevel = ReachedLevel();
  profileImage->SetUserProfile();
  if (UserData().offLineData.m_LevelData.m_Level < ReachedLevel()) setInitialCameraMove(false);
  // Play keeps naming the level that it starts. When the map has been laid out again, that is the reached level; when
  // it stays where it was, it is still the selected one, which the reached level would misname.
  SetLevelText(currentLevel);
  CheckReferAndSetImage();
  SetSelectedProp();
}

void UIMenu::ResetAllBtns(bool b) {
  m_IsSwipeEnable = b;
  for (const Ref<Button>& button : buttons_) button->SetInteractable(b);
}

void UIMenu::SetLevelText(int _levelNo) const {
  txtLevel->SetNumber(std::clamp(_levelNo + 1, 1, std::max(ReachedLevel(), 1)));
}

void UIMenu::ShowCoinTotal() const { txtTotalCoin->SetNumber(UserData().GetTotalCoin()); }

void UIMenu::ShowCoinAnimation() const { coinAnimationParent->ShowCoinAnimation(); }

void UIMenu::SetSelectedProp() const {
  GetObject().At<Image>("BottomBar/BtnPropLevel/Icon").SetSprite(CannonThumbnail(m_GameFSM().m_playerData.m_propID));
}

void UIMenu::SetVersionNo(bool _isAdAvailble) const {
  const Vec2 place = _isAdAvailble ? kVersionPlaceAboveBanner : kVersionPlace;
  GetObject().At<Widget>("TxtVersionNo").SetAnchoredPosition(place);
  // The bar of Play, the side buttons and the cannon button rises with the label. The label sits under Play, and the
  // banner is taller than the gap below the buttons: left where they are, Play and Daily would lie partly under the
  // banner, where a tap reaches the ad and not the button, and the lifted label would cover Play.
  GetObject().At<Widget>("BottomBar").SetAnchoredPosition(place);
  GetObject().At<Text>("TxtVersionNo").SetText(NetworkConstant::VersionLabel());
}

void UIMenu::CheckReferAndSetImage() const {
  CGameFSM& fsm = m_GameFSM();
  const bool hasReferrals = UserData().GetREFlag() || fsm.m_UserInventoryData.m_RECount != 0;
  if (hasReferrals && !CMainMenuState::OpenReferralReward() && fsm.m_playerData.m_RECount > 0 &&
      !UserData().CheckPropBuy(GameConstants::referPropId)) {
    fsm.GrantCannon(GameConstants::referPropId);
  }

  SetReferImage();
}

void UIMenu::SetReferImage() const {
  const bool ownsCannon = UserData().CheckPropBuy(GameConstants::referPropId);
  const Object& button = GetObject().At("BottomBar/LeftSideBtns/BtnRefer");
  button.At("ImgReferCoin").SetActive(ownsCannon);
  button.At("ImgReferProp").SetActive(!ownsCannon);
}

void UIMenu::RotateBranding(float seconds) {
  const CAllBrandingData& branding = m_GameFSM().m_AllBrandingData;
  const std::vector<CBranding>& brands = branding.m_lstOfBranding;
  m_Branding->SetActive(branding.allowBranding && !brands.empty());
  if (!m_Branding->GetObject().IsActive()) return;

  m_index %= brands.size();
  m_currentTime += seconds;
  if (m_currentTime < (brands[m_index].holdtime != 0 ? brands[m_index].holdtime : branding.refreshRate)) return;
  m_index = (m_index + 1) % brands.size();
  if (brands[m_index].disableSpriteAndroid) return;
  m_currentTime = 0;
  if (!brands[m_index].brandImage.empty()) m_Branding->SetSprite(Sprite::Named(brands[m_index].brandImage));
}

Routine UIMenu::GreetThenIdle() {
  isMascotLeaving_ = false;
  m_spinAnim->SetActive(true);
  return MascotEntrance(m_spinAnim, kMascotIntroSeconds);
}

Routine UIMenu::DismissMascot() {
  m_spinAnim->Play("Exit", false);
  co_await Seconds{kMascotExitSeconds};
  m_spinAnim->SetActive(false);
}

}  // namespace orbitra
