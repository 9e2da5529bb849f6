#pragma once
// The menu bar: the counters of the player's currencies and points, the avatar with its level
// badge, the buttons that open the main screens, the daily quest's badge, the time to the next
// income event and, in debug builds, a debug button. It only shows things; the document class
// handles every press.
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "ui/MenuItems/MenuItems.h"

namespace rf {

class Player;

class Menu : public MovieClip {
 public:
  static constexpr std::string_view kSymbol = "Menu";
  static constexpr std::string_view kHighlighted[] = {"upgrades", "social", "tutorials", "cards", "album"};
  static constexpr double kPulseScale = 1.25;
  static constexpr double kPulseS = 0.5;

  Menu();

  void activateButton(std::string_view target);
  void deactivateButton(std::string_view target);
  void updateStats(const Player& player);

  menu::PlayerAvatar& levelItem() { return child<menu::PlayerAvatar>("levelItem"); }
  void showAvatar(const std::string& name) { levelItem().showAvatar(name); }
  void showApSeconds(double seconds) { child<menu::AP>("apItem").init(seconds); }
  void hideTutorials() { child<menu::Tutorial>("tutorialsItem").hide(); }
  // Pulses a counter's icon, as when its value grows.
  void pulse(std::string_view counter);
  menu::CounterItem& counter(std::string_view name) { return child<menu::CounterItem>(name); }
};

}  // namespace rf
