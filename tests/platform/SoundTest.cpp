/*
 * Short generated WAV files are played through SdlSoundSystem in real time, and the fake sound
 * system is driven by hand. The fixture writes the files, a test starts a channel and sets its
 * completion callback, and pollFor then keeps polling until the flag is set or time runs out.
 * Elapsed times are checked against lower bounds a little under the true length, so a missing
 * repeat shows while small timing differences pass.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstring>
#include <thread>

#include "TempFolder.h"
#include "engine/services/fakes/FakeSoundSystem.h"
#include "platform/SdlSoundSystem.h"

namespace rf {
namespace {

// A 16-bit stereo WAV of a quiet tone.
std::string wav(double ms) {
  const int rate = 44100;
  int frames = static_cast<int>(rate * ms / 1000);
  // Four bytes a frame, two channels of 16 bits: 150 ms is 6615 frames or 26460 bytes.
  std::string data(static_cast<std::size_t>(frames) * 4, '\0');
  for (int i = 0; i < frames; ++i) {
    auto v = static_cast<std::int16_t>(3000 * std::sin(i * 0.05));
    std::memcpy(&data[i * 4], &v, 2);
    std::memcpy(&data[i * 4 + 2], &v, 2);
  }
  // These copy the number's bytes as they lie in memory, which gives the low-byte-first fields of
  // a WAV on a little-endian machine.
  auto u32 = [](std::uint32_t x) { return std::string(reinterpret_cast<char*>(&x), 4); };
  auto u16 = [](std::uint16_t x) { return std::string(reinterpret_cast<char*>(&x), 2); };
  // The RIFF size leaves out its own first 8 bytes, so it is the 44 byte header less 8, plus the
  // data. The space in "fmt " belongs to the four-letter tag.
  return "RIFF" + u32(36 + static_cast<std::uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(2) +
         u32(rate) + u32(rate * 4) + u16(4) + u16(16) + "data" +
         u32(static_cast<std::uint32_t>(data.size())) + data;
}

// `until` is a reference to the flag the callback sets, so each pass sees its present value.
// Returns false when the time runs out, which lets a test also prove that nothing completed.
bool pollFor(SdlSoundSystem& sound, double ms, const bool& until) {
  auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
  while (!until && std::chrono::steady_clock::now() < end) {
    sound.poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return until;
}

class SdlSound : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.write("sounds/TapSound.wav", wav(150));
    dir.write("sounds/notification_points.wav", wav(50));
    dir.write("music/MusicTheme.wav", wav(300));
  }
  // Outlives the sound system, which is a local of the test body, so the files are still there
  // while it plays.
  test::TempFolder dir;
};

TEST_F(SdlSound, EffectsPlayTheirRepeatsAndComplete) {
  SdlSoundSystem sound(dir.str());
  ASSERT_TRUE(sound.open());
  EXPECT_TRUE(sound.has("TapSound"));
  EXPECT_TRUE(sound.has("notification_points.wav"));
  EXPECT_FALSE(sound.has("Missing"));
  EXPECT_EQ(sound.play("Missing", 0, 1, 1), nullptr);
  EXPECT_NEAR(sound.lengthMs("TapSound"), 150, 1);
  EXPECT_NEAR(sound.lengthMs("MusicTheme"), 300, 5);

  auto start = std::chrono::steady_clock::now();
  auto channel = sound.play("TapSound", 0, 2, 1.75);
  ASSERT_NE(channel, nullptr);
  EXPECT_DOUBLE_EQ(channel->volume(), 1.75);
  bool done = false;
  channel->onComplete = [&] { done = true; };
  std::this_thread::sleep_for(std::chrono::milliseconds(60));
  EXPECT_GT(channel->positionMs(), 20);
  EXPECT_TRUE(channel->playing());
  ASSERT_TRUE(pollFor(sound, 3000, done));
  double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  // Two plays last 300 ms; one alone would end near 150 and fail.
  EXPECT_GE(took, 280) << "two plays of 150 ms";
  EXPECT_FALSE(channel->playing());
}

TEST_F(SdlSound, AStoppedChannelNeverCompletes) {
  SdlSoundSystem sound(dir.str());
  for (const char* name : {"TapSound", "MusicTheme"}) {
    auto channel = sound.play(name, 0, 1, 1);
    ASSERT_NE(channel, nullptr) << name;
    bool done = false;
    channel->onComplete = [&] { done = true; };
    channel->stop();
    EXPECT_FALSE(channel->playing());
    // Waits the full 500 ms, longer than either sound, so a completion that was still due would
    // show.
    EXPECT_FALSE(pollFor(sound, 500, done)) << name;
  }
}

TEST_F(SdlSound, MusicStartsPartWayAndRepeatsFromItsStart) {
  SdlSoundSystem sound(dir.str());
  auto start = std::chrono::steady_clock::now();
  // Starting at 200 of 300 ms leaves 100 for the first play. If the repeat also began at 200, the
  // whole would last only 200 ms and miss the bound of 360.
  auto channel = sound.play("MusicTheme", 200, 2, 0.75);
  ASSERT_NE(channel, nullptr);
  bool done = false;
  channel->onComplete = [&] { done = true; };
  ASSERT_TRUE(pollFor(sound, 3000, done));
  double took = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(took, 360) << "100 ms of the first play and all 300 of the second";
  EXPECT_LT(took, 1500);
}

TEST_F(SdlSound, ANewTrackEndsTheOldWithoutCompletingIt) {
  SdlSoundSystem sound(dir.str());
  // With a billion repeats the first track cannot run out during the test, so only the second play
  // can end it.
  auto first = sound.play("MusicTheme", 0, 1000000000, 1);
  bool firstDone = false;
  first->onComplete = [&] { firstDone = true; };
  auto second = sound.play("MusicTheme", 0, 1, 1);
  bool secondDone = false;
  second->onComplete = [&] { secondDone = true; };
  EXPECT_FALSE(first->playing());
  ASSERT_TRUE(pollFor(sound, 3000, secondDone));
  EXPECT_FALSE(firstDone);
}

TEST(FakeSound, ChannelsMoveOnlyWhenAdvanced) {
  FakeSoundSystem sound;
  sound.addSound("MusicAmbience1", 1000);
  auto c = sound.play("MusicAmbience1", 600, 2, 0.5);
  int done = 0;
  c->onComplete = [&] { ++done; };
  // 600 + 500 = 1100, which is 100 ms into the second play of a 1000 ms sound. The 900 added later
  // bring it exactly to the end of that play.
  sound.advance(500);
  EXPECT_DOUBLE_EQ(c->positionMs(), 100);  // into the second play
  sound.poll();
  EXPECT_EQ(done, 0);
  sound.advance(900);
  sound.poll();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(sound.play("Nothing", 0, 1, 1), nullptr);
  // The refused "Nothing" leaves no entry in the list of plays.
  ASSERT_EQ(sound.plays().size(), 1u);
  EXPECT_EQ(sound.plays()[0].startMs, 600);
}

}  // namespace
}  // namespace rf
