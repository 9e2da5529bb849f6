#pragma once
// Plays short effect clips over cards (a hit, a heal, a death, a level-up, a profession's idle
// effect …). init() makes the type's designed clip a child and steps its frames by clock time,
// not by display frames, so an effect lasts the same at any frame rate. A slow display frame
// skips frames of the effect, but every frame's cue that was passed still runs, once.
//
// Clips that cue "FADE_OUT" fade out and are then removed; a level-up sends the bubbling
// "ANIMATION_LEVEL_COMPLETE" when it ends; the death clip's own "DEATH_COMPLETE" bubbles.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

namespace animationEvents {
inline constexpr std::string_view LevelComplete = "ANIMATION_LEVEL_COMPLETE";  // bubbles
inline constexpr std::string_view DeathComplete = "DEATH_COMPLETE";            // bubbles, from the clip
inline constexpr std::string_view FadeOut = "FADE_OUT";                        // on the clip only
}  // namespace animationEvents

class Animator : public MovieClip {
 public:
  static constexpr double kHitX = 75;
  static constexpr double kHitY = 110;
  static constexpr double kLevelFadeSeconds = 1;
  static constexpr double kFadeSeconds = 0.3;

  // One row of the effect table.
  struct Effect {
    std::string_view type;
    std::string_view clip;  // the designed clip's symbol
    bool stopsRunning;      // removes the running clip first
    bool holdsLast;         // keeps its last frame until its fade-out ends
  };
  static const Effect* effectOf(std::string_view type);

  Animator();
  ~Animator() override;

  std::string type;
  std::shared_ptr<MovieClip> targetAnimation;
  std::uint32_t fps = 0;  // milliseconds per frame of the current clip
  std::uint32_t numFrames = 0;
  std::uint32_t frameCount = 0;
  double dt = 0;
  double _t = -1;

  void init(std::string_view type, bool rotate = false);
  void killAnimation();

 private:
  void updateFrames();
  void showFrame(int frame);
  void onFadeOut(Event&);
  void removeClip();
};

// The spark the dice area puts where a thrown die hits a wall: it stays on its first frame.
class Spark : public MovieClip {
 public:
  Spark() { stop(); }
};

}  // namespace rf
