#pragma once
// The one local notification the game leaves when it goes to the background: its texts, sound
// and vibration, and the night rule that holds a notification back until 08:00 unless the player
// allows night notifications. Which notification and when is the lifecycle's choice.
#include <string>
#include <string_view>

namespace rf {

class Main;

// When and how a notification arrives.
struct NotificationPlan {
  std::string kind;
  double delaySeconds = 0;
  bool night = false;  // it arrives in the night hours
};

// The night rule for a notification of `kind` due in `delaySeconds`, asked at hour:minute of the
// local day. The arrival hour counts whole hours and wraps at midnight, and a moved notification
// never arrives before what it announces.
NotificationPlan planNotification(std::string_view kind, double delaySeconds, int hour, int minute,
                                  bool nightAllowed);

class MainNotifications {
 public:
  static constexpr int kNightStartHour = 22;
  static constexpr int kMorningHour = 8;
  // A notification moved this many whole hours or more announces the income event instead.
  static constexpr int kEventAfterHours = 8;
  static constexpr const char* kTitle = "Runefell";
  static constexpr const char* kAndroidIcon = "ic_stat_notification";

  explicit MainNotifications(Main& main) : m_(main) {}

  void sendNotification(const std::string& kind, double seconds, int id);

 private:
  Main& m_;
};

}  // namespace rf
