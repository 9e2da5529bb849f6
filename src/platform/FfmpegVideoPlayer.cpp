/*
 * A film runs through three stages: play() opens the file and starts a worker, decodeLoop() on
 * that worker fills a queue of at most kQueuedFrames pictures, and poll() takes them out by the
 * clock it is given. The two threads meet at the queue, which mutex_ guards; space_ wakes the
 * worker when poll() has made room, and decoded_ wakes waitForDue() when a frame, the end or an
 * error arrives. The worker uses the decoder without a lock, so close() joins it before freeing
 * anything. Status, position and the shown frame are changed by the calling thread alone.
 */
#include "platform/FfmpegVideoPlayer.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <vector>

#include "core/Log.h"
#include "engine/services/AssetLoader.h"

namespace rf {

namespace {
constexpr std::size_t kQueuedFrames = 4;  // decoded ahead of the clock
}

struct FfmpegVideoPlayer::Decoder {
  AVFormatContext* format = nullptr;
  AVCodecContext* codec = nullptr;
  SwsContext* scale = nullptr;
  AVPacket* packet = nullptr;
  AVFrame* frame = nullptr;
  int stream = -1;
  double timeBase = 0;  // ms a pts step
  // The sound track, when there is one and somewhere to play it.
  AVCodecContext* audio = nullptr;
  SwrContext* resample = nullptr;
  // While this is -1 it matches no packet, so decodeLoop() sends nothing to playSound().
  int audioStream = -1;
  std::vector<std::int16_t> samples;

  // Each of these calls accepts a null pointer, so a decoder whose open() stopped halfway is
  // released here too.
  ~Decoder() {
    swr_free(&resample);
    avcodec_free_context(&audio);
    sws_freeContext(scale);
    av_frame_free(&frame);
    av_packet_free(&packet);
    avcodec_free_context(&codec);
    avformat_close_input(&format);
  }

  bool open(const std::string& file, std::string& error) {
    if (avformat_open_input(&format, file.c_str(), nullptr, nullptr) < 0)
      return (error = "cannot open", false);
    if (avformat_find_stream_info(format, nullptr) < 0) return (error = "no stream information", false);
    const AVCodec* dec = nullptr;
    stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &dec, 0);
    if (stream < 0 || !dec) return (error = "no video stream", false);
    codec = avcodec_alloc_context3(dec);
    avcodec_parameters_to_context(codec, format->streams[stream]->codecpar);
    codec->thread_count = 2;
    if (avcodec_open2(codec, dec, nullptr) < 0) return (error = "cannot decode", false);
    // With a time base of 1/25 a step is 40 ms, so a frame with pts 3 is due at 120 ms.
    timeBase = av_q2d(format->streams[stream]->time_base) * 1000.0;
    packet = av_packet_alloc();
    frame = av_frame_alloc();
    return true;
  }

  VideoInfo info() const {
    VideoInfo i;
    // The container counts in units of 1 / AV_TIME_BASE, a microsecond: 5000000 gives 5 seconds.
    // An unknown duration leaves the field at its default.
    if (format->duration != AV_NOPTS_VALUE) i.durationS = static_cast<double>(format->duration) / AV_TIME_BASE;
    i.width = codec->width;
    i.height = codec->height;
    // The nominal rate; the average of a short film counts its last frame's time short.
    const AVStream* st = format->streams[stream];
    i.frameRate = av_q2d(st->r_frame_rate.num ? st->r_frame_rate : st->avg_frame_rate);
    return i;
  }

  // A film whose sound cannot be decoded plays silent.
  void openSound(const AudioSink& sink) {
    const AVCodec* dec = nullptr;
    audioStream = av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, stream, &dec, 0);
    if (audioStream < 0 || !dec) return;
    audio = avcodec_alloc_context3(dec);
    avcodec_parameters_to_context(audio, format->streams[audioStream]->codecpar);
    AVChannelLayout out;
    av_channel_layout_default(&out, sink.channels());
    // The order matters: the resampler is set up from the layout, format and rate that the opened
    // decoder reports.
    bool ok = avcodec_open2(audio, dec, nullptr) == 0 &&
              swr_alloc_set_opts2(&resample, &out, AV_SAMPLE_FMT_S16, sink.rate(), &audio->ch_layout,
                                  audio->sample_fmt, audio->sample_rate, 0, nullptr) == 0 &&
              swr_init(resample) == 0;
    av_channel_layout_uninit(&out);
    if (!ok) {
      log::warn("the film's sound cannot be played");
      swr_free(&resample);
      avcodec_free_context(&audio);
      // Back to -1, or the worker would send packets to the codec context just freed.
      audioStream = -1;
    }
  }

  // Decodes what the sound packet holds and hands it on.
  void playSound(AudioSink& sink) {
    if (avcodec_send_packet(audio, packet) < 0) return;
    // The frame is shared with the pictures. By the time a sound packet is read, the last picture
    // has been converted and queued, so overwriting it loses nothing.
    while (avcodec_receive_frame(audio, frame) == 0) {
      // An upper bound that includes samples the resampler still holds; the count really written
      // is `got`, and only that many are pushed.
      int room = swr_get_out_samples(resample, frame->nb_samples);
      if (room <= 0) continue;
      samples.resize(static_cast<std::size_t>(room) * static_cast<std::size_t>(sink.channels()));
      std::uint8_t* out[1] = {reinterpret_cast<std::uint8_t*>(samples.data())};
      int got = swr_convert(resample, out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                            frame->nb_samples);
      if (got > 0) sink.push(samples.data(), static_cast<std::size_t>(got));
    }
  }

  // Converts the decoded frame to RGBA (opaque, so already premultiplied).
  bool convert(PixelImage& out) {
    // Keeps the same context while size and pixel format stay the same and makes a new one if they
    // change within the film.
    scale = sws_getCachedContext(scale, frame->width, frame->height,
                                 static_cast<AVPixelFormat>(frame->format), frame->width, frame->height,
                                 AV_PIX_FMT_RGBA, SWS_BILINEAR, nullptr, nullptr, nullptr);
    if (!scale) return false;
    out.width = frame->width;
    out.height = frame->height;
    out.rgba.resize(static_cast<std::size_t>(out.width) * out.height * 4);
    std::uint8_t* dst[1] = {out.rgba.data()};
    int stride[1] = {out.width * 4};
    sws_scale(scale, frame->data, frame->linesize, 0, frame->height, dst, stride);
    return true;
  }
};

FfmpegVideoPlayer::FfmpegVideoPlayer(std::string assetsFolder, Waker waker, AudioSink* sound)
    : folder_(std::move(assetsFolder)), waker_(std::move(waker)), sound_(sound) {
  av_log_set_level(AV_LOG_FATAL);  // failures are reported through the log, once
}

FfmpegVideoPlayer::~FfmpegVideoPlayer() { close(); }

// The film before is closed first, so a refused or unreadable path also leaves the player idle.
bool FfmpegVideoPlayer::play(const std::string& path) {
  close();
  std::string error;
  auto decoder = std::make_unique<Decoder>();
  if (!isSafeAssetPath(path) || !decoder->open(folder_ + "/" + path, error)) {
    log::warn("video " + path + ": " + (error.empty() ? "not a path inside the assets" : error));
    return false;
  }
  if (sound_) {
    decoder->openSound(*sound_);
    sound_->setPaused(true);  // the sound starts with the first frame shown
    sound_->clear();
  }
  // Read before the worker starts, since from then on the decoder is the worker's.
  const VideoInfo info = decoder->info();
  decoder_ = std::move(decoder);
  // No lock is needed, as no worker runs here; the flags must be reset before the thread starts,
  // because it reads them.
  ended_ = failed_ = stopping_ = false;
  announced_ = false;
  startMs_ = -1;
  resumePending_ = false;
  position_ = 0;
  status_ = VideoStatus::Playing;
  worker_ = std::thread([this] { decodeLoop(); });
  if (onMetaData) onMetaData(info);
  return true;
}

// Also serves a player that is already idle. It calls no onStatus and leaves frame_ as it is, so
// the last picture shown can still be read.
void FfmpegVideoPlayer::close() {
  if (worker_.joinable()) {
    {
      std::lock_guard lock(mutex_);
      // Set under the lock, so the worker cannot check the flag, miss the notification and then
      // sleep on a full queue, which would make join() wait for ever.
      stopping_ = true;
    }
    space_.notify_all();
    worker_.join();
  }
  decoder_.reset();
  frames_.clear();
  if (sound_) {
    sound_->setPaused(true);
    sound_->clear();
  }
  status_ = VideoStatus::Idle;
}

void FfmpegVideoPlayer::pause() {
  if (status_ != VideoStatus::Playing) return;
  // No time is passed in, so the pause counts from the latest poll. The worker goes on decoding
  // until the queue is full.
  pausedAt_ = lastNow_;
  if (sound_) sound_->setPaused(true);
  setStatus(VideoStatus::Paused);
}

void FfmpegVideoPlayer::resume() {
  if (status_ != VideoStatus::Paused) return;
  resumePending_ = true;  // the next poll moves the start on by the time spent paused
  if (sound_) sound_->setPaused(false);
  setStatus(VideoStatus::Playing);
}

bool FfmpegVideoPlayer::setViewport(const VideoViewport& viewport) {
  // Written as negated comparisons so that NaN is refused along with negative sizes.
  if (!(viewport.width >= 0) || !(viewport.height >= 0)) return false;
  viewport_ = viewport;
  return true;
}

void FfmpegVideoPlayer::setStatus(VideoStatus s) {
  status_ = s;
  if (onStatus) onStatus(s);
}

void FfmpegVideoPlayer::poll(double nowMs) {
  lastNow_ = nowMs;
  if (status_ != VideoStatus::Playing) return;
  // play() sets the status without telling onStatus; the first poll after it does so.
  if (!announced_) {
    announced_ = true;
    if (sound_) sound_->setPaused(false);
    setStatus(VideoStatus::Playing);
    // The onStatus callback may have paused or closed the film.
    if (status_ != VideoStatus::Playing) return;
  }
  if (startMs_ < 0) startMs_ = nowMs;
  if (resumePending_) {
    // Paused at 1000 and polled again at 3000, the start moves on by 2000, so the film continues
    // at the position where it stopped.
    startMs_ += nowMs - pausedAt_;
    resumePending_ = false;
  }
  double t = nowMs - startMs_;
  bool shown = false, end = false, failed = false;
  {
    std::lock_guard lock(mutex_);
    // With frames at 40, 80 and 120 ms and t = 100, the loop passes over 40, shows 80 and leaves
    // 120 queued. The serial number then rises by one, however many frames were taken.
    while (!frames_.empty() && frames_.front().ptsMs <= t) {
      frame_ = std::move(frames_.front().image);
      position_ = frames_.front().ptsMs;
      frames_.pop_front();
      shown = true;
    }
    end = ended_ && frames_.empty() && t >= endMs_;
    failed = failed_;
  }
  if (shown) {
    ++serial_;
    space_.notify_one();
  }
  if (failed) {
    // close() joins the worker and sets Idle silently, so Failed must be set after it. At a normal
    // end the decoder is kept until close() or the next play().
    close();
    setStatus(VideoStatus::Failed);
  } else if (end) {
    position_ = endMs_;
    if (sound_) sound_->setPaused(true);
    setStatus(VideoStatus::Stopped);
  }
}

void FfmpegVideoPlayer::waitForDue(double nowMs, double limitMs) {
  if (status_ != VideoStatus::Playing || !worker_.joinable()) return;
  // Before the first poll has fixed the start, t is 0.
  double t = nowMs - (startMs_ < 0 ? nowMs : startMs_);
  std::unique_lock lock(mutex_);
  // Due frames are all in once one beyond `t` is queued, or the queue is full (the worker then
  // waits for the game to take some).
  decoded_.wait_for(lock, std::chrono::duration<double, std::milli>(limitMs), [&] {
    return ended_ || failed_ || stopping_ || frames_.size() >= kQueuedFrames ||
           (!frames_.empty() && frames_.back().ptsMs > t);
  });
}

void FfmpegVideoPlayer::decodeLoop() {
  Decoder& d = *decoder_;
  double lastPts = -1, lastStep = 0;
  auto push = [&]() -> bool {
    Frame f;
    std::int64_t pts = d.frame->best_effort_timestamp == AV_NOPTS_VALUE ? 0 : d.frame->best_effort_timestamp;
    f.ptsMs = static_cast<double>(pts) * d.timeBase;
    // The film lasts until the last frame has had as long as the one before it.
    double step = lastPts >= 0 ? f.ptsMs - lastPts : 0;
    if (step > 0) lastStep = step;
    lastPts = f.ptsMs;
    // Converted before the lock is taken, so poll() is not held up by the scaling.
    if (!d.convert(f.image)) return false;
    std::unique_lock lock(mutex_);
    space_.wait(lock, [&] { return stopping_ || frames_.size() < kQueuedFrames; });
    if (stopping_) return false;
    frames_.push_back(std::move(f));
    decoded_.notify_all();
    return true;
  };
  // Takes frames until the decoder asks for more input. Stopping earlier could make it refuse the
  // next packet, which the loop below counts as an error.
  auto drain = [&]() -> int {  // 1 more, 0 done, -1 error
    for (;;) {
      int rc = avcodec_receive_frame(d.codec, d.frame);
      if (rc == AVERROR(EAGAIN)) return 1;
      if (rc == AVERROR_EOF) return 0;
      if (rc < 0) return -1;
      if (!push()) return stopping_ ? 0 : -1;
      if (waker_) waker_();
    }
  };
  int state = 1;
  while (state == 1) {
    {
      std::lock_guard lock(mutex_);
      if (stopping_) return;
    }
    int rc = av_read_frame(d.format, d.packet);
    if (rc < 0) {
      avcodec_send_packet(d.codec, nullptr);  // the end: let the decoder give out what it holds
      state = drain() < 0 ? -1 : 0;
      break;
    }
    if (d.packet->stream_index == d.audioStream && sound_) d.playSound(*sound_);
    if (d.packet->stream_index == d.stream && avcodec_send_packet(d.codec, d.packet) < 0) state = -1;
    av_packet_unref(d.packet);
    if (state == 1) state = drain();
  }
  {
    std::lock_guard lock(mutex_);
    if (state < 0) failed_ = true;
    // Frames at 0, 40 and 80 ms end the film at 120. With no frame at all lastPts is still -1, and
    // the end is 0.
    endMs_ = std::max(0.0, lastPts) + lastStep;
    ended_ = true;
  }
  decoded_.notify_all();
  if (waker_) waker_();
}

}  // namespace rf
