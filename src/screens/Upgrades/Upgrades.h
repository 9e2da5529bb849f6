#pragma once
// The upgrades screen: seven rows of permanent upgrades bought with gold, each with its effect
// meter and the price of the next level, the player's gold, the skill training list and a tab
// bar that leads to the masteries. A press on an affordable row fills `upgradeItem` and sends
// "UPGRADE"; the owner confirms, pays and refills the screen with init.
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "model/UpgradeItem.h"

namespace rf {

class Player;
class TrainingItems;
class Tabs;

class Upgrades : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "upgrades_screen";
  static constexpr std::string_view kUpgrade = "UPGRADE";
  static constexpr std::array<std::string_view, 7> kKinds = {"XP",    "GOLD",     "UNIT1",  "UNIT2",
                                                             "UNIT3", "RESOURCE", "BOOSTER"};

  Upgrades();

  void init(const Player& player);
  // The meter's text for an upgrade's effect: "+8%".
  static std::string effectText(double effect);

  TrainingItems& trainingItems;
  Tabs& tabs;
  std::optional<UpgradeItem> upgradeItem;

 private:
  void buy(std::string_view type);

  const Player* player_ = nullptr;
};

}  // namespace rf
