/*
 * Sets the badge's difficulty frame and shows one item per tribe, hiding the items left over.
 */
#include "screens/Tiles/MobSetup.h"

#include <algorithm>
#include <map>

namespace rf {

MobSetup::MobSetup()
    : factionDifficulty(child<MovieClip>("factionDifficulty")),
      items{&child<MovieClip>("item0"), &child<MovieClip>("item1"), &child<MovieClip>("item2")} {
  stop();
}

void MobSetup::init(std::vector<std::string> tribes, double difficulty) {
  static const std::map<double, const char*> kLooks = {{1, "easy"}, {2, "medium"}, {3, "hard"}};
  // The key must match exactly, so 1.5 gives "expert".
  const auto look = kLooks.find(difficulty);
  factionDifficulty.gotoAndStop(look == kLooks.end() ? "expert" : look->second);
  // `tribes` is a copy, so the caller's order stays as it was.
  std::sort(tribes.begin(), tribes.end());
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i]->setVisible(i < tribes.size());
    if (i < tribes.size()) items[i]->gotoAndStop(tribes[i]);
  }
}

}  // namespace rf
