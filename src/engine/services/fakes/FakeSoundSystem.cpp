/*
 * Time passes only through advance(), which moves the playing channels and marks those whose last
 * repeat has ended; poll() turns each mark into one onComplete call. Channels are held weakly, so
 * one that its owner drops vanishes without a completion.
 */
#include "engine/services/fakes/FakeSoundSystem.h"

namespace rf {

void FakeSoundChannel::advance(double ms) {
  if (!playing_) return;
  position_ += ms;
  // One step may cross several repeats: length 100, 3 plays, start 0 and advance(250) leave
  // position 50 in the last play. A sound of length 0 never completes.
  while (playing_ && length_ > 0 && position_ >= length_) {
    if (--plays_ > 0) {
      position_ -= length_;
    } else {
      position_ = length_;
      playing_ = false;
      completed_ = true;
    }
  }
}

bool FakeSoundChannel::takeCompletion() {
  bool c = completed_ && !stopped;
  completed_ = false;
  return c;
}

std::shared_ptr<SoundChannel> FakeSoundSystem::play(std::string_view name, double startMs, int plays,
                                                    double volume) {
  auto it = lengths_.find(std::string(name));
  if (it == lengths_.end()) return nullptr;
  plays_.push_back({std::string(name), startMs, plays, volume});
  auto channel = std::make_shared<FakeSoundChannel>(std::string(name), it->second, startMs, plays, volume);
  channels_.push_back(channel);
  return channel;
}

double FakeSoundSystem::lengthMs(std::string_view name) const {
  auto it = lengths_.find(std::string(name));
  return it == lengths_.end() ? 0 : it->second;
}

void FakeSoundSystem::advance(double ms) {
  for (auto& c : playingChannels()) c->advance(ms);
}

void FakeSoundSystem::poll() {
  std::vector<std::shared_ptr<FakeSoundChannel>> done;
  for (auto& w : channels_) {
    if (auto c = w.lock(); c && c->takeCompletion()) done.push_back(c);
  }
  std::erase_if(channels_, [](const auto& w) { return w.expired(); });
  // Callbacks run after the passes over channels_, because one that calls play() appends to that
  // vector.
  for (auto& c : done) {
    if (c->onComplete) c->onComplete();
  }
}

std::vector<std::shared_ptr<FakeSoundChannel>> FakeSoundSystem::playingChannels() const {
  std::vector<std::shared_ptr<FakeSoundChannel>> out;
  for (auto& w : channels_) {
    if (auto c = w.lock(); c && c->playing()) out.push_back(c);
  }
  return out;
}

}  // namespace rf
