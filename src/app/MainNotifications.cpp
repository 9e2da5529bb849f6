/*
 * Turns a kind and a delay into one scheduled local notification. sendNotification reads the local
 * time and the night setting, lets planNotification settle the final kind and delay, then fills in
 * texts, icon and sound or vibration from the kind's row in kKinds. planNotification works from
 * its arguments alone, so it can be tried with any hour.
 */
#include "app/MainNotifications.h"

#include <cmath>

#include "app/Main.h"
#include "engine/services/Notifications.h"
#include "model/ModelServices.h"
#include "model/Settings.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

constexpr double kHourS = 3600;
constexpr double kMinuteS = 60;
constexpr int kDayHours = 24;

struct NotificationKind {
  std::string_view kind;
  std::string_view body;
  std::string_view shortText;
  std::string_view sound;
};
// "EVENT" must keep its row: planNotification can switch to it, and sendNotification uses the row
// it finds without a null test.
constexpr NotificationKind kKinds[] = {
    {"AP", "#fb_ip", "#invasion_points", "notification_points.mp3"},
    {"TRAINING", "#fb_training", "#training", "notification_training.mp3"},
    {"EVENT", "#fb_event", "#income", "notification_event.mp3"},
    {"SCOUTING", "#fb_scouting", "#scouting", "notification_scouting.mp3"},
};

const NotificationKind* kindOf(std::string_view kind) {
  for (const auto& k : kKinds) {
    if (k.kind == kind) return &k;
  }
  return nullptr;
}

bool nightHour(int hour) {
  // The night spans midnight, so either condition suffices: 23 passes the first, 3 the second.
  return hour >= MainNotifications::kNightStartHour || hour < MainNotifications::kMorningHour;
}

}  // namespace

NotificationPlan planNotification(std::string_view kind, double delaySeconds, int hour, int minute,
                                  bool nightAllowed) {
  NotificationPlan plan{std::string(kind), delaySeconds, false};
  const int arrival = (hour + static_cast<int>(std::floor(delaySeconds / kHourS))) % kDayHours;
  plan.night = nightHour(arrival);
  if (!plan.night || nightAllowed) return plan;
  // Whole hours to the next 08:00, counted from the start of the current hour. Asked at 23:30 this
  // is 24 - 23 + 8 = 9, and taking off the 30 minutes gives 30600 s, which is 8.5 hours.
  int hours = hour >= MainNotifications::kMorningHour ? kDayHours - hour + MainNotifications::kMorningHour
                                                       : MainNotifications::kMorningHour - hour;
  double moved = hours * kHourS - minute * kMinuteS;
  if (moved < delaySeconds) {
    // The next morning came before the thing itself: it arrives as it is when that is day time,
    // else on the morning after its arrival.
    const double arrivalOfDay = std::fmod(hour * kHourS + minute * kMinuteS + delaySeconds, kDayHours * kHourS);
    // Asked at 10:50 with a delay of 21 h 20 min, the whole-hour count says 7, yet the true
    // arrival is 08:10, so the plan stays as requested.
    if (!nightHour(static_cast<int>(arrivalOfDay / kHourS))) {
      plan.night = false;
      return plan;
    }
    // Asked at 10:00 with a delay of 40 h, the next morning is 22 h away and 18 h short. That
    // rounds up to one day, so the notification moves to 46 h, again 08:00.
    const int days = static_cast<int>(std::ceil((delaySeconds - moved) / (kDayHours * kHourS)));
    hours += days * kDayHours;
    moved += days * kDayHours * kHourS;
  }
  if (hours >= MainNotifications::kEventAfterHours) plan.kind = "EVENT";
  plan.delaySeconds = moved;
  return plan;
}

void MainNotifications::sendNotification(const std::string& kind, double seconds, int id) {
  auto* service = m_.services.notifications;
  // An unknown kind stops here, as does a missing or unsupported service.
  if (!service || !service->supported() || !kindOf(kind)) return;
  const auto now = ModelServices::clock().local();
  const bool nightAllowed = m_.settings->notifyNight;
  const auto plan = planNotification(kind, seconds, now.hour, now.minute, nightAllowed);
  const auto& k = *kindOf(plan.kind);
  LocalNotification n;
  n.id = id;
  n.delaySeconds = plan.delaySeconds;
  if (m_.isAndroid) n.icon = kAndroidIcon;
  n.title = kTitle;
  n.body = LangTool::translateQuick(k.body);
  n.shortText = std::string(kTitle) + " - " + LangTool::translateQuick(k.shortText, true);
  const bool quietNight = plan.night && !nightAllowed;
  if (m_.settings->sound && !quietNight) {
    n.sound = "assets/" + std::string(k.sound);
  } else {
    // With sound switched off, a daytime notification vibrates instead and a night one does
    // neither.
    n.vibrate = !plan.night;
  }
  // A service that fails leaves the player without the reminder, nothing more.
  service->schedule(n);
}

}  // namespace rf
