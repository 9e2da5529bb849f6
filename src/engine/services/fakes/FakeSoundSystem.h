#pragma once
// Sound for tests: every play is recorded, channels move only when advance() is called, and
// completions come from poll() as they would with a device.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/services/Sound.h"

namespace rf {

class FakeSoundChannel final : public SoundChannel {
 public:
  FakeSoundChannel(std::string name, double lengthMs, double startMs, int plays, double volume)
      : name(std::move(name)), length_(lengthMs), position_(startMs), plays_(plays), volume_(volume) {}

  void stop() override {
    playing_ = false;
    stopped = true;
  }
  bool playing() const override { return playing_; }
  double positionMs() const override { return position_; }
  double volume() const override { return volume_; }
  void setVolume(double v) override { volume_ = v; }

  void advance(double ms);  // moves through repeats; marks completion when all are done
  bool takeCompletion();    // true once after the last repeat ended

  const std::string name;
  bool stopped = false;

 private:
  double length_;
  double position_;
  int plays_;
  double volume_;
  bool playing_ = true;
  bool completed_ = false;
};

class FakeSoundSystem final : public SoundSystem {
 public:
  struct Play {
    std::string name;
    double startMs;
    int plays;
    double volume;
  };

  void addSound(const std::string& name, double lengthMs) { lengths_[name] = lengthMs; }

  std::shared_ptr<SoundChannel> play(std::string_view name, double startMs, int plays,
                                     double volume) override;
  bool has(std::string_view name) const override { return lengths_.count(std::string(name)) > 0; }
  double lengthMs(std::string_view name) const override;
  bool audible() const override { return true; }
  void poll() override;

  void advance(double ms);  // every playing channel
  const std::vector<Play>& plays() const { return plays_; }
  std::vector<std::shared_ptr<FakeSoundChannel>> playingChannels() const;

 private:
  std::map<std::string, double> lengths_;
  std::vector<Play> plays_;
  std::vector<std::weak_ptr<FakeSoundChannel>> channels_;
};

}  // namespace rf
