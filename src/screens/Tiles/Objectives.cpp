/*
 * Keeps one uncleared objective chosen and its glow pulsing. `init` marks the cleared ones and
 * chooses the first that is left; a press moves the choice through `selectObjective`. The glow is
 * a chain of two tweens that start each other until `stopGlow` breaks it.
 */
#include "screens/Tiles/Objectives.h"

#include <algorithm>
#include <string>

#include "engine/time/Scheduler.h"
#include "ui/util/Zoomer.h"

namespace rf {

namespace {

std::string objectiveFrame(double id, const char* state) {
  // Gives frame names such as "2_default" or "2_complete".
  return std::to_string(static_cast<int>(id)) + "_" + state;
}

}  // namespace

Objective::Objective()
    : bg(child<MovieClip>("bg")), checkmark(child("checkmark")), glow(child<MovieClip>("glow")) {
  stop();
  checkmark.setVisible(false);
  checkmark.setMouseEnabled(false);
  glow.setMouseEnabled(false);
  glow.setVisible(false);
}

void Objective::setDefault() {
  // A cleared objective keeps its "complete" frame, so `selectObjective` can call this on the
  // whole row.
  if (!cleared) bg.gotoAndStop(objectiveFrame(ID, "default"));
  glow.setVisible(false);
}

void Objective::setCleared(bool shownBefore) {
  cleared = true;
  setMouseEnabled(false);
  setMouseChildren(false);
  checkmark.setVisible(true);
  bg.gotoAndStop(objectiveFrame(ID, "complete"));
  // Everything above applies on each filling; only the delayed pulse is kept for the first.
  if (shownBefore) return;
  if (auto* scheduler = Scheduler::current()) {
    scheduler->delayedCall(kPulseDelaySeconds, this, "pulse",
                           [this] { Zoomer::zoom(checkmark, true, 1, kPulseScale, kPulseSeconds); });
  }
}

void Objective::setSelected() { bg.gotoAndStop(objectiveFrame(ID, "complete")); }

Objectives::Objectives() : helpObjectivesBtn(child("helpObjectivesBtn")) {
  stop();
  for (int i = 0; i < kObjectives; ++i) {
    Objective& item = child<Objective>("objective" + std::to_string(i));
    items_[static_cast<std::size_t>(i)] = &item;
    // IDs run from 1 to 3, the numbers that the list of cleared objectives is searched for.
    item.ID = i + 1;
    item.on(events::MouseDown, this, "select", [this, &item](Event&) { selectObjective(item); });
    item.setDefault();
    item.glow.gotoAndStop(i + 1);
  }
  // Without this the pulse would go on restarting itself after the row has left the stage.
  on(events::RemovedFromStage, this, "glow", [this](Event& e) {
    if (e.target == this) stopGlow();
  });
}

void Objectives::init(const std::vector<double>& cleared, bool shownBefore) {
  const auto holds = [&](double id) { return std::find(cleared.begin(), cleared.end(), id) != cleared.end(); };
  // With all three cleared no checkmark pulses, even on the first filling.
  const bool all = std::all_of(items_.begin(), items_.end(), [&](Objective* o) { return holds(o->ID); });
  for (Objective* item : items_) {
    if (holds(item->ID)) item->setCleared(shownBefore || all);
  }
  // With 1 and 3 cleared, 2 is chosen. With all cleared the loop finds nothing, and
  // `selectedObjective` keeps its value.
  for (Objective* item : items_) {
    if (item->cleared) continue;
    selectedObjective = item->ID;
    item->setSelected();
    pulseGlow(*item);
    return;
  }
}

void Objectives::selectObjective(Objective& pressed) {
  if (pressed.cleared) return;
  // Must come before `pulseGlow`, which overwrites `glowing_` and `glowTween_`.
  stopGlow();
  for (Objective* item : items_) item->setDefault();
  selectedObjective = pressed.ID;
  pressed.setSelected();
  pulseGlow(pressed);
}

void Objectives::pulseGlow(Objective& item) {
  glowing_ = &item;
  item.glow.setVisible(true);
  item.glow.setAlpha(1);
  auto* tweens = Tweens::current();
  if (!tweens) return;
  // Dims slowly and comes back quickly, over and over while the row is shown.
  glowTween_ = tweens->to(item.glow, kGlowDimSeconds,
                          {.alpha = kGlowDimAlpha, .owner = this, .onComplete = [this] {
                             // A null `glowing_` ends the chain here.
                             if (!glowing_) return;
                             glowTween_ = Tweens::current()->to(glowing_->glow, kGlowBackSeconds,
                                                                {.alpha = 1, .owner = this, .onComplete = [this] {
                                                                   if (glowing_) pulseGlow(*glowing_);
                                                                 }});
                           }});
}

// May be called with nothing glowing.
void Objectives::stopGlow() {
  if (glowTween_ && Tweens::current()) Tweens::current()->kill(glowTween_);
  glowTween_ = 0;
  if (glowing_) glowing_->glow.setVisible(false);
  glowing_ = nullptr;
}

}  // namespace rf
