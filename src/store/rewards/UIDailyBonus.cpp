/*
 * Shows the days of the bonus schedule as cells and lets the player claim one. Opening the page
 * rebuilds the cells from the schedule and selects today's; a tap may move the selection to an
 * earlier day still unclaimed. Claiming goes through a rewarded video when the day asks for one,
 * then to DailyBonusHandler, which decides whether anything is paid, and the page closes. A cell
 * keeps two numbers apart: its index is its place on the page, its day is the streak day that is
 * checked and claimed.
 */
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

/// A day with a cannon that the player has shows the coins that it pays instead.
void Fill(DailyBonus& cell, const DailyBonusData& reward, int dayIndex) {
  using enum DailyBonusRewardType;
  const bool isCannonOwned = AppController::Instance().userDataHnadler->CheckPropBuy(reward.cannonType);
  switch (reward.rewardType) {
    case Coin:
      return cell.SetCoinData(reward, dayIndex);
    case Cannon:
    case Combo:
      // The coin look leaves the cell's rewardType as Cannon or Combo, so CheckBg and
      // PlaysCoinAnimation still treat it as that kind of day.
      return isCannonOwned ? cell.SetCoinData(reward, dayIndex) : cell.SetCannonData(reward, dayIndex);
    case None:
      return cell.SetNoRewardData(reward, dayIndex);
  }
}

}  // namespace

void DailyBonus::ResetAll() const {
  const Object& cell = GetObject();
  cell.At<Text>("TxtDay").SetText("");
  cell.At<Text>("Reward/Coins/TxtCoin").SetText("");
  cell.At("Reward/Coins").SetActive(false);
  cell.At("Reward/Cannon").SetActive(false);
  // The last day's cell is kept from one opening to the next, and a new streak may leave it unclaimed.
  cell.At("Selected").SetActive(false);
  ShowClaimed(false);
}

// Runs before CheckBg in each of the setters, because CheckBg picks its branch by rewardType and
// asks about the claim by day.
void DailyBonus::SetDay(const DailyBonusData& reward, int dayIndex) {
  ResetAll();
  rewardType = reward.rewardType;
  needsVideo = reward.RV_On_Off == 1;
  isCannonOwned = AppController::Instance().userDataHnadler->CheckPropBuy(reward.cannonType);
  day = dayIndex;
  GetObject().At<Text>("TxtDay").SetText(fmt::format("Day {}", day + 1));
}

void DailyBonus::SetCoinData(const DailyBonusData& reward, int dayIndex) {
  SetDay(reward, dayIndex);
  // Passing its own index treats the cell as the selected one, so a claimed day gets its claimed
  // look right away. OnSelect later corrects the selection across the page.
  CheckBg(index);
  GetObject().At("Reward/Coins").SetActive(true);
  GetObject().At<Text>("Reward/Coins/TxtCoin").SetNumber(reward.coins);
}

void DailyBonus::SetCannonData(const DailyBonusData& reward, int dayIndex) {
  SetDay(reward, dayIndex);
  const Object& cell = GetObject();
  // For a cannon missing from the catalogue the picture stays hidden, as ResetAll left it.
  if (const CCannonItem* cannon = CGameFSM::Instance().m_AllCannonData.Find(reward.cannonType)) {
    cell.At("Reward/Cannon").SetActive(true);
    cell.At<Image>("Reward/Cannon/ImgProp").SetSprite(BuiltInThumbnail(cannon->ID));
    cell.At<Text>("Reward/Cannon/Extras/Bomb/Text").SetNumber(cannon->noOfKaboom);
    cell.At<Text>("Reward/Cannon/Extras/SlowTime/Text").SetNumber(cannon->noOfSlowTime);
  }
  // A Combo without coins shows the cannon alone rather than a 0.
  if (reward.rewardType == DailyBonusRewardType::Combo && reward.coins != 0) {
    cell.At("Reward/Coins").SetActive(true);
    cell.At<Text>("Reward/Coins/TxtCoin").SetNumber(reward.coins);
  }
  CheckBg(index);
}

void DailyBonus::SetNoRewardData(const DailyBonusData& reward, int dayIndex) {
  // Left as the template has it, the cell would offer coins that the day does not pay.
  SetDay(reward, dayIndex);
  CheckBg(index);
}

bool DailyBonus::IsClaimed() const { return DailyBonusHandler::instance->CheckClaimStatus(day); }

// Uses the ownership noted when the cell was filled. Asking again after the claim could count the
// cannon just granted as one the player had before, and play coins for it.
bool DailyBonus::PlaysCoinAnimation() const {
  return rewardType == DailyBonusRewardType::Coin || (rewardType == DailyBonusRewardType::Cannon && isCannonOwned);
}

// For a coin day both looks are set on each call, so it can also lose its selection. Other days
// change only when selected and claimed.
void DailyBonus::CheckBg(int selectedIndex) const {
  const bool isClaimed = IsClaimed();
  if (rewardType == DailyBonusRewardType::Coin) {
    GetObject().At("Selected").SetActive(selectedIndex == index && !isClaimed);
    ShowClaimed(isClaimed);
  } else if (selectedIndex == index && isClaimed) {
    GetObject().At("Selected").SetActive(false);
    ShowClaimed(true);
  }
}

void DailyBonus::ShowClaimed(bool isClaimed) const {
  const Object& cell = GetObject();
  cell.At("Claimed").SetActive(isClaimed);
  cell.At("ImgClaim").SetActive(isClaimed);
  cell.At<Widget>("Reward/Coins/ImgCoin").SetAlpha(isClaimed ? kClaimedPictureOpacity : 1);
  cell.At<Widget>("Reward/Coins/TxtCoin").SetAlpha(isClaimed ? kClaimedTextOpacity : 1);
  cell.At<Widget>("TxtDay").SetAlpha(isClaimed ? kClaimedTextOpacity : 1);
}

void UIDailyBonus::Init() {
  AdMasterSettings::HideBanner(AdType::BANNER);
  // Reads and clears the waiting flag in one step, so the popup flag is touched only if a reward
  // was waiting.
  if (std::exchange(GameConstants::isShowDailyBonus, false)) GameConstants::m_IsShownDailyBonusPopup = false;
  Bind("Panel/BtnClose", &UIDailyBonus::OnClose);
  Bind("Panel/Footer/BtnClaim", &UIDailyBonus::OnClaim);

  LoadData();
  const int lastIndex = static_cast<int>(allDailyBonusObjects.size()) - 1;
  // With 7 cells, today 3 selects cell 3, and today 9 selects cell 6, which LoadData has filled
  // for day 9. A today of -1 or an empty schedule gives -1, meaning no selection.
  OnSelect(std::min(DailyBonusHandler::TodayIndex(), lastIndex));
}

void UIDailyBonus::LoadData() {
  const std::vector<DailyBonusData>& schedule = m_GameFSM().m_AllDailyBonusData.dailyBonusDatas;
  Object& grid = GetObject().At("Panel/Days/Viewport/Content");
  // Only the cells made from the template are rebuilt; lastCell is a lasting object that is filled
  // again below.
  for (Object* cell : grid.Children()) cell->Destroy();
  allDailyBonusObjects.clear();
  lastCell->SetActive(!schedule.empty());

  for (int index = 0; index < std::ssize(schedule); ++index) {
    const bool isLast = index + 1 == std::ssize(schedule);
    DailyBonus& cell = isLast ? *lastCell : dayCell.Instantiate(grid);
    if (!isLast) cell.GetObject().SetName(fmt::format("Day{}", index + 1));
    // Set before the cell is filled, since the setters hand it to CheckBg.
    cell.index = index;
    // With 7 days scheduled and today at 9, the last cell becomes a coin cell labelled Day 10, and
    // claiming it claims day 9. The reward is copied first so that the schedule keeps its own
    // type.
    if (isLast && DailyBonusHandler::TodayIndex() > index) {
      DailyBonusData coinsAlone = schedule[index];
      coinsAlone.rewardType = DailyBonusRewardType::Coin;
      cell.SetCoinData(coinsAlone, DailyBonusHandler::TodayIndex());
    } else {
      Fill(cell, schedule[index], index);
    }
    // The captured index is also the cell's position in allDailyBonusObjects, because one cell is
    // appended per turn of the loop.
    Listen(cell.GetObject().Require<Button>().onClick, [this, index] { OnTapCell(index); });
    allDailyBonusObjects.emplace_back(cell);
  }
}

void UIDailyBonus::OnTapCell(int index) {
  // Asks by the cell's day, so past the schedule's end the last cell answers for today, not for
  // the schedule's last day.
  if (allDailyBonusObjects[index]->IsClaimed()) return;
  if (index > DailyBonusHandler::TodayIndex()) return ShowToast(kNotAvailable);
  OnSelect(index);
}

void UIDailyBonus::OnSelect(int index) {
  selectedDay = index;
  const DailyBonus* selected = index >= 0 ? allDailyBonusObjects[index].Get() : nullptr;
  for (const Ref<DailyBonus>& cell : allDailyBonusObjects) cell->ResetSelectedDay(index);

  // Without a selection the footer stays, and OnClaim answers the button with a toast.
  const bool canClaim = selected == nullptr || !selected->IsClaimed();
  // The page closes up round the days when there is nothing to claim.
  Show("Panel/Footer", canClaim);
  Show("Panel/Footer/BtnClaim/Icon", selected != nullptr && selected->needsVideo);
}

void UIDailyBonus::OnClaim() {
  if (!Utility::CheckInternet(true)) return;
  if (selectedDay < 0) return ShowToast(kNotAvailable);
  if (!allDailyBonusObjects[selectedDay]->needsVideo) return GiveReward();
  // A streak is never broken over a video: closing it early pays too.
  GetObject().Require<ShowRewardedVideo>().ShowVideo({this, &UIDailyBonus::GiveReward});
}

// Reached directly or once the video is over. If the handler refuses the day, the page still
// closes, but no coins fly.
void UIDailyBonus::GiveReward() {
  const DailyBonus& cell = *allDailyBonusObjects[selectedDay];
  const bool wasPaid = DailyBonusHandler::instance->OnClaim(cell.day);
  auto* menu = m_UIManager().GetPage<UIMenu>(EUIPageId::UIMenu);
  if (wasPaid && cell.PlaysCoinAnimation() && menu != nullptr) menu->ShowCoinAnimation();
  Hide();
}

}  // namespace orbitra
