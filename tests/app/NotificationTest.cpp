// The local notification: the night rule, the kind it takes when moved far, and its texts and
// sound as they reach the service.
#include "GameFixture.h"

#include "app/MainNotifications.h"
#include "model/Settings.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

// Delays are in seconds throughout; these keep the tables readable.
constexpr double kH = 3600, kM = 60;

// planNotification takes the local hour and minute as arguments, so the rule is tested without a
// game or a clock.
TEST(NotificationPlan, TheNightRuleMovesToEightWithoutComingEarly) {
  const struct {
    const char* name;
    int hour, minute;
    const char* kind;
    double delay;
    bool nightAllowed;
    const char* kindAfter;
    double delayAfter;
    bool night;
  } cases[] = {
      {"21:30 + 50 min: whole hours only, a day one", 21, 30, "AP", 50 * kM, false, "AP", 50 * kM, false},
      {"23:10 + 30 min: to 08:00, 9 hours away", 23, 10, "AP", 30 * kM, false, "EVENT", 8 * kH + 50 * kM, true},
      {"02:40 + 2 h: to 08:00, 6 hours away", 2, 40, "TRAINING", 2 * kH, false, "TRAINING", 5 * kH + 20 * kM, true},
      {"08:15 + 15 h: 23:00, to the next 08:00", 8, 15, "TRAINING", 15 * kH, false, "EVENT", 23 * kH + 45 * kM, true},
      {"night allowed keeps it", 23, 10, "AP", 30 * kM, true, "AP", 30 * kM, true},
      // The arrival hour wraps at midnight however far away it is.
      {"20:00 + 40 h: 12:00 two days on", 20, 0, "SCOUTING", 40 * kH, false, "SCOUTING", 40 * kH, false},
      {"10:00 + 14 h: 00:00, the morning after", 10, 0, "AP", 14 * kH, false, "EVENT", 22 * kH, true},
      // Never before what it announces: a morning passed on the way is not the one to wait for.
      {"01:00 + 25 h: 02:00 next night, to 08:00 after it", 1, 0, "TRAINING", 25 * kH, false, "EVENT", 31 * kH, true},
      {"07:50 + 20 min: due at 08:10, as it is", 7, 50, "AP", 20 * kM, false, "AP", 20 * kM, false},
  };
  for (const auto& c : cases) {
    // Only the whole hours of the delay are added to the hour: 21:30 + 50 min counts as 21, though
    // it arrives at 22:20. A moved notification may change its kind: at 5 h 20 min it stays
    // TRAINING, at 8 h 50 min AP has become EVENT.
    const auto plan = planNotification(c.kind, c.delay, c.hour, c.minute, c.nightAllowed);
    EXPECT_EQ(plan.kind, c.kindAfter) << c.name;
    EXPECT_EQ(plan.delaySeconds, c.delayAfter) << c.name;
    // The night flag tells the hour of arrival, not that the delay was changed: with night
    // allowed, 23:10 + 30 min keeps its delay and still has the flag set.
    EXPECT_EQ(plan.night, c.night) << c.name;
    EXPECT_GE(plan.delaySeconds, c.delay) << c.name;
  }
}

struct NotificationTest : GameFixture {
  // The clock moved to the given local time of day.
  void at(int hour, int minute) {
    const auto now = fakes.clock.local();
    // The jump stays within the current day and may go backwards. Taking off the seconds lands on
    // the full minute: from 10:00:20 to 23:10 it is 46800 + 600 - 20 = 47380 s.
    fakes.clock.jumpWall(((hour - now.hour) * 3600LL + (minute - now.minute) * 60LL - now.second) * 1000);
  }
  // The reference points into the list of scheduled notifications, which the next call clears, so
  // a result must be read before sending again. When nothing was scheduled, at(0) throws and the
  // test fails.
  const LocalNotification& send(const char* kind, double delay) {
    fakes.notifications.scheduled.clear();
    main().notifications.sendNotification(kind, delay, 0);
    return fakes.notifications.scheduled.at(0);
  }
};

TEST_F(NotificationTest, SoundAndVibrationFollowTheSwitchesAndTheNight) {
  startAndPlay();
  auto& s = *main().settings;
  const struct {
    const char* name;
    int hour;
    bool sound, nightAllowed;
    std::string file;
    bool vibrate;
  } cases[] = {{"a day one with sound", 12, true, false, "assets/notification_points.mp3", false},
               {"a day one without sound vibrates", 12, false, false, "", true},
               {"a moved night one is silent and still", 23, true, false, "", false},
               {"an allowed night one rings", 23, true, true, "assets/notification_points.mp3", false},
               {"an allowed night one without sound is still", 23, false, true, "", false}};
  for (const auto& c : cases) {
    at(c.hour, 10);
    s.sound = c.sound;
    s.notifyNight = c.nightAllowed;
    // At ten past the hour, 30 minutes more stay in the same hour, so the hour in the table
    // decides between day and night. Vibration replaces a missing sound by day only.
    const auto& n = send("AP", 30 * kM);
    EXPECT_EQ(n.sound, c.file) << c.name;
    EXPECT_EQ(n.vibrate, c.vibrate) << c.name;
    EXPECT_EQ(n.title, "Runefell") << c.name;
    EXPECT_EQ(n.icon, "ic_stat_notification") << c.name;
  }
}

TEST_F(NotificationTest, TheTextsAreThoseOfTheKindItEndsAs) {
  startAndPlay();
  main().settings->notifyNight = false;
  at(23, 10);
  // The AP notification is moved to the morning and becomes EVENT, so its body must be the event
  // text and not the one for points.
  const auto& n = send("AP", 30 * kM);
  EXPECT_EQ(n.body, LangTool::lookup("#fb_event"));
  EXPECT_EQ(n.shortText, "Runefell - " + LangTool::translateQuick("#income", true));
  at(12, 0);
  EXPECT_EQ(send("TRAINING", kH).body, LangTool::lookup("#fb_training"));
  // Emptied by hand, and the service called directly, because send() would throw for a kind that
  // schedules nothing.
  fakes.notifications.scheduled.clear();
  main().notifications.sendNotification("UNKNOWN", kH, 0);
  EXPECT_TRUE(fakes.notifications.scheduled.empty());
}

}  // namespace
}  // namespace rf
