#pragma once
// The tribe emblem of a viking's card, with two rings of flame that burn round it while the
// viking has the tribe advantage in battle. Its frames are labelled with the tribes.
#include "engine/clips/MovieClip.h"

namespace rf {

class FactionItem : public MovieClip {
 public:
  static constexpr double kFastSeconds = 4.25;
  static constexpr double kSlowSeconds = 7;

  FactionItem();

  MovieClip& flameFast;
  MovieClip& flameSlow;

  bool active() const { return active_; }
  void activate();
  void deactivate();

 private:
  void turn();
  void stopFlames();
  void onAdded(Event&);
  void onRemoved(Event&);

  bool active_ = false;
};

}  // namespace rf
