/*
 * Tiny films are encoded with the FFmpeg libraries into a temporary folder and played back through
 * FfmpegVideoPlayer. Game time is only the number passed to poll, while the player works in real
 * time, so the tests sleep briefly between polls. playOut drives that loop and gathers statuses
 * and, on request, one colour per new frame. A recording sink stands in for the sound device, and
 * the fake player is checked last.
 */
#include <gtest/gtest.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include <chrono>
#include <cmath>
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "engine/services/fakes/FakeVideoPlayer.h"
#include "platform/FfmpegVideoPlayer.h"

namespace rf {
namespace {

// Writes a film of `frames` frames at 10 a second, 64 x 48: the first half red, the rest blue.
// With `sound`, a QuickTime film with a 440 Hz tone at 8 kHz mono beside the pictures.
bool writeClip(const std::string& file, int frames, bool sound = false) {
  AVFormatContext* fmt = nullptr;
  if (avformat_alloc_output_context2(&fmt, nullptr, sound ? "mov" : "mp4", file.c_str()) < 0) return false;
  const AVCodec* codec = avcodec_find_encoder(AV_CODEC_ID_MPEG4);
  AVStream* st = avformat_new_stream(fmt, nullptr);
  AVCodecContext* c = avcodec_alloc_context3(codec);
  c->width = 64;
  c->height = 48;
  c->pix_fmt = AV_PIX_FMT_YUV420P;
  c->time_base = {1, 10};
  c->framerate = {10, 1};
  // A key frame every five frames, so in a ten-frame film the change to blue at frame 5 falls on
  // one.
  c->gop_size = 5;
  c->bit_rate = 400000;
  // MP4 and QuickTime keep the codec's set-up data once in the file header. The flag has to be set
  // before the encoder is opened.
  if (fmt->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
  bool ok = avcodec_open2(c, codec, nullptr) == 0;
  // Copied after opening, because opening the encoder is what fills in its set-up data.
  ok = ok && avcodec_parameters_from_context(st->codecpar, c) >= 0;
  st->time_base = c->time_base;
  AVStream* tone = nullptr;
  AVCodecContext* a = nullptr;
  if (sound) {
    const AVCodec* pcm = avcodec_find_encoder(AV_CODEC_ID_PCM_S16LE);
    tone = avformat_new_stream(fmt, nullptr);
    a = avcodec_alloc_context3(pcm);
    a->sample_fmt = AV_SAMPLE_FMT_S16;
    a->sample_rate = 8000;
    av_channel_layout_default(&a->ch_layout, 1);
    a->time_base = {1, 8000};
    ok = ok && avcodec_open2(a, pcm, nullptr) == 0 && avcodec_parameters_from_context(tone->codecpar, a) >= 0;
    tone->time_base = a->time_base;
  }
  // Both streams must exist before the header is written. After a failure `ok` skips the remaining
  // steps, but the frees at the end still run.
  ok = ok && avio_open(&fmt->pb, file.c_str(), AVIO_FLAG_WRITE) >= 0 &&
       avformat_write_header(fmt, nullptr) >= 0;
  AVFrame* f = av_frame_alloc();
  f->format = c->pix_fmt;
  f->width = c->width;
  f->height = c->height;
  av_frame_get_buffer(f, 0);
  AVPacket* pkt = av_packet_alloc();
  // One frame in may give no packet or several, so this drains the encoder until it wants more
  // input. Writing the header may change the stream's time base, hence the rescaling from tenths
  // of a second. The muxer takes over the packet's data and leaves `pkt` blank for reuse.
  auto writeOut = [&] {
    while (avcodec_receive_packet(c, pkt) == 0) {
      av_packet_rescale_ts(pkt, c->time_base, st->time_base);
      pkt->stream_index = st->index;
      av_interleaved_write_frame(fmt, pkt);
    }
  };
  AVFrame* samples = av_frame_alloc();
  AVPacket* apkt = av_packet_alloc();
  for (int i = 0; ok && i < frames; ++i) {
    if (sound) {
      // 800 samples: a tenth of a second of tone beside each picture.
      samples->format = AV_SAMPLE_FMT_S16;
      samples->nb_samples = 800;
      samples->sample_rate = 8000;
      av_channel_layout_default(&samples->ch_layout, 1);
      // Needs the format, sample count and layout set above to know how much to allocate.
      av_frame_get_buffer(samples, 0);
      auto* pcm = reinterpret_cast<std::int16_t*>(samples->data[0]);
      for (int k = 0; k < 800; ++k)
        pcm[k] = static_cast<std::int16_t>(8000 * std::sin((i * 800 + k) * 2 * M_PI * 440 / 8000));
      // Counted in samples: block 3 starts at 2400, which at 8000 a second is 0.3 s, the time of
      // picture 3.
      samples->pts = i * 800;
      avcodec_send_frame(a, samples);
      while (avcodec_receive_packet(a, apkt) == 0) {
        av_packet_rescale_ts(apkt, a->time_base, tone->time_base);
        apkt->stream_index = tone->index;
        av_interleaved_write_frame(fmt, apkt);
      }
      // Lets go of the buffer and resets the fields, which is why each round sets them again
      // before allocating.
      av_frame_unref(samples);
    }
    // The encoder may still hold the last picture's buffer; this gives `f` its own copy in that
    // case, so painting does not alter a frame already sent.
    av_frame_make_writable(f);
    bool red = i < frames / 2;
    // Red is Y 81 U 90 V 240; blue is Y 41 U 240 V 110.
    for (int y = 0; y < 48; ++y) std::memset(f->data[0] + y * f->linesize[0], red ? 81 : 41, 64);
    // In 4:2:0 the colour planes are half size each way, 32 x 24. Rows are filled one by one
    // because a line in memory can be longer than the picture is wide.
    for (int y = 0; y < 24; ++y) {
      std::memset(f->data[1] + y * f->linesize[1], red ? 90 : 240, 32);
      std::memset(f->data[2] + y * f->linesize[2], red ? 240 : 110, 32);
    }
    f->pts = i;
    ok = avcodec_send_frame(c, f) >= 0;
    writeOut();
  }
  // A null frame tells the encoder that the film is over, and the packets it still held must be
  // written before the trailer.
  avcodec_send_frame(c, nullptr);
  writeOut();
  if (ok) av_write_trailer(fmt);
  av_packet_free(&pkt);
  av_packet_free(&apkt);
  av_frame_free(&f);
  av_frame_free(&samples);
  avcodec_free_context(&c);
  avcodec_free_context(&a);
  // The file is closed after the trailer and before the context that holds its handle is freed.
  avio_closep(&fmt->pb);
  avformat_free_context(fmt);
  return ok;
}

// Polls at `stepMs` of game time until a final status or `limitMs` of game time.
std::vector<VideoStatus> playOut(FfmpegVideoPlayer& video, double stepMs, double limitMs,
                                 std::vector<std::uint32_t>* colours = nullptr) {
  std::vector<VideoStatus> seen;
  video.onStatus = [&](VideoStatus s) { seen.push_back(s); };
  std::uint64_t serial = 0;
  // Game time runs faster than real time here: steps of 20 up to 5000 make at most 251 polls, with
  // 3 ms of sleep before each.
  for (double t = 0; t <= limitMs; t += stepMs) {
    // Give the worker a moment, as real frames would.
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    video.poll(t);
    // The serial changes with each new frame, so a picture shown over several polls is sampled
    // once, at its centre.
    if (colours && video.frameSerial() != serial) {
      serial = video.frameSerial();
      colours->push_back(video.frame().pixel(32, 24));
    }
    if (!seen.empty() && (seen.back() == VideoStatus::Stopped || seen.back() == VideoStatus::Failed)) break;
  }
  return seen;
}

TEST(FfmpegVideoPlayer, ShowsFramesOnTheGameClockAndReportsTheEnd) {
  test::TempFolder dir;
  ASSERT_TRUE(writeClip((dir.path() / "intro.mp4").string(), 10));
  FfmpegVideoPlayer video(dir.str());
  VideoInfo info;
  // Set before play, since the size is checked as soon as play returns, without a poll.
  video.onMetaData = [&info](const VideoInfo& i) { info = i; };
  ASSERT_TRUE(video.play("intro.mp4"));
  EXPECT_EQ(info.width, 64) << "the file tells its size before the first frame";
  EXPECT_EQ(info.height, 48);
  EXPECT_NEAR(info.frameRate, 10, 0.01);
  EXPECT_NEAR(info.durationS, 1, 0.2);
  std::vector<std::uint32_t> colours;
  auto seen = playOut(video, 20, 5000, &colours);
  ASSERT_EQ(seen, (std::vector<VideoStatus>{VideoStatus::Playing, VideoStatus::Stopped}));
  // The tenth frame starts at 900 ms.
  EXPECT_GE(video.positionMs(), 900);
  ASSERT_GE(colours.size(), 2u);
  EXPECT_EQ(video.frame().width, 64);
  auto red = colours.front(), blue = colours.back();
  // Red is the top byte of the pixel, blue the third and alpha the lowest. The limits are loose
  // because the colours pass through YUV and lossy encoding.
  EXPECT_GT(red >> 24, 200u) << std::hex << red;
  EXPECT_LT((red >> 8) & 0xff, 60u) << std::hex << red;
  EXPECT_GT((blue >> 8) & 0xff, 200u) << std::hex << blue;
  EXPECT_EQ(blue & 0xff, 255u);
}

// Keeps what a film's sound track hands it.
struct RecordingSink final : AudioSink {
  int rate() const override { return 44100; }
  int channels() const override { return 2; }
  // Samples are interleaved left and right, so there are two for each frame. `pushed` counts
  // frames, which makes one second 44100.
  void push(const std::int16_t* s, std::size_t frames) override {
    std::lock_guard lock(mutex);
    for (std::size_t i = 0; i < frames * 2; ++i) loudest = std::max<int>(loudest, std::abs(s[i]));
    pushed += frames;
  }
  void clear() override {}
  void setPaused(bool p) override {
    std::lock_guard lock(mutex);
    pauses.push_back(p);
  }
  // Guards the fields below; the test holds it too whenever it reads or clears them.
  std::mutex mutex;
  std::size_t pushed = 0;
  int loudest = 0;
  std::vector<bool> pauses;
};

TEST(FfmpegVideoPlayer, TheSoundTrackPlaysFromTheFirstFrame) {
  test::TempFolder dir;
  ASSERT_TRUE(writeClip((dir.path() / "film.mov").string(), 10, true));
  // Declared before the player, so it outlives the player that was given its address.
  RecordingSink sink;
  FfmpegVideoPlayer video(dir.str(), {}, &sink);
  ASSERT_TRUE(video.play("film.mov"));
  {
    // The inner block releases the lock before playOut, during which push and setPaused need it.
    std::lock_guard lock(sink.mutex);
    ASSERT_FALSE(sink.pauses.empty());
    EXPECT_TRUE(sink.pauses.back()) << "silent until the first frame is shown";
    sink.pauses.clear();
  }
  auto seen = playOut(video, 20, 5000);
  ASSERT_EQ(seen.back(), VideoStatus::Stopped);
  std::lock_guard lock(sink.mutex);
  EXPECT_EQ(sink.pauses, (std::vector<bool>{false, true})) << "played from the first frame to the end";
  EXPECT_NEAR(static_cast<double>(sink.pushed), 44100.0, 2000)
      << "a second of sound, resampled to the device";
  // The tone was written with a peak of 8000, so half of that leaves room for resampling.
  EXPECT_GT(sink.loudest, 4000) << "the tone, not silence";
}

TEST(FfmpegVideoPlayer, PausedTimeDoesNotCount) {
  test::TempFolder dir;
  ASSERT_TRUE(writeClip((dir.path() / "intro.mp4").string(), 10));
  FfmpegVideoPlayer video(dir.str());
  ASSERT_TRUE(video.play("intro.mp4"));
  video.poll(0);
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  video.poll(300);
  video.pause();
  double at = video.positionMs();
  video.poll(100000);  // a long time away
  EXPECT_EQ(video.status(), VideoStatus::Paused);
  EXPECT_EQ(video.positionMs(), at);
  video.resume();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  // Only the 100 ms since the last paused poll count, so about 300 + 100 = 400. Had the time away
  // counted, the one-second film would be long over.
  video.poll(100100);
  EXPECT_EQ(video.status(), VideoStatus::Playing);
  EXPECT_LE(video.positionMs(), 500);
}

TEST(FfmpegVideoPlayer, AFileThatIsNoVideoFailsAtOnce) {
  test::TempFolder dir;
  dir.write("broken.mp4", "this is not a film");
  FfmpegVideoPlayer video(dir.str());
  // Content that is no film, a file that does not exist, and a path that climbs out of the
  // player's folder. Each is refused by play itself, without a poll.
  for (const char* path : {"broken.mp4", "missing.mp4", "../intro.mp4"}) {
    EXPECT_FALSE(video.play(path)) << path;
    EXPECT_EQ(video.status(), VideoStatus::Idle) << path;
  }
}

TEST(FakeVideoPlayer, ReportsWhatTheTestMakesHappen) {
  FakeVideoPlayer video;
  std::vector<VideoStatus> seen;
  video.onStatus = [&](VideoStatus s) { seen.push_back(s); };
  EXPECT_TRUE(video.play("intro.mp4"));
  // Finishing only queues the reports. The next poll delivers both statuses, in order.
  video.finish();
  EXPECT_TRUE(seen.empty());
  video.poll(0);
  EXPECT_EQ(seen, (std::vector<VideoStatus>{VideoStatus::Playing, VideoStatus::Stopped}));
  video.isSupported = false;
  EXPECT_FALSE(video.play("intro.mp4"));
}

}  // namespace
}  // namespace rf
