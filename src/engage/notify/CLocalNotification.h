#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/services/Notifications.h"

namespace orbitra {

struct CLocalNotificationData {
  std::string Title;
  std::string body;
  /// Minutes after the player has left.
  double time = 0;
};

struct CAllLocalNotificationData {
  std::vector<CLocalNotificationData> LNData;
};

/// The reminders. They exist only while the player is away: leaving schedules a fresh set, unless notifications are
/// switched off, and coming back clears them. In every text {0} takes the player's level.
class CLocalNotification final : public Component {
 public:
  /// Replaces whatever is scheduled by the whole set.
  void CreateNotificationChannel() const;
  static void ScheduleNotification(const std::string& title, const std::string& body, double timeinMinutes);
  static void ScheduleNotification(const std::string& title, const std::string& body, int timeindays);
  static void CancelAllNotifications();

  /// One of each list is drawn for each reminder; an empty list leaves its reminders out.
  std::vector<std::string> m_LevelNotificationMessage;
  std::vector<std::string> m_DailyBonusNotificationMessage;
  CAllLocalNotificationData m_LNData;

 private:
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;

  void CreateScheduleLevelComeBackNotification(int a_LevelNo) const;
  void CreateDailyBonusLocalNotification() const;
  /// One that falls due while the game is open is taken off at once.
  static void receivedNotificationHandler(int id, const Notifications::Notification& notification);
};

}  // namespace orbitra
