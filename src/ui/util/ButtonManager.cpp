/*
 * Switches a button's mouse input and its look together, so the two cannot disagree after a call.
 */
#include "ui/util/ButtonManager.h"

#include "engine/clips/MovieClip.h"

namespace rf {

namespace {
void setInput(DisplayObject& button, bool on) {
  button.setMouseEnabled(on);
  // Children receive mouse input separately, so a container needs both switches.
  if (auto* c = button.asContainer()) c->setMouseChildren(on);
}
}  // namespace

void ButtonManager::initButtonAlpha(DisplayObject& button, bool enable) {
  setInput(button, enable);
  button.setAlpha(enable ? 1 : kDisabledAlpha);
}

void ButtonManager::initButtonFrame(MovieClip& button, bool enable) {
  setInput(button, enable);
  button.gotoAndStop(enable ? "enabled" : "disabled");
}

}  // namespace rf
