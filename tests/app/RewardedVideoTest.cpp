// Rewarded videos and vibration as the player meets them: the refill box's watch-video button,
// the reward of a video watched to the end, an early close, and the service's failures.
#include "GameFixture.h"

#include "engine/text/TextField.h"
#include "model/Cards/UnitCard.h"
#include "model/Settings.h"
#include "model/TimeManager.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/RefillScreen.h"

namespace rf {
namespace {

// Plays rewarded videos against a fake service whose answers the test sends itself with emit().
// The order matters: a request goes out, Available answers it, a play call shows the video, and
// Finished or ClosedEarly settles the reward. The tests follow that path for points and for cures,
// then its limits: the daily count, a request in flight and the failures that end in a dialog. The
// last test leaves videos and checks which vibration events reach the device.
struct RewardedVideoTest : GameFixture {
  FakeRewardedVideo& video() { return fakes.rewardedVideo; }
  // Play started and the service's first video is loaded.
  void playWithVideoLoaded() {
    startAndPlay();
    // Runs the clock up to the first request, so that the Available sent below answers a request
    // that is really out.
    run(MainAds::kFirstRequestS);
    ASSERT_EQ(video().requests, 1);
    video().emit(RewardedVideoResult::Available);
  }
  // With no dialog on screen it returns a fixed text instead of following a null pointer, so a
  // missing message shows up as a failed comparison.
  std::string dialogText() {
    auto* d = main().getChildByName("dialog");
    return d ? d->asContainer()->child<TextField>("feedbackText").text() : "";
  }
};

TEST_F(RewardedVideoTest, AVideoWatchedToTheEndFromTheRefillBoxGivesFivePoints) {
  playWithVideoLoaded();
  // Starts just under 100 so that the five points cross it: 98 + 5 = 103.
  player().ap = 98;
  main().popups.showRefillScreenAp();
  auto& tap = main().refillScreen->child<DisplayObjectContainer>("tapBtn");
  // The spinner and tint are hidden because the video was loaded before the box opened.
  EXPECT_FALSE(tap.child("spinner").visible());
  EXPECT_FALSE(tap.child("tint").visible());
  main().progression.playVideoForPoints();
  EXPECT_EQ(video().shows, 1);
  EXPECT_TRUE(shown("loadingArea"));
  video().emit(RewardedVideoResult::Started);
  video().emit(RewardedVideoResult::Finished);
  EXPECT_EQ(player().ap, 103) << "a grant may pass 100";
  EXPECT_FALSE(main().refillScreen) << "the refill box closes";
  EXPECT_FALSE(shown("loadingArea"));
  EXPECT_FALSE(main().apTimer->running()) << "regeneration rests above 100";
  // The extra tenth carries the clock past the delay, so the check does not hang on landing
  // exactly on it.
  run(MainAds::kNextRequestS + 0.1);
  EXPECT_EQ(video().requests, 2) << "the next video is asked for";
  restart();
  EXPECT_EQ(player().ap, 103) << "the grant was saved";
}

TEST_F(RewardedVideoTest, AVideoClosedEarlyGivesNothing) {
  playWithVideoLoaded();
  player().ap = 40;
  main().ads.playAdIP();
  video().emit(RewardedVideoResult::ClosedEarly);
  EXPECT_EQ(player().ap, 40);
  EXPECT_FALSE(shown("loadingArea"));
  run(MainAds::kNextRequestS + 0.1);
  // An early close also leads to a new request, although it pays nothing.
  EXPECT_EQ(video().requests, 2);
}

TEST_F(RewardedVideoTest, ACureVideoCuresTheBoxVikingOnlyWhenWatchedToTheEnd) {
  playWithVideoLoaded();
  auto weak = std::make_shared<UnitCard>();
  weak->deadCount = 3;
  weak->deadTime = 1000;
  main().purchases.boxViking = weak;
  main().ads.cureCardAdvert();
  video().emit(RewardedVideoResult::ClosedEarly);
  EXPECT_EQ(weak->deadCount, 3u);
  // The first play ended with ClosedEarly, so another video has to be reported as loaded before
  // the second attempt.
  video().emit(RewardedVideoResult::Available);
  main().ads.cureCardAdvert();
  video().emit(RewardedVideoResult::Finished);
  EXPECT_EQ(weak->deadCount, 0u);
}

TEST_F(RewardedVideoTest, ADayAllowsAHundredPointVideosAndAnyNumberOfCures) {
  playWithVideoLoaded();
  // The stored day has to be today, as a count from another day would start again and the 99 would
  // not matter.
  store().set("videoViewDay", TimeManager::getDayOfYear());
  store().set("videoViewCount", 99);
  main().ads.playAdIP();
  // The count of 99 still allows one play; finishing it makes 100, and the next point video is
  // refused.
  EXPECT_EQ(video().shows, 1);
  video().emit(RewardedVideoResult::Finished);
  video().emit(RewardedVideoResult::Available);
  main().ads.playAdIP();
  EXPECT_EQ(video().shows, 1) << "the hundredth was the last of the day";
  EXPECT_EQ(dialogText(), LangTool::lookup("#ad_message2"));
  main().ads.cureCardAdvert();
  // The cure is shown although the point videos are used up, so the daily limit does not hold for
  // it.
  EXPECT_EQ(video().shows, 2);
  video().emit(RewardedVideoResult::ClosedEarly);
  video().emit(RewardedVideoResult::Available);
  // The jump is given in milliseconds, 86,400,000 for one day. It moves the wall clock, from which
  // the day of the year changes.
  fakes.clock.jumpWall(24LL * 3600 * 1000);
  main().ads.playAdIP();
  EXPECT_EQ(video().shows, 3) << "a new day starts the count again";
}

TEST_F(RewardedVideoTest, QuickRequestsWhileOneIsInFlightAskOnce) {
  startAndPlay();
  run(MainAds::kFirstRequestS);
  main().ads.requestFyber();
  main().popups.showRefillScreenAp();  // checks the buttons and would ask again
  // The reference is kept across the later events on purpose: the last check looks at the same
  // open button, not at one built after the video loaded.
  auto& tap = main().refillScreen->child<DisplayObjectContainer>("tapBtn");
  EXPECT_TRUE(tap.child("spinner").visible());
  EXPECT_TRUE(tap.child("tint").visible());
  EXPECT_EQ(video().requests, 1);
  // Unavailable counts as an answer just as Available does, and so frees the next request.
  video().emit(RewardedVideoResult::Unavailable);
  main().ads.requestFyber();
  EXPECT_EQ(video().requests, 2) << "an answer ends the request in flight";
  video().emit(RewardedVideoResult::Available);
  EXPECT_FALSE(tap.child("spinner").visible()) << "a loaded video readies the open button";
}

TEST_F(RewardedVideoTest, EachFailureSaysWhyAndRestoresTheBoard) {
  // The three flags fail at successive steps: no service at all, a service without a loaded video,
  // and a loaded video that will not show. Each has its own message.
  const struct {
    const char* name;
    bool supported, loaded, showOk;
    const char* message;
  } cases[] = {{"no service", false, false, true, "#ad_message4"},
               {"nothing loaded", true, false, true, "#ad_message1"},
               {"cannot show", true, true, false, "#ad_message3"}};
  for (const auto& c : cases) {
    // The fake is set up before the start or restart, so the game meets these values from its
    // first request on.
    video().isSupported = c.supported;
    video().showOk = c.showOk;
    video().requests = 0;
    // The first pass has no game yet and starts one; later passes restart the one that is there.
    if (game) restart(); else startAndPlay();
    run(MainAds::kFirstRequestS);
    if (c.loaded) video().emit(RewardedVideoResult::Available);
    main().ads.playAdIP();
    // dialogText() finds the dialog by name, so the loop removes its dialogs at the end of a pass.
    // One left behind could answer for the next row.
    EXPECT_EQ(dialogText(), LangTool::lookup(c.message)) << c.name;
    EXPECT_FALSE(shown("loadingArea")) << c.name;
    while (auto* d = main().getChildByName("dialog")) main().removeChild(d);
  }
}

TEST_F(RewardedVideoTest, VibrationFollowsTheSwitchAndOnIosOnlyTheMine) {
  startAndPlay();
  // A reference to the fake's own record, so it shows vibrations added after this line.
  auto& buzz = fakes.vibration.vibrations;
  main().settings->vibrate = false;
  main().dispatch("VIBRATE_SHORT");
  main().dispatch("VIBRATE_LONG");
  EXPECT_TRUE(buzz.empty());
  main().settings->vibrate = true;
  main().dispatch("VIBRATE_LONG");
  main().dispatch("VIBRATE_SHORT");
  // The order of the record is the order of dispatch: 150 for the long one, then 50 for the short
  // one.
  EXPECT_EQ(buzz, (std::vector<double>{150, 50}));
  main().isAndroid = false;
  buzz.clear();
  main().dispatch("VIBRATE_SHORT");
  EXPECT_TRUE(buzz.empty()) << "on iOS only the mining game vibrates";
}

}  // namespace
}  // namespace rf
