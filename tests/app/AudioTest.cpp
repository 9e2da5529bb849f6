// Music on one channel and effects gated by the switches and by the game being active.
#include "GameFixture.h"

#include "model/Settings.h"

namespace rf {
namespace {

// Starts tracks and effects on the running game's audio object and reads the results back from the
// fake sound service. One helper counts channels that are still playing and the other counts plays
// ever started, so a stopped track leaves the first count but stays in the second. The tests write
// the music setting before calling switchMusic, which takes no argument.
struct AudioTest : GameFixture {
  int playingCopies(const std::string& name) {
    int n = 0;
    for (const auto& c : fakes.sound.playingChannels()) n += c->name == name;
    return n;
  }
  int plays(const std::string& name) {
    int n = 0;
    for (const auto& p : fakes.sound.plays()) n += p.name == name;
    return n;
  }
};

TEST_F(AudioTest, MusicSwitchedOffAndOnAroundASuspendPlaysOneCopy) {
  startAndPlay();
  main().settings->music = true;
  auto& audio = main().audio;
  audio.playTrack("MusicAmbience1", true, 0, true);
  run(1);
  // Both switches fall inside the suspend, so switching on and waking up could each start the
  // track; one copy must remain.
  fakes.application.deactivate();
  main().settings->music = false;
  audio.switchMusic();
  main().settings->music = true;
  audio.switchMusic();
  fakes.application.activate();
  settle();
  EXPECT_EQ(playingCopies("MusicAmbience1"), 1);
  EXPECT_TRUE(audio.musicPlaying);
}

TEST_F(AudioTest, SwitchingMusicOffAndOnResumesFromTheSamePlace) {
  startAndPlay();
  main().settings->music = true;
  auto& audio = main().audio;
  audio.playTrack("MusicAmbience1", true, 0, true);
  // The 5000 ms played here must come back twice: as the stored pause position and as the start of
  // the next play.
  fakes.sound.advance(5000);
  main().settings->music = false;
  audio.switchMusic();
  EXPECT_EQ(audio.pausePosition, 5000);
  EXPECT_EQ(playingCopies("MusicAmbience1"), 0);
  main().settings->music = true;
  audio.switchMusic();
  EXPECT_EQ(fakes.sound.plays().back().startMs, 5000);
}

TEST_F(AudioTest, EffectsNeedSoundOnAndAnActiveGameExceptTheTapOnTheTitle) {
  start();
  fakes.video.finish();
  run(0.5);
  ASSERT_TRUE(main().titleScreen);
  main().settings->sound = true;
  main().isActive = false;
  main().audio.playTapSound();
  main().audio.playCardSound();
  EXPECT_EQ(plays("TapSound"), 1) << "the tap sounds on the title";
  pressPlay();
  main().settings->sound = false;
  main().audio.playTapSound();
  // The count runs over the whole test, so staying at 1 means this tap added nothing.
  EXPECT_EQ(plays("TapSound"), 1);
  main().settings->sound = true;
  main().audio.playThunderSound();
  // Summing the three names makes the check independent of which variant is picked.
  EXPECT_EQ(plays("SoundThunder1") + plays("SoundThunder2") + plays("SoundThunder3"), 0)
      << "thunder outside the title and battles is silent";
}

TEST_F(AudioTest, ASuccessSoundDucksTheMusicEvenWithSoundOff) {
  startAndPlay();
  main().settings->music = true;
  main().settings->sound = false;
  auto& audio = main().audio;
  audio.playTrack("MusicAmbience1", true, 0, true);
  run(1);
  audio.playSuccess4Sound();
  EXPECT_EQ(audio.musicTransform, MainAudio::kDuckVolume);
  run(2);
  // The volume is compared with a tolerance because it may return in floating-point steps.
  EXPECT_NEAR(audio.musicTransform, MainAudio::kMusicVolume, 1e-9);
  EXPECT_EQ(plays("SoundSuccess2"), 0);
}

TEST_F(AudioTest, AfterAnAdvertTheMusicComesBackAtFullVolume) {
  startAndPlay();
  main().settings->music = true;
  auto& audio = main().audio;
  audio.playTrack("MusicAmbience1", true, 0, true);
  run(1);
  audio.fadeVolume();
  run(1);
  EXPECT_FALSE(audio.musicPlaying);
  audio.resumeVolume();
  run(1);
  EXPECT_EQ(audio.musicTransform, 1);
  EXPECT_EQ(playingCopies("MusicAmbience1"), 1);
}

}  // namespace
}  // namespace rf
