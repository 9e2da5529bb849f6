#pragma once
// Sound playback by name. Names are the game's sound names ("TapSound", "MusicTheme"); the
// platform finds the file. Each play gives a channel that can tell its position, change its
// volume and stop. Without a sound device every call still works and plays nothing, with
// positions that move on the clock, so the game runs on in silence.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rf {

class SoundChannel {
 public:
  virtual ~SoundChannel() = default;
  virtual void stop() = 0;
  virtual bool playing() const = 0;
  virtual double positionMs() const = 0;  // within the sound, counted from its start
  virtual double volume() const = 0;
  virtual void setVolume(double volume) = 0;  // 0 silent, 1 as recorded, above 1 louder

  // Runs on the game thread (in SoundSystem::poll) when the last repeat has played out;
  // never after stop().
  std::function<void()> onComplete;
};

class SoundSystem {
 public:
  virtual ~SoundSystem() = default;

  // Plays `name` from `startMs`, `plays` times in all (the repeats start from 0). Returns null
  // for a sound that does not exist.
  virtual std::shared_ptr<SoundChannel> play(std::string_view name, double startMs = 0, int plays = 1,
                                             double volume = 1) = 0;
  virtual bool has(std::string_view name) const = 0;
  virtual double lengthMs(std::string_view name) const = 0;  // 0 for an unknown sound
  // False when there is no sound device and playback is silent.
  virtual bool audible() const = 0;
  // Delivers completions; the main loop calls it each turn.
  virtual void poll() = 0;
};

}  // namespace rf
