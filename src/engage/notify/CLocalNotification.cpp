/*
 * Runs the reminder cycle around the app's pauses. A pause leads into CreateNotificationChannel,
 * which registers the channel, drops what is pending and, if the player's setting allows it,
 * builds the come-back, daily bonus and configured reminders. Each of them ends in
 * ScheduleNotification as a delay in minutes, added to the device clock. The first frame cancels
 * too, so reminders left from an earlier run do not show up during play.
 */
#include "engage/notify/CLocalNotification.h"

#include <algorithm>

#include "core/data/GameConstants.h"
#include "core/data/PlayerData.h"
#include "core/services/TimeManagement.h"
#include "core/states/CGameFSM.h"
#include "platform/base/Log.h"
#include "platform/scene/Engine.h"
#include "platform/services/Services.h"

namespace orbitra {
namespace {

constexpr const char* kChannelId = "channel_id";
constexpr const char* kTitle = "Orbitra";
constexpr double kSecondsPerMinute = 60;
constexpr double kMinutesPerDay = 1440;
constexpr double kComeBackMinutes = 30;
constexpr int kDailyBonusReminders = 3;

Notifications& Service() { return *Services::Get().notifications; }

int PlayerLevel() { return CGameFSM::Instance().m_playerData.m_LevelData.m_Level; }

// Texts arrive as data, so fmt parses them at run time: a stray brace in a message throws here
// instead of failing the build. Level 0 is shown as 1.
std::string WithLevel(const std::string& text, int level) {
  return fmt::format(fmt::runtime(text), std::max(level, 1));
}

void ScheduleOneOf(const std::vector<std::string>& messages, int level, double minutes) {
  if (messages.empty()) return;
  const int pick = Engine::Get().effectsRandom.Range(0, static_cast<int>(messages.size()));
  CLocalNotification::ScheduleNotification(kTitle, WithLevel(messages[pick], level), minutes);
}

}  // namespace

void CLocalNotification::OnFirstFrame() {
  Listen(Service().onReceived, &CLocalNotification::receivedNotificationHandler);
  CancelAllNotifications();
}

void CLocalNotification::receivedNotificationHandler(int id, const Notifications::Notification& notification) {
  Log::Info("Notification received : {} {} {} {}", id, notification.title, notification.text, notification.channelId);
  if (Service().IsDelivered(id)) Service().Cancel(id);
}

void CLocalNotification::OnAppPause(bool paused) { paused ? CreateNotificationChannel() : CancelAllNotifications(); }

void CLocalNotification::CreateNotificationChannel() const {
  Service().RegisterChannel({.id = kChannelId,
                             .name = "Default Channel",
                             .description = "Generic notifications",
                             .importance = Notifications::Channel::Importance::High});
  // Without this, pausing twice would stack a second set on the first. It comes before the setting
  // is checked, so a player who has switched notifications off loses the pending ones as well.
  CancelAllNotifications();
  if (!PlayerDataHandler::playerData.isNotificationOn) return;

  CreateScheduleLevelComeBackNotification(PlayerLevel());
  CreateDailyBonusLocalNotification();
  for (const CLocalNotificationData& reminder : m_LNData.LNData) {
    ScheduleNotification(reminder.Title, WithLevel(reminder.body, PlayerLevel()), reminder.time);
  }
}

void CLocalNotification::CreateScheduleLevelComeBackNotification(int a_LevelNo) const {
  if (a_LevelNo != 0 && GameConstants::isMenuLoaded)
    ScheduleOneOf(m_LevelNotificationMessage, a_LevelNo, kComeBackMinutes);
}

void CLocalNotification::CreateDailyBonusLocalNotification() const {
  // A time that cannot be read, as one that is empty, leaves nothing to count from.
  const std::optional<UnixTime> lastClaim = ParseIso8601(CGameFSM::Instance().m_playerData.lastClaimTime);
  if (!lastClaim) return;
  // The span since the claim is measured on one clock and only the remaining delay is added to the
  // device time, so an offset between the two does not move the reminder.
  const double minutesSinceClaim = (TimeManagement::Instance().GetCurrentTime() - *lastClaim) / kSecondsPerMinute;
  for (int day = 1; day <= kDailyBonusReminders; ++day) {
    // Reminders fall on whole days after the claim, and those already past are skipped. With a
    // claim 1500 minutes ago, day 1 gives -60 and is left out, day 2 gives 1380 and day 3 gives
    // 2820.
    const double minutes = day * kMinutesPerDay - minutesSinceClaim;
    if (minutes > 0) ScheduleOneOf(m_DailyBonusNotificationMessage, PlayerLevel(), minutes);
  }
}

void CLocalNotification::ScheduleNotification(const std::string& title, const std::string& body, double timeinMinutes) {
  Service().Schedule({.channelId = kChannelId,
                      .title = title,
                      .text = body,
                      .smallIcon = "small_icon",
                      .largeIcon = "large_icon",
                      .fireTime = TimeManagement::GetDeviceTime() + timeinMinutes * kSecondsPerMinute});
}

// The type of the last argument picks the unit: the int 2 means two days, or 2880 minutes, while
// the double 2.0 means two minutes.
void CLocalNotification::ScheduleNotification(const std::string& title, const std::string& body, int timeindays) {
  ScheduleNotification(title, body, timeindays * kMinutesPerDay);
}

void CLocalNotification::CancelAllNotifications() { Service().CancelAll(); }

}  // namespace orbitra
