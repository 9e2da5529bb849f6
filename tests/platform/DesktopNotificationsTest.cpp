// The desktop's local notifications: each waits for its time on the game's clock, a cancel or a
// new one of the same id replaces it, and the service gets full paths for the sound and icon.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "TempFolder.h"
#include "platform/DesktopNotifications.h"

namespace rf {
namespace {

// What one call of the service was handed. The title is not kept.
struct Shown {
  std::string body, sound, icon;
};

struct DesktopNotificationsTest : ::testing::Test {
  std::vector<Shown> shown;
  // The function takes the place of the system's service: it records the call and returns true for
  // a notification that was shown.
  DesktopNotifications notes{"/game/assets", [this](const LocalNotification& n, const std::string& sound,
                                                    const std::string& icon) {
                               shown.push_back({n.body, sound, icon});
                               return true;
                             }};
  // The delay is in seconds, while poll() and idleMs() count in milliseconds. An empty sound means
  // a silent notification.
  LocalNotification note(int id, double delay, std::string body, std::string sound = "") {
    LocalNotification n;
    n.id = id;
    n.delaySeconds = delay;
    n.title = "Runefell";
    n.body = std::move(body);
    n.sound = std::move(sound);
    return n;
  }
};

TEST_F(DesktopNotificationsTest, ANotificationShowsOnceWhenItFallsDue) {
  // The first poll sets the time that delays count from: 1000 ms plus 60 s makes the notification
  // due at 61000, with 60000 ms left to sleep.
  notes.poll(1000);
  ASSERT_TRUE(notes.schedule(note(0, 60, "points", "assets/notification_points.mp3")));
  EXPECT_DOUBLE_EQ(notes.idleMs(), 60000);
  // One millisecond before the due time nothing may show. The poll at exactly 61000 shows it.
  notes.poll(60999);
  EXPECT_TRUE(shown.empty());
  notes.poll(61000);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].sound, "/game/assets/notification_points.mp3");
  EXPECT_EQ(shown[0].icon, "/game/assets/images/icon/app_icon.png");
  notes.poll(200000);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(notes.waiting(), 0u);
}

TEST_F(DesktopNotificationsTest, ACancelOrANewOneOfTheSameIdReplacesIt) {
  notes.schedule(note(0, 10, "first"));
  // The same id 0 again: the first text is dropped, although its own delay would have ended
  // sooner.
  notes.schedule(note(0, 20, "second"));
  notes.schedule(note(1, 5, "other"));
  notes.cancel(1);
  // One poll, later than all three delays, so whatever is absent from shown was removed and is not
  // just still waiting.
  notes.poll(30000);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].body, "second");
  EXPECT_EQ(shown[0].sound, "") << "without a sound none is asked for";
}

TEST_F(DesktopNotificationsTest, WithoutAServiceNothingIsSupported) {
  // Built without a service function. Each call then answers false, so a caller can go on without
  // notifications.
  DesktopNotifications none("/game/assets");
  EXPECT_FALSE(none.supported());
  EXPECT_FALSE(none.start());
  EXPECT_FALSE(none.schedule(note(0, 1, "x")));
}

// The desktop's own service through its client: every text reaches it as one argument, shell
// characters included.
TEST(DesktopNotificationService, TheClientGetsEachTextAsOneArgument) {
  test::TempFolder bin;
  const auto log = (bin.path() / "args.txt").string();
  const auto client = bin.write("notify-send", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > " + log + "\n");
  ::chmod(client.c_str(), 0755);
  // Both values are copied into strings, because setenv may invalidate the pointers getenv
  // returned.
  const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
  const char* oldBus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  const std::string keptBus = oldBus ? oldBus : "";
  ::setenv("PATH", (bin.str() + ":" + oldPath).c_str(), 1);
  ::setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nowhere", 1);
  auto service = desktopNotificationService();
  ::setenv("PATH", oldPath.c_str(), 1);
  // A variable that was not set is removed again, since an empty value is not the same as none.
  if (oldBus) ::setenv("DBUS_SESSION_BUS_ADDRESS", keptBus.c_str(), 1); else ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
  ASSERT_TRUE(service);
  LocalNotification n;
  n.title = "Runefell";
  n.body = "Your vikings are rested; $(touch /tmp/x) `no` \"quoted\"";
  ::setenv("PATH", (bin.str() + ":" + oldPath).c_str(), 1);
  ASSERT_TRUE(service(n, "/a/notification_points.mp3", "/a/icon.png"));
  ::setenv("PATH", oldPath.c_str(), 1);
  std::string text;
  // The client runs as a process of its own, so its file may come late: up to 200 tries of 10 ms,
  // two seconds in all. The word looked for is in the last argument, so finding it means the
  // earlier ones are written too.
  for (int i = 0; i < 200 && text.find("quoted") == std::string::npos; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(log);
    text.assign(std::istreambuf_iterator<char>(in), {});
  }
  // Collects child processes that have ended, without waiting for any that still run, so none
  // stays behind as a zombie.
  while (::waitpid(-1, nullptr, WNOHANG) > 0) {
  }
  // The bare "--" ends the options, so a title or body that starts with a dash is still taken as
  // text.
  EXPECT_EQ(text, "--app-name=Runefell\n--icon=/a/icon.png\n--hint=string:sound-file:/a/notification_points.mp3\n--\n"
                  "Runefell\n" + n.body + "\n");
}

}  // namespace
}  // namespace rf
