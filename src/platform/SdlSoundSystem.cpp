/*
 * Indexes the sound files at start, loads each on first use and plays it through SDL_mixer. play()
 * looks the name up and passes it to playEffect, which takes a free slot, or to playMusic, which
 * replaces the current track. The mixer's callbacks just note what ended and call the waker;
 * poll() then starts the next repeat, or frees the slot or track and runs onComplete. Repeats and
 * completions therefore wait for poll(). Film samples go another way, through a queue that the
 * mixer's thread empties.
 */
#include "platform/SdlSoundSystem.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/Log.h"

namespace rf {

namespace {
constexpr int kRate = 44100;
constexpr int kBufferFrames = 1024;
constexpr std::string_view kExtensions[] = {".ogg", ".wav", ".mp3"};
constexpr struct {
  const char* folder;
  bool music;
} kFolders[] = {{"sounds", false}, {"music", true}};
// Repeats beyond this are treated as endless: the game asks for 999999999 plays of a loop.
constexpr int kEndless = 1000000;

// Maps 0..1 onto the mixer's whole-number scale of 0..128, so 0.5 becomes 64; anything above 1
// gives 128.
int mixVolume(double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 1.0) * MIX_MAX_VOLUME)); }
}  // namespace

// Set while a system is open, so that the static callbacks can reach it. It holds one system:
// opening another would turn the callbacks to the new one.
SdlSoundSystem* SdlSoundSystem::current_ = nullptr;

// An effect on one mixer channel. Its position is reckoned from when it started.
class SdlSoundSystem::EffectChannel final : public SoundChannel {
 public:
  EffectChannel(SdlSoundSystem* owner, Mix_Chunk* chunk, double lengthMs, double startMs, int plays,
                double volume)
      : owner_(owner),
        chunk_(chunk),
        length_(lengthMs),
        start_(std::min(startMs, lengthMs)),
        plays_(plays),
        volume_(volume) {}
  ~EffectChannel() override {
    if (part_) Mix_FreeChunk(part_);
  }

  // The slot is not freed here. Halting makes the mixer report the channel as finished, and poll()
  // then releases it without running onComplete, because playing_ is already false.
  void stop() override {
    if (!playing_) return;
    playing_ = false;
    if (slot_ >= 0) Mix_HaltChannel(slot_);
  }
  bool playing() const override { return playing_; }
  double positionMs() const override {
    if (!playing_) return done_ ? length_ : start_;
    // Time comes from the clock, not from the mixer. The remainder folds an endless loop back into
    // the sound: 2500 ms into a sound of 1000 ms reads as 500.
    double p = start_ + (static_cast<double>(SDL_GetTicks64()) - startedAt_);
    return length_ > 0 ? std::fmod(p, length_) : 0;
  }
  double volume() const override { return volume_; }
  void setVolume(double v) override {
    volume_ = v;
    // slot_ keeps its number after the effect has ended, when the slot may belong to another
    // effect, so playing_ must be checked too. A volume of 2.5 is stored as full mixer volume with
    // a gain of 2.5, while 0.5 gives half volume with a gain of 1.
    if (slot_ >= 0 && playing_) owner_->slots_[slot_].gain = static_cast<float>(std::max(1.0, v));
    if (slot_ >= 0 && playing_) Mix_Volume(slot_, mixVolume(v));
  }

  // Starts the next play on `slot`; false when none is left.
  bool startOn(int slot) {
    // playEffect calls this for the first play and poll() for each later one, so a stopped or
    // used-up effect is turned away here.
    if (!playing_ || plays_ <= 0) return false;
    slot_ = slot;
    Mix_Chunk* what = chunk_;
    if (start_ > 0 && !part_) {
      // The first play begins part-way: a chunk over the tail of the samples.
      Uint32 skip = static_cast<Uint32>(start_ / 1000.0 * owner_->rate_) * owner_->frameBytes_;
      // The new chunk points into chunk_'s samples without copying them, so chunk_ has to outlive
      // it.
      if (skip < chunk_->alen) part_ = Mix_QuickLoad_RAW(chunk_->abuf + skip, chunk_->alen - skip);
      if (part_) what = part_;
    } else if (started_) {
      // Later plays run from the beginning, and positions are reckoned from 0 again.
      start_ = 0;
    }
    owner_->slots_[slot].gain = static_cast<float>(std::max(1.0, volume_));
    Mix_Volume(slot, mixVolume(volume_));
    // The mixer loops only the whole chunk by itself. A part-way first play runs once, or the loop
    // would repeat just the tail; the next startOn takes up the whole chunk.
    int loops = (what == chunk_ && plays_ >= kEndless) ? -1 : 0;
    if (Mix_PlayChannel(slot, what, loops) < 0) return false;
    startedAt_ = static_cast<double>(SDL_GetTicks64());
    started_ = true;
    // An endless loop does not use up plays_.
    if (loops == 0) --plays_;
    return true;
  }
  void finished() {
    playing_ = false;
    done_ = true;
  }
  // Also true for an effect still running, which is why poll() tests playing() along with it.
  bool wasStopped() const { return !done_; }

 private:
  SdlSoundSystem* owner_;
  // Belongs to the system's cache; part_ is this object's own and is freed with it.
  Mix_Chunk* chunk_;
  Mix_Chunk* part_ = nullptr;
  double length_;
  double start_;
  int plays_;
  double volume_;
  int slot_ = -1;
  double startedAt_ = 0;
  bool started_ = false;
  bool playing_ = true;
  bool done_ = false;
};

// The one streamed track. SDL_mixer plays one music at a time, so a new track ends the old.
class SdlSoundSystem::MusicChannel final : public SoundChannel {
 public:
  MusicChannel(Mix_Music* music, double startMs, int plays, double volume)
      : music_(music), start_(startMs), plays_(plays), volume_(volume) {}

  bool start() {
    Mix_VolumeMusic(mixVolume(volume_));
    // SDL_mixer counts loops oddly (1 and 0 both play once), so repeats below "endless" are
    // restarted here one at a time.
    int loops = plays_ >= kEndless ? -1 : 0;
    if (Mix_FadeInMusicPos(music_, loops, 0, start_ / 1000.0) < 0) return false;
    if (loops == 0) --plays_;
    return true;
  }
  void stop() override {
    // A superseded track has playing_ false, so a late stop() on it returns here and does not halt
    // the track that replaced it.
    if (!playing_) return;
    playing_ = false;
    stopped_ = true;
    Mix_HaltMusic();
  }
  bool playing() const override { return playing_; }
  double positionMs() const override {
    if (!playing_) return last_;
    double p = Mix_GetMusicPosition(music_);
    return p < 0 ? 0 : p * 1000.0;
  }
  double volume() const override { return volume_; }
  void setVolume(double v) override {
    volume_ = v;
    if (playing_) Mix_VolumeMusic(mixVolume(v));
  }
  // The track ended; true when it was restarted for another play.
  bool ended() {
    if (!playing_) return false;
    if (plays_ > 0) {
      // Only the first play uses the asked start; repeats run from the top.
      start_ = 0;
      if (start()) return true;
    }
    last_ = Mix_MusicDuration(music_) * 1000.0;
    playing_ = false;
    return false;
  }
  bool wasStopped() const { return stopped_; }
  // Called before the old music is halted, while the mixer can still tell its position. Marking it
  // as stopped keeps its onComplete from running.
  void supersede() {
    last_ = positionMs();
    playing_ = false;
    stopped_ = true;
  }

 private:
  Mix_Music* music_;
  double start_;
  int plays_;
  double volume_;
  double last_ = 0;
  bool playing_ = true;
  bool stopped_ = false;
};

// Plays the queued samples on a channel kept for it: the channel loops a silent chunk, and an
// effect on it writes the queue's samples over that silence as the device asks for them.
class SdlSoundSystem::FilmSound final : public AudioSink {
 public:
  static constexpr int kChannel = SdlSoundSystem::kChannels;  // past the effects' channels
  static constexpr double kQueueSeconds = 4;

  FilmSound(int rate, int channels)
      : rate_(rate),
        channels_(channels),
        queue_(static_cast<std::size_t>(rate * channels * kQueueSeconds)),
        silence_(4096, 0) {
    // The chunk uses silence_'s bytes in place, so the vector must not be resized or go away while
    // the chunk exists.
    chunk_ = Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size()));
    Mix_RegisterEffect(kChannel, fill, nullptr, this);
  }
  ~FilmSound() override {
    // The channel is halted and the effect taken off before the members go, since fill reads the
    // queue through this object on the mixer's thread.
    Mix_HaltChannel(kChannel);
    Mix_UnregisterAllEffects(kChannel);
    Mix_FreeChunk(chunk_);
  }

  int rate() const override { return rate_; }
  int channels() const override { return channels_; }
  void push(const std::int16_t* samples, std::size_t frames) override {
    // The queue counts single samples, not frames: 100 stereo frames are 200 samples. What does
    // not fit is dropped.
    queue_.push(samples, frames * static_cast<std::size_t>(channels_));
  }
  void clear() override { queue_.clear(); }
  void setPaused(bool paused) override {
    if (!paused && chunk_ && !Mix_Playing(kChannel)) Mix_PlayChannel(kChannel, chunk_, -1);
    if (paused) Mix_HaltChannel(kChannel);
  }

 private:
  static void fill(int, void* stream, int len, void* self) {
    auto* film = static_cast<FilmSound*>(self);
    // len is in bytes, two to a sample. pop writes zeros where the queue runs short, so the whole
    // stretch is filled.
    film->queue_.pop(static_cast<std::int16_t*>(stream), static_cast<std::size_t>(len) / 2);
  }

  int rate_;
  int channels_;
  SampleQueue queue_;
  std::vector<std::uint8_t> silence_;
  Mix_Chunk* chunk_ = nullptr;
};

SdlSoundSystem::SdlSoundSystem(std::string assetsFolder, Waker waker)
    : folder_(std::move(assetsFolder)), waker_(std::move(waker)) {
  // Every sound the assets hold, by its name (the file name without extension, and the full
  // file name as well, which is how notification sounds are named).
  for (auto [folder, isMusic] : kFolders) {
    std::error_code ec;
    // With the error code given, a missing folder yields no entries instead of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder_ + "/" + folder, ec)) {
      std::string ext = entry.path().extension().string();
      if (std::find(std::begin(kExtensions), std::end(kExtensions), ext) == std::end(kExtensions)) continue;
      Source s{entry.path().string(), isMusic};
      // emplace keeps the first entry of a name. Since "sounds" is read before "music", an effect
      // wins over a track of the same name.
      sources_.emplace(entry.path().stem().string(), s);
      sources_.emplace(entry.path().filename().string(), s);
    }
  }

  bool device =
      SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
  if (!device) {
    log::info(std::string("no sound device, playing in silence: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    // The override priority puts this hint above a driver named in the environment, which may be
    // the one that just failed.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    open_ =
        SDL_InitSubSystem(SDL_INIT_AUDIO) == 0 && Mix_OpenAudio(kRate, AUDIO_S16SYS, 2, kBufferFrames) == 0;
  } else {
    open_ = true;
  }
  const char* driver = SDL_GetCurrentAudioDriver();
  // Opening a device is not enough to be heard: SDL may have been told to use a driver that
  // discards the sound or writes it to a file.
  audible_ = device && driver && std::string_view(driver) != "dummy" && std::string_view(driver) != "disk";
  if (!open_) {
    log::warn("sound is off: the mixer could not start");
    return;
  }
  int channels = 2;
  Uint16 format = AUDIO_S16SYS;
  // Lengths and part-way starts are reckoned from what the mixer really runs at, so both values
  // must be set before any sound is measured.
  Mix_QuerySpec(&rate_, &format, &channels);
  frameBytes_ = channels * 2;
  Mix_Init(MIX_INIT_OGG | MIX_INIT_MP3);
  // One more than the effects use, for the film's channel.
  Mix_AllocateChannels(kChannels + 1);
  current_ = this;
  Mix_ChannelFinished(onChannelFinished);
  Mix_HookMusicFinished(onMusicFinished);
  for (int i = 0; i < kChannels; ++i) Mix_RegisterEffect(i, applyGain, nullptr, &slots_[i].gain);
  film_ = std::make_unique<FilmSound>(rate_, frameBytes_ / 2);
}

SdlSoundSystem::~SdlSoundSystem() {
  if (!open_) return;
  // The callbacks are unhooked first, so the halts below do not report endings to a system that is
  // being taken down.
  Mix_ChannelFinished(nullptr);
  Mix_HookMusicFinished(nullptr);
  // The film's destructor calls the mixer, so it has to run before Mix_CloseAudio.
  film_.reset();
  Mix_HaltChannel(-1);
  Mix_HaltMusic();
  current_ = nullptr;
  // The slots let go of their channels before the chunks are freed, as a part-way chunk points
  // into one of them.
  for (auto& s : slots_) s.channel.reset();
  music_.reset();
  for (auto& [name, c] : chunks_) Mix_FreeChunk(c);
  for (auto& [name, m] : musics_) Mix_FreeMusic(m);
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioSink* SdlSoundSystem::filmSound() { return open_ ? film_.get() : nullptr; }

const SdlSoundSystem::Source* SdlSoundSystem::find(std::string_view name) const {
  auto it = sources_.find(name);
  return it == sources_.end() ? nullptr : &it->second;
}

bool SdlSoundSystem::has(std::string_view name) const { return find(name) != nullptr; }

Mix_Chunk* SdlSoundSystem::chunk(const Source& source) const {
  auto it = chunks_.find(source.file);
  if (it != chunks_.end()) return it->second;
  Mix_Chunk* c = open_ ? Mix_LoadWAV(source.file.c_str()) : nullptr;
  if (!c) log::warn("cannot load sound " + source.file + ": " + Mix_GetError());
  // A failed load is kept as null, so it is warned of once and not tried again. The key is the
  // file path, so both names of a sound share one chunk.
  chunks_.emplace(source.file, c);
  return c;
}

Mix_Music* SdlSoundSystem::music(const Source& source) const {
  auto it = musics_.find(source.file);
  if (it != musics_.end()) return it->second;
  Mix_Music* m = open_ ? Mix_LoadMUS(source.file.c_str()) : nullptr;
  if (!m) log::warn("cannot load music " + source.file + ": " + Mix_GetError());
  musics_.emplace(source.file, m);
  return m;
}

double SdlSoundSystem::lengthMs(std::string_view name) const {
  const Source* s = find(name);
  if (!s) return 0;
  if (s->music) {
    Mix_Music* m = music(*s);
    return m ? std::max(0.0, Mix_MusicDuration(m) * 1000.0) : 0;
  }
  Mix_Chunk* c = chunk(*s);
  return c ? chunkMs(c) : 0;
}

// Loading converts samples to the mixer's format, so its frame size and rate apply here: 176400
// bytes at 4 a frame and 44100 Hz last 1000 ms.
double SdlSoundSystem::chunkMs(const Mix_Chunk* c) const {
  const Uint32 frames = c->alen / static_cast<Uint32>(frameBytes_);  // a partial frame does not play
  return frames * 1000.0 / rate_;
}

std::shared_ptr<SoundChannel> SdlSoundSystem::play(std::string_view name, double startMs, int plays,
                                                   double volume) {
  const Source* s = find(name);
  if (!s || !open_) return nullptr;
  // With the debug log on, every sound asked for is named there, so a silent run can be checked.
  log::debug("sound " + std::string(name));
  // Zero or negative plays count as one.
  plays = std::max(1, plays);
  return s->music ? playMusic(*s, startMs, plays, volume) : playEffect(*s, startMs, plays, volume);
}

std::shared_ptr<SoundChannel> SdlSoundSystem::playEffect(const Source& source, double startMs, int plays,
                                                         double volume) {
  Mix_Chunk* c = chunk(source);
  if (!c) return nullptr;
  // A slot is taken as long as it holds a channel, even if the mixer has gone quiet on it; poll()
  // empties it.
  auto free = std::find_if(slots_.begin(), slots_.end(), [](const Slot& s) { return !s.channel; });
  if (free == slots_.end()) return nullptr;  // every channel busy: the effect is dropped
  double length = chunkMs(c);
  auto channel = std::make_shared<EffectChannel>(this, c, length, startMs, plays, volume);
  int slot = static_cast<int>(free - slots_.begin());
  free->channel = channel;
  if (!channel->startOn(slot)) {
    free->channel.reset();
    return nullptr;
  }
  return channel;
}

std::shared_ptr<SoundChannel> SdlSoundSystem::playMusic(const Source& source, double startMs, int plays,
                                                        double volume) {
  Mix_Music* m = music(source);
  if (!m) return nullptr;
  if (music_) music_->supersede();
  Mix_HaltMusic();
  // Halting the old track raises this flag through the hook. Left set, it would make the next
  // poll() treat the new track as ended.
  musicFinished_ = false;
  auto channel = std::make_shared<MusicChannel>(m, startMs, plays, volume);
  if (!channel->start()) return nullptr;
  music_ = channel;
  return channel;
}

void SdlSoundSystem::poll() {
  std::vector<int> finished;
  {
    // Only the swap happens under the lock. startOn below calls the mixer, whose callback takes
    // this same lock, so holding it there could block both threads.
    std::lock_guard lock(finishedMutex_);
    finished.swap(finished_);
  }
  std::vector<std::shared_ptr<SoundChannel>> completed;
  for (int slot : finished) {
    auto channel = slots_[slot].channel;
    if (!channel) continue;
    if (channel->startOn(slot)) continue;  // another play of the same effect
    slots_[slot].channel.reset();
    slots_[slot].gain = 1.0f;
    // Must be read before finished(), which changes both values it depends on.
    bool stopped = channel->wasStopped() && !channel->playing();
    channel->finished();
    if (!stopped) completed.push_back(channel);
  }
  // ended() starts the next play itself if one is left; the track is let go only when it returns
  // false.
  if (musicFinished_.exchange(false) && music_ && !music_->ended()) {
    if (!music_->wasStopped()) completed.push_back(music_);
    music_.reset();
  }
  // Run last, once slots and music are settled, so a handler can start another sound. The list's
  // own pointers keep each channel alive through its call.
  for (auto& c : completed) {
    if (c->onComplete) c->onComplete();
  }
}

// Can run on the mixer's thread, where SDL_mixer must not be called, so it only notes the slot.
// The film's channel lies past kChannels and is ignored.
void SdlSoundSystem::onChannelFinished(int channel) {
  SdlSoundSystem* self = current_;
  if (!self || channel >= kChannels) return;
  {
    std::lock_guard lock(self->finishedMutex_);
    self->finished_.push_back(channel);
  }
  if (self->waker_) self->waker_();
}

void SdlSoundSystem::onMusicFinished() {
  SdlSoundSystem* self = current_;
  if (!self) return;
  self->musicFinished_ = true;
  if (self->waker_) self->waker_();
}

void SdlSoundSystem::applyGain(int, void* stream, int len, void* udata) {
  // SDL_mixer's volume stops at 1; louder than recorded is a gain on the samples, clipped.
  float gain = static_cast<std::atomic<float>*>(udata)->load(std::memory_order_relaxed);
  if (gain <= 1.0f) return;
  auto* samples = static_cast<Sint16*>(stream);
  for (int i = 0, n = len / 2; i < n; ++i) {
    // Clamped as an int before narrowing: 20000 at gain 2 gives 40000, which becomes 32767 instead
    // of wrapping to a negative sample.
    samples[i] = static_cast<Sint16>(std::clamp(static_cast<int>(samples[i] * gain), -32768, 32767));
  }
}

}  // namespace rf
