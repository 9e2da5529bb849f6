#pragma once
// Sound through SDL_mixer. Effects are loaded whole from assets/sounds/ and mixed on their own
// channels; tracks under assets/music/ are streamed, one at a time. Without a sound device the
// mixer runs on SDL's silent driver, so channels, positions and completions behave the same.
#include <SDL_mixer.h>

#include <array>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/services/Sound.h"
#include "platform/AudioSink.h"
#include "platform/SampleQueue.h"
#include "platform/Waker.h"

namespace rf {

class SdlSoundSystem final : public SoundSystem {
 public:
  explicit SdlSoundSystem(std::string assetsFolder, Waker waker = {});
  ~SdlSoundSystem() override;
  SdlSoundSystem(const SdlSoundSystem&) = delete;
  SdlSoundSystem& operator=(const SdlSoundSystem&) = delete;

  std::shared_ptr<SoundChannel> play(std::string_view name, double startMs, int plays,
                                     double volume) override;
  bool has(std::string_view name) const override;
  double lengthMs(std::string_view name) const override;
  bool audible() const override { return audible_; }
  void poll() override;
  bool open() const { return open_; }
  // The sound track of a film: a channel of its own that plays what is pushed. Null when the
  // mixer could not start.
  AudioSink* filmSound();

  class EffectChannel;
  class MusicChannel;
  class FilmSound;
  static constexpr int kChannels = 32;

 private:
  struct Source {
    std::string file;
    bool music = false;
  };
  struct Slot {
    std::shared_ptr<EffectChannel> channel;
    std::atomic<float> gain{1.0f};
  };

  const Source* find(std::string_view name) const;
  Mix_Chunk* chunk(const Source& source) const;
  Mix_Music* music(const Source& source) const;
  std::shared_ptr<SoundChannel> playEffect(const Source& source, double startMs, int plays, double volume);
  std::shared_ptr<SoundChannel> playMusic(const Source& source, double startMs, int plays, double volume);
  double chunkMs(const Mix_Chunk* c) const;
  static void onChannelFinished(int channel);
  static void onMusicFinished();
  static void applyGain(int channel, void* stream, int len, void* udata);

  std::string folder_;
  Waker waker_;
  bool open_ = false;
  bool audible_ = false;
  int rate_ = 44100;
  int frameBytes_ = 4;
  std::map<std::string, Source, std::less<>> sources_;
  mutable std::map<std::string, Mix_Chunk*, std::less<>> chunks_;
  mutable std::map<std::string, Mix_Music*, std::less<>> musics_;
  std::array<Slot, kChannels> slots_;
  std::shared_ptr<MusicChannel> music_;
  std::unique_ptr<FilmSound> film_;

  std::mutex finishedMutex_;
  std::vector<int> finished_;
  std::atomic<bool> musicFinished_{false};

  static SdlSoundSystem* current_;  // SDL_mixer's callbacks carry no user pointer
};

}  // namespace rf
