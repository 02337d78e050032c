#include "store/rewards/UIDailyBonus.h"

#include <fmt/core.h>

#include <algorithm>

#include "backend/sync/UserDataHnadler.h"
#include "core/data/GameConstants.h"
#include "core/pages/CUIManager.h"
#include "core/services/AppController.h"
#include "core/services/ToastManager.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "engage/ads/AdMasterSettings.h"
#include "engage/ads/ShowRewardedVideo.h"
#include "platform/ui/Widgets.h"
#include "screens/menu/UIMenu.h"
#include "store/catalogue/CAssetBundleManager.h"
#include "store/rewards/DailyBonusHandler.h"

namespace orbitra {
namespace {

constexpr const char* kNotAvailable = "Reward is not Available";
constexpr float kClaimedPictureOpacity = 0.7f;
constexpr float kClaimedTextOpacity = 0.85f;

}  // namespace

void DailyBonus::SetData(const DailyBonusData& reward, int dayIndex) {
  using enum DailyBonusRewardType;
  const bool offersCannon = reward.rewardType == Cannon || reward.rewardType == Combo;
  const bool isOwned = offersCannon && AppController::Instance().userDataHnadler->CheckPropBuy(reward.cannonType);
  const CCannonItem* cannon =
      offersCannon && !isOwned ? CGameFSM::Instance().m_AllCannonData.Find(reward.cannonType) : nullptr;
  day = dayIndex;
  needsVideo = reward.RV_On_Off == 1;
  paysCoinsOnly = reward.rewardType == Coin || isOwned;

  const Object& cell = GetObject();
  const bool showsCoins = paysCoinsOnly || (reward.rewardType == Combo && reward.coins != 0);
  cell.At<Text>("TxtDay").SetText(fmt::format("Day {}", day + 1));
  cell.At("Reward/Coins").SetActive(showsCoins);
  cell.At<Text>("Reward/Coins/TxtCoin").SetNumber(reward.coins);
  cell.At("Reward/Cannon").SetActive(cannon != nullptr);
  if (cannon == nullptr) return;
  cell.At<Image>("Reward/Cannon/ImgProp").SetSprite(CannonThumbnail(cannon->ID));
  cell.At<Text>("Reward/Cannon/Extras/Bomb/Text").SetNumber(cannon->noOfKaboom);
  cell.At<Text>("Reward/Cannon/Extras/SlowTime/Text").SetNumber(cannon->noOfSlowTime);
}

bool DailyBonus::IsClaimed() const { return DailyBonusHandler::instance->CheckClaimStatus(day); }

void DailyBonus::CheckBg(bool isSelected) const {
  const Object& cell = GetObject();
  const bool isClaimed = IsClaimed();
  cell.At("Selected").SetActive(isSelected && !isClaimed);
  cell.At("Claimed").SetActive(isClaimed);
  cell.At("ImgClaim").SetActive(isClaimed);
  cell.At<Widget>("Reward").SetAlpha(isClaimed ? kClaimedPictureOpacity : 1);
  cell.At<Widget>("TxtDay").SetAlpha(isClaimed ? kClaimedTextOpacity : 1);
}

void UIDailyBonus::Init() {
  AdMasterSettings::HideBanner(AdType::BANNER);
  if (std::exchange(GameConstants::isShowDailyBonus, false)) GameConstants::m_IsShownDailyBonusPopup = false;
  Bind("Panel/BtnClose", [this] { Hide(); });
  Bind("Panel/Footer/BtnClaim", &UIDailyBonus::OnClaim);

  LoadData();
  const int lastIndex = static_cast<int>(allDailyBonusObjects.size()) - 1;
  OnSelect(std::min(DailyBonusHandler::TodayIndex(), lastIndex));
}

void UIDailyBonus::LoadData() {
  const std::vector<DailyBonusData>& schedule = m_GameFSM().m_AllDailyBonusData.dailyBonusDatas;
  Object& grid = GetObject().At("Panel/Days/Viewport/Content");
  for (Object* cell : grid.Children()) cell->Destroy();
  allDailyBonusObjects.clear();
  lastCell->SetActive(!schedule.empty());

  for (int index = 0; index < std::ssize(schedule); ++index) {
    const bool isLast = index + 1 == std::ssize(schedule);
    DailyBonus& cell = isLast ? *lastCell : dayCell.Instantiate(grid);
    if (isLast && DailyBonusHandler::TodayIndex() > index) {
      DailyBonusData coinsAlone = schedule[index];
      coinsAlone.rewardType = DailyBonusRewardType::Coin;
      cell.SetData(coinsAlone, DailyBonusHandler::TodayIndex());
    } else {
      cell.SetData(schedule[index], index);
    }
    Listen(cell.GetObject().Require<Button>().onClick, [this, index] { OnTapCell(index); });
    allDailyBonusObjects.emplace_back(cell);
  }
}

void UIDailyBonus::OnTapCell(int index) {
  if (allDailyBonusObjects[index]->IsClaimed()) return;
  if (index > DailyBonusHandler::TodayIndex()) return ShowToast(kNotAvailable);
  OnSelect(index);
}

void UIDailyBonus::OnSelect(int index) {
  selectedDay = index;
  const DailyBonus* selected = index >= 0 ? allDailyBonusObjects[index].Get() : nullptr;
  for (const Ref<DailyBonus>& cell : allDailyBonusObjects) cell->CheckBg(cell == selected);

  const bool canClaim = selected == nullptr || !selected->IsClaimed();
  Show("Panel/Footer/BtnClaim", canClaim);
  Show("Panel/Footer/BtnClaim/Icon", selected != nullptr && selected->needsVideo);
  Show("Panel/Footer/TxtComeBack", !canClaim);
}

void UIDailyBonus::OnClaim() {
  if (!Utility::CheckInternet(true)) return;
  if (selectedDay < 0) return ShowToast(kNotAvailable);
  if (!allDailyBonusObjects[selectedDay]->needsVideo) return GiveReward();
  // A streak is never broken over a video: closing it early pays too.
  GetObject().Require<ShowRewardedVideo>().ShowVideo({this, &UIDailyBonus::GiveReward});
}

void UIDailyBonus::GiveReward() {
  const DailyBonus& cell = *allDailyBonusObjects[selectedDay];
  const bool wasPaid = DailyBonusHandler::instance->OnClaim(cell.day);
  auto* menu = m_UIManager().GetPage<UIMenu>(EUIPageId::UIMenu);
  if (wasPaid && cell.paysCoinsOnly && menu != nullptr) menu->ShowCoinAnimation();
  Hide();
}

}  // namespace orbitra
