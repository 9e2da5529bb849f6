/*
 * Feeds window events and frame times to a Lifecycle and checks the steps it returns. Each event
 * gives a list of steps, which names() turns into one line of text so that a case can state the
 * whole result, order included. The object keeps its state between calls, so earlier events decide
 * what a later one returns. Times are in milliseconds, and a gap between frames counts only when
 * it is longer than 60000.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Lifecycle.h"

namespace rf {
namespace {

// The enum's value is the index into kNames, so the table must keep the order of the enum. An
// empty list gives an empty string, which the cases use for "nothing happens".
std::string names(const Lifecycle::Steps& steps) {
  static const char* kNames[] = {"deactivate", "skip", "activate", "quit"};
  std::string out;
  for (auto s : steps) out += std::string(out.empty() ? "" : " ") + kNames[static_cast<int>(s)];
  return out;
}

TEST(Lifecycle, WindowEventsGiveActivationAndDeactivation) {
  using Do = std::function<Lifecycle::Steps(Lifecycle&)>;
  // The steps returned by `before` are dropped, as those events only set the scene. Only the
  // result of `event` is compared.
  struct Case {
    const char* what;
    std::vector<Do> before;
    Do event;
    const char* expect;
  } cases[] = {
      {"first showing activates", {}, [](Lifecycle& l) { return l.start(0); }, "activate"},
      {"minimising deactivates", {}, [](Lifecycle& l) { return l.minimised(); }, "deactivate"},
      {"minimising twice is once",
       {[](Lifecycle& l) { return l.minimised(); }},
       [](Lifecycle& l) { return l.minimised(); },
       ""},
      {"restoring activates",
       {[](Lifecycle& l) { return l.minimised(); }},
       [](Lifecycle& l) { return l.restored(); },
       "activate"},
      {"restoring an active window does nothing", {}, [](Lifecycle& l) { return l.restored(); }, ""},
      {"focus loss is neither", {}, [](Lifecycle& l) { return l.focusLost(); }, ""},
      {"closing deactivates, then quits",
       {},
       [](Lifecycle& l) { return l.closeRequested(); },
       "deactivate quit"},
      {"closing while minimised only quits",
       {[](Lifecycle& l) { return l.minimised(); }},
       [](Lifecycle& l) { return l.closeRequested(); },
       "quit"},
      {"closing twice quits once",
       {[](Lifecycle& l) { return l.closeRequested(); }},
       [](Lifecycle& l) { return l.closeRequested(); },
       ""},
      {"no activation after closing",
       {[](Lifecycle& l) { return l.closeRequested(); }},
       [](Lifecycle& l) { return l.restored(); },
       ""},
      {"a minute between frames is no gap", {}, [](Lifecycle& l) { return l.frame(60000); }, ""},
      {"a longer gap deactivates at the old time and activates at the new",
       {},
       [](Lifecycle& l) { return l.frame(60001); },
       "deactivate skip activate"},
      {"a gap while minimised only skips",
       {[](Lifecycle& l) { return l.minimised(); }},
       [](Lifecycle& l) { return l.frame(3600000); },
       "skip"},
  };
  for (const auto& c : cases) {
    Lifecycle l;
    // All cases but the first begin with a window already shown at time 0. The first is picked out
    // by its text, so a change of wording must be made in both places.
    if (std::string(c.what) != "first showing activates") l.start(0);
    for (const auto& b : c.before) b(l);
    EXPECT_EQ(names(c.event(l)), c.expect) << c.what;
  }
}

TEST(Lifecycle, GapsAreMeasuredFromTheLastFrame) {
  Lifecycle l;
  l.start(0);
  // Five minutes pass in steps of one second. The total is far over the limit but no single gap
  // is, so no step may come out.
  for (double t = 1000; t <= 300000; t += 1000) ASSERT_EQ(names(l.frame(t)), "") << t;
  // The gap is 61000 ms from the last frame.
  EXPECT_EQ(names(l.frame(300000 + 61000)), "deactivate skip activate");
  EXPECT_TRUE(l.active());
}

TEST(Lifecycle, ExitIsDeclinedInTheBackground) {
  Lifecycle l;
  l.start(0);
  EXPECT_TRUE(l.exitAllowed());
  l.minimised();
  // A frame four minutes on does not bring the permission back. Only restoring the window does.
  l.frame(240000);
  EXPECT_FALSE(l.exitAllowed());
  l.restored();
  EXPECT_TRUE(l.exitAllowed());
}

}  // namespace
}  // namespace rf
