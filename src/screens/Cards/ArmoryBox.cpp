/*
 * init fills both rows from the unit's weapon and armour levels and decides whether each button
 * may buy. A press runs through upgrade, which raises the level on the shared unit card, takes the
 * gold and starts the effect before it sends its events. Prices and enabled flags are those of the
 * last init, so init has to run again after gold or levels change.
 */
#include "screens/Cards/ArmoryBox.h"

#include "engine/display/DisplayEvents.h"
#include "engine/time/Tweens.h"
#include "model/Cards/UnitCard.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "ui/Animations/Animator.h"

namespace rf {
namespace {
constexpr std::string_view kSoundTap = "SOUND_TAP";
constexpr std::uint32_t kThousand = 1000;
}  // namespace

ArmoryItem::ArmoryItem()
    : atkItem(child<MovieClip>("atkItem")), armorItem(child<MovieClip>("armorItem")), btn(child<MovieClip>("btn")) {
  stop();
  for (MovieClip* level : {&atkItem, &armorItem}) {
    level->stop();
    level->child<MovieClip>("stars").stop();
  }
  btn.setMouseChildren(false);
}

void ArmoryItem::enable() {
  btn.child("tint").setVisible(false);
  isEnabled = true;
}

void ArmoryItem::disable() {
  btn.child("tint").setVisible(true);
  isEnabled = false;
}

// Frames count from 1 and levels from 0, so level 2 is frame 3 on both the clip and its stars.
void ArmoryItem::showLevel(MovieClip& levelClip, std::uint32_t level) {
  levelClip.gotoAndStop(static_cast<int>(level) + 1);
  levelClip.child<MovieClip>("stars").gotoAndStop(static_cast<int>(level) + 1);
}

ArmoryBox::ArmoryBox() : atkItem(child<ArmoryItem>("atkItem")), armorItem(child<ArmoryItem>("armorItem")) {
  stop();
  atkItem.armorItem.setVisible(false);
  armorItem.atkItem.setVisible(false);
  atkItem.btn.on(events::MouseDown, this, "atk", [this](Event& e) { upgradeAtk(&e); });
  armorItem.btn.on(events::MouseDown, this, "armor", [this](Event& e) { upgradeArmor(&e); });
}

std::string ArmoryBox::priceText(std::uint32_t price) {
  // 9999 is still written in full, while 12000 becomes "12k".
  if (price > kThousandsFrom) {
    const std::uint32_t thousands = price / kThousand;  // such prices are whole thousands
    return numberText(thousands) + "k";
  }
  return numberText(price);
}

std::uint32_t ArmoryBox::initRow(ArmoryItem& row, MovieClip& levelClip, std::uint32_t level, std::string_view kind) {
  row.showLevel(levelClip, level);
  // At the top level there is no next price: the button disappears, the row is disabled and the
  // cost is 0.
  if (level >= GAMERULES::UNIT_UPGRADE_MAX) {
    row.btn.setVisible(false);
    row.disable();
    return 0;
  }
  const std::uint32_t price = GAMERULES::getUnitArmoryCost(*unitCard, kind);
  row.btn.setVisible(true);
  row.btn.child<TextField>("textValue").setText(priceText(price));
  // Without an owner the price is still shown, but the row stays disabled.
  if (player && player->gold >= price) {
    row.enable();
  } else {
    row.disable();
  }
  return price;
}

void ArmoryBox::init(std::shared_ptr<UnitCard> unit, Player* owner) {
  unitCard = std::move(unit);
  player = owner;
  if (!unitCard) return;
  atkCost = initRow(atkItem, atkItem.atkItem, unitCard->weaponLvl, "weapon");
  armorCost = initRow(armorItem, armorItem.armorItem, unitCard->armorLvl, "armor");
}

void ArmoryBox::upgradeAtk(Event*) {
  if (!unitCard) return;
  upgrade(atkItem, atkItem.atkItem, unitCard->weaponLvl, atkCost, "UPGRADE", armoryEvents::Weapon);
}

void ArmoryBox::upgradeArmor(Event*) {
  if (!unitCard) return;
  upgrade(armorItem, armorItem.armorItem, unitCard->armorLvl, armorCost, "UPGRADE_DEF", armoryEvents::Armor);
}

// `level` refers to the field inside the unit card, so raising it changes the card itself.
// isEnabled carries the result of the gold check made in initRow, so `price` must be the one that
// was compared there.
void ArmoryBox::upgrade(ArmoryItem& row, MovieClip& levelClip, std::uint32_t& level, std::uint32_t price,
                        std::string_view effect, std::string_view event) {
  if (!row.isEnabled || !player || level >= GAMERULES::UNIT_UPGRADE_MAX) return;
  level += 1;
  player->gold -= price;
  row.showLevel(levelClip, level);
  auto& animator = levelClip.child<Animator>("animator");
  auto* tweens = Tweens::current();
  // An earlier effect may still be fading, and its tween would pull the new effect's alpha down.
  tweens->killTweensOf(animator);
  // The level is already raised here, so the first upgrade takes entry 0. The table needs a tint
  // for each level up to UNIT_UPGRADE_MAX.
  animator.setTint(kLevelTints[level - 1], 1);
  animator.setAlpha(1);
  animator.init(effect);
  tweens->to(animator, kEffectFadeSeconds, {.alpha = 0.0, .delay = kEffectHoldSeconds, .owner = this});
  // The box may refill itself from these events: nothing of the row is touched after them.
  dispatch(event);
  dispatch(armoryEvents::Armory, true);
  dispatch(kSoundTap, true);
}

}  // namespace rf
