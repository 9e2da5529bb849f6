/*
 * Turns window events and frame times into lists of steps for the caller to carry out in order; an
 * empty list asks for nothing.
 */
#include "platform/Lifecycle.h"

namespace rf {

Lifecycle::Steps Lifecycle::start(double nowMs) {
  if (started_) return {};
  started_ = true;
  lastFrameMs_ = nowMs;
  // Activation is then left to restored().
  if (minimised_) return {};
  active_ = true;
  return {Step::Activate};
}

Lifecycle::Steps Lifecycle::minimised() {
  minimised_ = true;
  if (!active_) return {};
  active_ = false;
  return {Step::Deactivate};
}

Lifecycle::Steps Lifecycle::restored() {
  minimised_ = false;
  // Before start() only the flag changes, and start() activates.
  if (active_ || !started_ || quitting_) return {};
  active_ = true;
  return {Step::Activate};
}

Lifecycle::Steps Lifecycle::closeRequested() {
  if (quitting_) return {};
  quitting_ = true;
  Steps steps;
  if (active_) steps.push_back(Step::Deactivate);
  active_ = false;
  steps.push_back(Step::Quit);
  return steps;
}

Lifecycle::Steps Lifecycle::frame(double nowMs) {
  if (!started_ || quitting_) return {};
  double gap = nowMs - lastFrameMs_;
  lastFrameMs_ = nowMs;
  // A gap of exactly kSleepGapMs still counts as an ordinary frame.
  if (gap <= kSleepGapMs) return {};
  if (!active_) return {Step::SkipTime};
  return {Step::Deactivate, Step::SkipTime, Step::Activate};
}

}  // namespace rf
