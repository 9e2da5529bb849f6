#pragma once
// How a card, booster or chest view tells a tap from a scroll of the strip it lies on. A press
// stores where the strip's content is; a sampling timer (every 250 ms, for 5 s) marks the press
// as moved once the content has gone 15 units or more from there; a release counts as a tap when
// the content is back within 15 units and the press was never marked moved. Without a scroll
// area the content stands still at (0, 0), so every release on the view counts.
//
// A release counts only after a press on the same view: a finger that went down elsewhere and
// lifts over the view selects nothing.
#include <functional>
#include <memory>

#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayObject.h"
#include "engine/time/Timer.h"

namespace rf {

class IOSScrollArea;

class CardTapRule {
 public:
  static constexpr double kTolerance = 15;
  static constexpr double kSampleMs = 250;
  static constexpr int kSamples = 20;

  // The rule answers presses on `view` while the view lives; `tapped` runs for each counted tap.
  CardTapRule(DisplayObject& view, std::function<void()> tapped);

  // Strip mode: samples the given area's content between press and release.
  void useScrollArea(IOSScrollArea* area);
  // Starts listening; calling it again changes nothing.
  void listen();

  bool moved() const { return moved_; }
  bool pressed() const { return pressed_; }

 private:
  Point contentPosition() const;
  void onPress(MouseEvent& e);
  void onRelease(MouseEvent& e);
  void onSample(Event& e);
  void endPress();

  DisplayObject& view_;
  std::function<void()> tapped_;
  IOSScrollArea* area_ = nullptr;
  std::weak_ptr<const void> areaLife_;
  std::unique_ptr<Timer> timer_;
  Point stored_;
  bool moved_ = false;
  bool pressed_ = false;
  bool listening_ = false;
};

}  // namespace rf
