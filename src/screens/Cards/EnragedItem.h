#pragma once
// The burning ring round an enraged viking's attack: a flame clip that turns for as long as the
// rage lasts, seen through the round background `bg`.
#include <memory>

#include "engine/clips/MovieClip.h"

namespace rf {

class EnragedItem : public MovieClip {
 public:
  static constexpr double kTurnSeconds = 8;
  static constexpr double kFadeSeconds = 0.3;

  EnragedItem();

  bool isActive = false;

  void activate();
  void deactivate();

  MovieClip* flame() const { return flame_.get(); }

 private:
  DisplayObject& bg_;
  std::shared_ptr<MovieClip> flame_;
};

}  // namespace rf
