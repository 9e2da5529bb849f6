#pragma once
// The guided tutorial's overlay for one step: it dims the whole stage except the one control the
// step is about, rings that control, points an arrow at it and shows the step's text beside it.
// Only the ringed control takes a press, which sends the bubbling "INTERACT"; a press anywhere
// else sends "NOTIFY" (not bubbling) and pulses the ring, at most once every 0.8 s. Presses
// count only once the step's delay has passed. The control's place is asked for every frame, so
// the ring follows a control that moves or appears late.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/display/Geometry.h"

namespace rf {

class TutorialScreen : public MovieClip {
 public:
  static constexpr const char* kInteract = "INTERACT";
  static constexpr const char* kNotify = "NOTIFY";
  static constexpr double kBackdropFadeS = 0.3;
  static constexpr double kTextDelayS = 0.4;
  static constexpr double kTextFadeS = 0.5;
  static constexpr double kNotifyS = 0.8;
  static constexpr double kPulseScale = 1.2;
  static constexpr double kPulseS = 0.5;
  // Room between the control and the ring round it, and the ring's corner.
  static constexpr double kRingMargin = 8;
  static constexpr double kRingCorner = 18;
  // The text panel keeps this far from the control and from the stage's edges.
  static constexpr double kTextGap = 64;
  static constexpr double kEdge = 16;
  // Where the control is asked for before it has a place: the stage's centre.
  static constexpr double kFallbackSize = 120;
  static constexpr double kEmblemPanelHeight = 232;

  TutorialScreen();

  // The step, the key of its text and the delay before it takes presses.
  void init(std::string_view stepName, std::string_view textKey, double delaySeconds);
  // The two tribe emblems under the text, the first plain and the second lit.
  void showEmblems(std::string_view plain, std::string_view lit);
  // While another box explains the step, only the ring and the arrow stay.
  void hideBackdropAndText();
  void end() {}

  // The control's bounds in this overlay's space; empty while it has none.
  std::function<std::optional<Rect>()> locate;

  std::string step;
  bool interactive = false;
  bool notifying = false;
  // Where the ring stands now, for tests and the driver.
  const Rect& ring() const { return ring_; }

 private:
  void follow();
  void place(const Rect& control);
  void pressOutside();

  Rect ring_;
  bool placed_ = false;
};

}  // namespace rf
