#pragma once
// The equipment panel of the viking card box: one row for the weapon and one for the armour,
// each showing its level (0 to 3) with stars and a buy button with the next level's price in
// gold. A bought level is paid here at once; the panel then sends "WEAPON" or "ARMOR", the
// bubbling "ARMORY" (the document class saves and redraws) and the bubbling "SOUND_TAP".
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class Animator;
class Player;
class UnitCard;

namespace armoryEvents {
inline constexpr std::string_view Weapon = "WEAPON";
inline constexpr std::string_view Armor = "ARMOR";
inline constexpr std::string_view Armory = "ARMORY";  // bubbles
}  // namespace armoryEvents

// One upgrade row: the level clips `atkItem` and `armorItem` (frames 1 to 4 for levels 0 to 3,
// each with its `stars` and an effect player `animator`) and the buy button `btn`. The weapon
// row shows only its `atkItem`, the armour row only its `armorItem`.
class ArmoryItem : public MovieClip {
 public:
  ArmoryItem();

  MovieClip& atkItem;
  MovieClip& armorItem;
  MovieClip& btn;
  bool isEnabled = false;

  void enable();
  void disable();
  // Shows the level on the row's clip and its stars.
  void showLevel(MovieClip& levelClip, std::uint32_t level);
};

class ArmoryBox : public MovieClip {
 public:
  static constexpr std::uint32_t kThousandsFrom = 9999;
  static constexpr double kEffectHoldSeconds = 0.5;
  static constexpr double kEffectFadeSeconds = 0.5;
  // The effect's tint by the level just bought.
  static constexpr Rgb kLevelTints[] = {0x36CC44, 0xCC3636, 0xCCBA38};

  ArmoryBox();

  ArmoryItem& atkItem;
  ArmoryItem& armorItem;
  std::shared_ptr<UnitCard> unitCard;
  Player* player = nullptr;
  std::uint32_t atkCost = 0;
  std::uint32_t armorCost = 0;

  void init(std::shared_ptr<UnitCard> unit, Player* owner);
  void upgradeAtk(Event* event = nullptr);
  void upgradeArmor(Event* event = nullptr);

  // How a price shows on a button: the number, or whole thousands and "k" above 9999.
  static std::string priceText(std::uint32_t price);

 private:
  struct Row;
  std::uint32_t initRow(ArmoryItem& row, MovieClip& levelClip, std::uint32_t level, std::string_view kind);
  void upgrade(ArmoryItem& row, MovieClip& levelClip, std::uint32_t& level, std::uint32_t price,
               std::string_view effect, std::string_view event);
};

}  // namespace rf
