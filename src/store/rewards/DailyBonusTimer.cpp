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
  check_.Stop();
  check_ = StartRoutine(Check());
}

// A countdown that runs goes on unless a new one takes its place.
Routine DailyBonusTimer::Check() {
  // By the device's own clock, setting it forward would bring the next day at every start.
  co_await Until([] { return GameConstants::isGetServerTime; });
  const bool isTodayClaimed = DailyBonusHandler::instance->CheckClaimStatus(DailyBonusHandler::TodayIndex());
  if (!Utility::IsInternetAvailable(true) || !isTodayClaimed) co_return label_->SetActive(false);
  // Without a time of the last claim the text stays as it is.
  const std::string& lastClaimTime = CGameFSM::Instance().m_playerData.lastClaimTime;
  if (lastClaimTime.empty()) co_return;
  const std::optional<UnixTime> lastClaim = ParseIso8601(lastClaimTime);
  if (!lastClaim) co_return label_->SetActive(false);

  label_->SetActive(true);
  countdown_.Stop();
  countdown_ = StartRoutine(CountDown(*lastClaim + kSecondsPerDay - TimeManagement::Instance().GetCurrentTime()));
}

Routine DailyBonusTimer::CountDown(double secondsLeft) {
  for (; secondsLeft > 0; --secondsLeft) {
    // A whole day would read as 00:00:00.
    txtTimer->SetText(FormatTime(std::min(secondsLeft, kSecondsPerDay - 1), "%H:%M:%S"));
    co_await Seconds{1};
  }
  label_->SetActive(false);
  ++GameConstants::nConsecutive;
}

}  // namespace orbitra
