/*
 * Resets the markers, then lights them from the first up: a count of 2 lights two, 2.5 lights
 * three, and 0 or less none.
 */
#include "screens/Tiles/FoodItems.h"

namespace rf {

FoodItems::FoodItems() : items{&child<MovieClip>("item0"), &child<MovieClip>("item1"), &child<MovieClip>("item2")} {
  stop();
  setDefault();
}

void FoodItems::setDefault() {
  for (auto* item : items) item->gotoAndStop("default");
}

void FoodItems::init(double count) {
  setDefault();
  for (std::size_t i = 0; i < items.size() && static_cast<double>(i) < count; ++i) items[i]->gotoAndStop("active");
}

}  // namespace rf
