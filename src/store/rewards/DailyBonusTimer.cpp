#include "store/rewards/DailyBonusTimer.h"

#include "core/data/GameConstants.h"
#include "core/services/TimeManagement.h"
#include "core/services/Utility.h"
#include "core/states/CGameFSM.h"
#include "platform/ui/Text.h"
#include "store/rewards/DailyBonusHandler.h"

namespace orbitra {
namespace {

constexpr double kSecondsPerDay = 24 * 60 * 60;

}  // namespace

DailyBonusTimer::DailyBonusTimer(Object& label, Text& text) : label_(label), txtTimer(text) {}

void DailyBonusTimer::OnEnable() {
  Listen(DailyBonusHandler::OnClaimEvent, &DailyBonusTimer::CheckDailyReward);
  CheckDailyReward();
}

void DailyBonusTimer::CheckDailyReward() {
  StopAllRoutines();
  label_->SetActive(false);
  StartRoutine(CountDown());
}

Routine DailyBonusTimer::CountDown() {
  // By the device's own clock, setting it forward would bring the next day at every start.
  co_await Until([] { return GameConstants::isGetServerTime; });
  const bool isTodayClaimed = DailyBonusHandler::instance->CheckClaimStatus(DailyBonusHandler::TodayIndex());
  const std::optional<UnixTime> lastClaim = ParseIso8601(CGameFSM::Instance().m_playerData.lastClaimTime);
  if (!Utility::IsInternetAvailable(true) || !isTodayClaimed || !lastClaim) co_return;

  label_->SetActive(true);
  double secondsLeft = *lastClaim + kSecondsPerDay - TimeManagement::Instance().GetCurrentTime();
  for (; secondsLeft > 0; --secondsLeft) {
    // A whole day would read as 00:00:00.
    txtTimer->SetText(FormatTime(std::min(secondsLeft, kSecondsPerDay - 1), "%H:%M:%S"));
    co_await Seconds{1};
  }
  label_->SetActive(false);
  ++GameConstants::nConsecutive;
}

}  // namespace orbitra
