// The desktop's rewarded-video stand-in: a request answered after a moment, the sample film over
// the stage, and a close that says whether the film was watched to the end.
#include <gtest/gtest.h>

#include "TempFolder.h"
#include "core/Clock.h"
#include "engine/Engine.h"
#include "engine/display/DisplayEvents.h"
#include "engine/services/fakes/FakeVideoPlayer.h"
#include "engine/text/FakeFontBackend.h"
#include "platform/BuildConfig.h"
#include "platform/DesktopRewardedVideo.h"

namespace rf {
namespace {

// Time is the fixture's own count in now, moved only by after(). The film and the assets folder
// are declared before the video that is built from them, so they also outlive it.
struct DesktopRewardedVideoTest : ::testing::Test {
  SimulatedClock clock;
  FakeFontBackend fonts;
  MemoryImages images;
  Engine engine{clock, fonts, images, assetsFolder() + "/clips"};
  FakeVideoPlayer film;
  test::TempFolder assets;
  DesktopRewardedVideo video{film, assets.str()};
  std::vector<RewardedVideoResult> heard;
  double now = 0;

  DesktopRewardedVideoTest() {
    images.setFallback(4, 4);
    // The film has to exist in the assets folder, or a request is answered with Unavailable.
    assets.write(DesktopRewardedVideo::kFilm, "film");
    video.onResult = [this](RewardedVideoResult r) { heard.push_back(r); };
  }
  // Moves the time on, polls once and hands back what was heard since the last call. With the film
  // polled first, its end or breakdown is known to the video in the same step.
  std::vector<RewardedVideoResult> after(double ms) {
    now += ms;
    film.poll(now);  // as the desktop's services poll: the film first
    video.poll(now);
    auto out = heard;
    heard.clear();
    return out;
  }
  // Looked up by name on the stage each time, so a null pointer means that no showing is open.
  DisplayObject* overlay() { return engine.stage().getChildByName("advertPlayer"); }
  // Brings the video to the point where show() succeeds. One millisecond before the load time
  // there is no answer, and at the full time exactly one. It returns void because the ASSERT
  // macros need that.
  void loadOne() {
    ASSERT_TRUE(video.start("", ""));
    video.request();
    video.request();  // asked twice while loading: one answer
    ASSERT_TRUE(after(DesktopRewardedVideo::kLoadMs - 1).empty());
    ASSERT_EQ(after(1), std::vector{RewardedVideoResult::Available});
  }
};

using R = RewardedVideoResult;

TEST_F(DesktopRewardedVideoTest, AFilmWatchedToTheEndThenClosedIsFinished) {
  loadOne();
  ASSERT_TRUE(video.show());
  ASSERT_NE(overlay(), nullptr);
  EXPECT_EQ(film.status(), VideoStatus::Playing);
  EXPECT_EQ(after(10), std::vector{R::Started});
  EXPECT_FALSE(video.show()) << "one showing at a time, and each loaded video is shown once";
  film.finish();
  EXPECT_TRUE(after(10).empty());
  EXPECT_NE(overlay(), nullptr) << "the end of the film waits for the close";
  // The close button ends the showing. As the film had finished before the press, the result is
  // Finished and not ClosedEarly.
  overlay()->asContainer()->child("closeBtn").dispatch(events::MouseDown);
  EXPECT_EQ(overlay(), nullptr);
  EXPECT_EQ(film.status(), VideoStatus::Idle);
  EXPECT_EQ(after(10), std::vector{R::Finished});
}

TEST_F(DesktopRewardedVideoTest, EveryOtherEndIsAnEarlyClose) {
  loadOne();
  ASSERT_TRUE(video.show());
  // Closed before any poll: the start is still reported, and ahead of the close, so a listener
  // gets the pair in order.
  video.close();
  EXPECT_EQ(after(10), (std::vector{R::Started, R::ClosedEarly}));
  // The earlier showing used up its video, so another has to be requested and loaded for the full
  // time.
  video.request();
  after(DesktopRewardedVideo::kLoadMs);
  ASSERT_TRUE(video.show());
  EXPECT_EQ(after(10), std::vector{R::Started});
  // No button is pressed here. The poll that finds the film broken takes the overlay down and
  // reports the close.
  film.breakDown();
  EXPECT_EQ(after(10), std::vector{R::ClosedEarly});
  EXPECT_EQ(overlay(), nullptr) << "a broken film closes the showing";
}

TEST_F(DesktopRewardedVideoTest, WithoutTheFilmNothingIsAvailable) {
  // A missing film does not stop start(); it comes out only in the answer to a request. A player
  // without support, below, makes start() itself refuse.
  std::filesystem::remove(assets.path() / DesktopRewardedVideo::kFilm);
  ASSERT_TRUE(video.start("", ""));
  video.request();
  EXPECT_EQ(after(DesktopRewardedVideo::kLoadMs), std::vector{R::Unavailable});
  EXPECT_FALSE(video.show());
  film.isSupported = false;
  DesktopRewardedVideo none(film, assets.str());
  EXPECT_FALSE(none.start("", ""));
}

}  // namespace
}  // namespace rf
