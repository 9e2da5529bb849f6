/*
 * Runs two selectors of three items each, which find the pressed item by its position and report
 * it as selectedType, counted from 1. Both set selectedType before sending UPDATE, so a listener
 * reads the new choice. The tier selector switches opacity at once, while the tribe selector
 * tweens scale and opacity.
 */
#include "ui/Tabs/TabsTiers.h"

#include <string>

#include "engine/time/Tweens.h"
#include "ui/Tabs/TabItem.h"

namespace rf {

namespace {
// Index 0 gives "item1", the name used in the design.
std::string itemName(int i) { return "item" + std::to_string(i + 1); }

// Finds the item by identity; -1 means the target is none of the three.
int indexOf(const std::array<MovieClip*, 3>& items, const EventDispatcher* target) {
  for (int i = 0; i < 3; ++i) {
    if (items[static_cast<std::size_t>(i)] == target) return i;
  }
  return -1;
}
}  // namespace

TabsTiers::TabsTiers() {
  stop();
  for (int i = 0; i < kOptions; ++i) {
    auto& item = child<MovieClip>(itemName(i));
    items_[static_cast<std::size_t>(i)] = &item;
    item.gotoAndStop(i + 1);
    item.setAlpha(0);
    item.on(events::MouseDown, this, &TabsTiers::onPress);
  }
  items_[0]->setAlpha(1);
}

void TabsTiers::onPress(MouseEvent& e) {
  int i = indexOf(items_, e.currentTarget);
  // With tier 2 chosen, a press on the second item gives i = 1 and stops here, so no UPDATE is
  // sent.
  if (i < 0 || selectedType == static_cast<std::uint32_t>(i + 1)) return;
  selectedType = static_cast<std::uint32_t>(i + 1);
  for (int k = 0; k < kOptions; ++k) items_[static_cast<std::size_t>(k)]->setAlpha(k == i ? 1 : 0);
  dispatch(tabEvents::Update, false);
}

TabsVikings::TabsVikings() {
  stop();
  for (int i = 0; i < kOptions; ++i) {
    auto& item = child<MovieClip>(itemName(i));
    items_[static_cast<std::size_t>(i)] = &item;
    item.gotoAndStop(TabItem::kDefault);
    item.on(events::MouseDown, this, &TabsVikings::onPress);
    item.child<MovieClip>("item").gotoAndStop(i + 1);
  }
  auto& first = items_[0]->child<MovieClip>("item");
  // Must be read before the first picture is enlarged. This one value is the resting scale of all
  // three pictures.
  defaultScale_ = first.scaleX();
  first.setScale(kChosenScale);
  for (int i = 1; i < kOptions; ++i) items_[static_cast<std::size_t>(i)]->child("item").setAlpha(kOtherAlpha);
}

void TabsVikings::onPress(MouseEvent& e) {
  int i = indexOf(items_, e.currentTarget);
  if (i < 0) return;
  selectedType = static_cast<std::uint32_t>(i + 1);
  for (int k = 0; k < kOptions; ++k) {
    // Every picture gets a tween, so the one chosen before shrinks back without being remembered.
    bool chosen = k == i;
    double scale = chosen ? kChosenScale : defaultScale_;
    Tweens::current()->to(items_[static_cast<std::size_t>(k)]->child("item"), kTweenSeconds,
                          {.scale = scale, .alpha = chosen ? 1.0 : kOtherAlpha});
  }
  dispatch(tabEvents::Update, false);
}

}  // namespace rf
