/*
 * init binds a unit and its owner, fills the card view and the armoury, and sets the layout by
 * whether the unit is weak; refresh runs it again for the same pair. Presses mostly become events:
 * the box itself changes only the card's name and hidden flag, while selling, curing and deck
 * changes are left to its listeners. The rename button toggles editMode between "DEFAULT" and
 * "EDIT". Most helpers rely on the non-null card that init has checked.
 */
#include "screens/Cards/CardBox.h"

#include <algorithm>
#include <cctype>
#include <utility>
#include <vector>

#include "core/Numbers.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/NineSlice.h"
#include "engine/time/Scheduler.h"
#include "model/BadWords.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/LevelManager.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/ArmoryBox.h"
#include "screens/Cards/CardGraphics.h"
#include "ui/Buttons/ButtonSell.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/lang/LangTool.h"
#include "ui/util/FontManager.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

namespace ev = cardBoxEvents;
constexpr std::string_view kDefault = "DEFAULT";
constexpr std::string_view kEdit = "EDIT";
constexpr std::string_view kNoProfession = "Z_DEFAULT";
// Selling and deck changes both need more units than this; having exactly this many is not enough.
constexpr std::size_t kDeckMax = static_cast<std::size_t>(GAMERULES::CARDS_DECK_MAX);
constexpr double kCriticalEntry = 5;
constexpr double kPercent = 100;
constexpr double kPermille = 1000;
// Turns tenths of a percent into percent, for the dodge chance and for the armour line alike.
constexpr double kDodgeDivisor = 10;
constexpr std::string_view kPulseTag = "pulse";

std::string key(std::string_view k) { return LangTool::translateQuick(k, true); }
std::string whole(double v) { return numberText(roundHalfUp(v)); }
// The unsigned char parameter matters: names can hold bytes above 127, and passing those to
// tolower as negative values is undefined.
std::string lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}
std::string upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}
// Replaces the first occurrence only; a text without the placeholder comes back unchanged.
std::string replace(std::string text, std::string_view from, std::string_view to) {
  if (const auto at = text.find(from); at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

CardBox::CardBox()
    : cardGfx(child<CardGraphics>("cardGfx")),
      armoryBox(child<ArmoryBox>("armoryBox")),
      cureBtn(child<MovieClip>("cureBtn")),
      cureBtnHelp(child("cureBtnHelp")),
      armoryBtnHelp(child("armoryBtnHelp")),
      freeText(child<TextField>("freeText")),
      statsText(child<TextField>("statsText")),
      statsTextExtra(child<TextField>("statsTextExtra")),
      nameBtn(child<MovieClip>("nameBtn")),
      nameBtnText(child<TextField>("nameBtnText")),
      hiddenBox(child<CheckBox>("hiddenBox")),
      sellBtn(child<ButtonSell>("sellBtn")) {
  stop();
  nameBtnText.setMouseEnabled(false);
  sellBtn.on(events::MouseDown, this, "sell", [this](Event&) { sell(); });
  nameBtn.on(events::MouseDown, this, "rename", [this](Event&) { rename(); });
  cureBtn.child("crystalBtn").on(events::MouseDown, this, "cure", [this](Event&) { dispatch(ev::CureCard); });
  cureBtn.child("watchBtn").on(events::MouseDown, this, "watch", [this](Event&) { dispatch(ev::CureCardAdvert); });
  cureBtn.child<TextField>("textValue").setText(numberText(GAMERULES::UNIT_DEAD_COST));
  LangTool::translate("#rename", nameBtnText);
  hiddenBox.setVisible(false);
  sellBtn.setVisible(false);
  LangTool::translate("#cure", cureBtn.child<TextField>("lang_cure"));
  LangTool::translate("#stats", child<TextField>("lang_stats"));
  LangTool::translate("#armory", child<TextField>("lang_armory"));
  LangTool::translate("#card", child<TextField>("lang_card"));
  LangTool::translate("#watch_advert", cureBtn.child<MovieClip>("adBtn").child<TextField>("textValue"));
  for (auto* field : {&freeText, &statsText, &statsTextExtra}) field->setMouseEnabled(false);
  armoryBox.on(armoryEvents::Weapon, this, "weapon", [this](Event&) { pulseIcon("weaponUpgrade"); });
  armoryBox.on(armoryEvents::Armor, this, "armor", [this](Event&) { pulseIcon("armorUpgrade"); });
  // The designed positions are recorded once, before layOut moves anything. layOut reads entries 0
  // and 1 as the rename button and its label, so these two must stay first.
  for (auto* moved : {static_cast<DisplayObject*>(&nameBtn), static_cast<DisplayObject*>(&nameBtnText),
                      &child("currencyItem"), &child("shadow")}) {
    placed_.push_back({moved, {moved->x(), moved->y()}});
  }
  panelHeight_ = child<NineSlice>("panel").height();
}

// The designed layout is the one for a weak unit, with its cure button; a healthy unit gets a
// shorter panel. Starting from the recorded positions each time keeps repeated calls from adding
// up their shifts.
void CardBox::layOut(bool weak) {
  for (const auto& [object, at] : placed_) object->setPosition(at.x, at.y);
  auto& panel = child<NineSlice>("panel");
  auto& shadow = child("shadow");
  panel.setHeight(panelHeight_);
  shadow.setScaleY(1);
  if (weak) return;
  const Point rename = placed_[0].designed, label = placed_[1].designed;
  nameBtn.setPosition(kHealthyRename.x, kHealthyRename.y);
  // The label keeps its designed offset from the button: if it was designed 10 to the right of it,
  // it stays 10 to the right.
  nameBtnText.setPosition(kHealthyRename.x + label.x - rename.x, kHealthyRename.y + label.y - rename.y);
  auto& gold = child("currencyItem");
  gold.setY(kHealthyGoldY);
  panel.setHeight(kHealthyPanelHeight);
  // The soft shadow shrinks with the panel, its top edge kept where it is.
  const Rect box = shadow.getBounds(this);
  // For a shadow 400 high and a panel 100 shorter, the scale is 300 / 400 = 0.75.
  const double scale = (box.height - (panelHeight_ - kHealthyPanelHeight)) / box.height;
  shadow.setScaleY(scale);
  // Scaling works from the shadow's origin, so its top edge would move. With the top at -100 and a
  // scale of 0.75 the edge comes to -75, and a y of -25 takes it back to -100. This holds for a
  // shadow designed at y 0.
  shadow.setY(box.y * (1 - scale));
}

TextField& CardBox::nameField() { return cardGfx.nameText; }

void CardBox::init(std::shared_ptr<UnitCard> unit, Player* owner) {
  card = std::move(unit);
  player = owner;
  // With no unit the box keeps showing what it showed before.
  if (!card) return;
  cardGfx.init(card, player);
  armoryBox.init(card, player);
  hiddenBox.setChecked(card->hidden);
  hiddenBox.on(buttonEvents::Checked, this, "hidden", [this](Event&) {
    if (card) card->hidden = hiddenBox.isChecked;
    dispatch(ev::CardHidden);
  });
  sellBtn.init("GOLD", toU32(GAMERULES::getCardValue(*card)));
  // Only a player with more units than a deck holds may sell, so a sale still leaves enough to
  // fill one.
  hasCards = player && player->cards && player->cards->unitCards.size() > kDeckMax;
  // The button is only dimmed, not blocked: a press on it still reaches sell, which answers with
  // MoreCards.
  sellBtn.setAlpha(hasCards ? 1 : 0.5);
  // The name field takes typing in both modes; only the rename button stores what was typed.
  auto& name = nameField();
  name.setType(TextFieldType::Input);
  // init runs again on each refresh; remembering the field keeps its listeners from being
  // registered a second time.
  if (nameListened_ != &name) {
    name.on(events::Enter, this, "enter", [this](Event& e) { onNameKey(e); });
    name.on(events::FocusOut, this, "focusOut", [this](Event& e) { onNameFocusOut(e); });
    nameListened_ = &name;
  }
  const bool weak = card->isWeak();
  layOut(weak);
  cureBtn.setVisible(weak);
  cureBtnHelp.setVisible(weak);
  // The tint covers the cure button when the crystals do not reach the price, and also when there
  // is no player.
  if (weak) cureBtn.child("tint").setVisible(!player || player->crystals < GAMERULES::UNIT_DEAD_COST);
  writeStats();
}

void CardBox::refresh() { init(card, player); }

// Percentages are worked out as fractions and rounded at the end. For a berserker the class effect
// is added to the critical factor: 1.5 and 0.25 show as 175%. Without a player the mastery factor
// is 1. A profession with no branch of its own gets the plain critical damage.
std::string CardBox::classBonusText(const UnitCard& unit, const Player* player) {
  const double critical =
      GAMERULES::BATTLE_DICE_EFFECT[static_cast<std::size_t>(kCriticalEntry)] *
      (player ? GAMERULES::getMasteryCriticalBonus(*player, unit.unitType) : 1);
  const std::string& job = unit.profession;
  if (job == "BERSERKER") {
    return whole(kPercent * (critical + GAMERULES::getBerserkerEffect(player, unit))) + "% " +
           LangTool::translateQuick("#damage");
  }
  if (job == "SHAMAN") return key("#viking_shaman") + " " + whole(kPercent * GAMERULES::getShamanEffect(player, unit)) + "%";
  if (job == "CHIEFTAIN") {
    return replace(key("#viking_chieftain"), "[X]", whole(kPercent * GAMERULES::getChieftainEffect(player, unit)));
  }
  if (job == "ROGUE") {
    auto text = replace(LangTool::translateQuick("#viking_rogue"), "[X]",
                        whole(kPercent * GAMERULES::getRogueEffect(player, unit)));
    // The dodge chance is held in tenths of a percent, so 150 would read as 15.
    return replace(text, "[Y]", numberText(GAMERULES::BATTLE_DODGE_CHANCE / kDodgeDivisor));
  }
  return whole(kPercent * critical) + "% " + LangTool::translateQuick("#damage");
}

// Collects label and value pairs first and joins them at the end, so an optional line such as the
// class can be left out without a stray line break.
std::string CardBox::statsLines(UnitCard& unit, const Player* player) {
  std::vector<std::pair<std::string, std::string>> lines;
  if (unit.profession != kNoProfession) {
    // The profession's name doubles as its text key: "ROGUE" becomes "#rogue".
    std::string job = "#";
    job.append(lower(unit.profession));
    lines.emplace_back(key("#class"), key(job));
  }
  lines.emplace_back(key("#hitpoints"), numberText(unit.getHP(player)));
  std::string attack = numberText(unit.getAttack(player));
  if (unit.isWeak()) attack.append(" (").append(upper(LangTool::translateQuick("#weak"))).append(")");
  lines.emplace_back(key("#attack"), attack);
  // Rounding in thousandths before dividing by 10 keeps one decimal: an armour effect of 0.877
  // leaves 0.123, then 123, and shows as 12.3%.
  const double armour = roundHalfUp((1 - unit.getArmorEffect(player)) * kPermille) / kDodgeDivisor;
  lines.emplace_back(key("#armor"), numberText(armour) + "%");
  const auto level = LevelManager::getLevel("unit", unit.xp, toS32(unit.tier));
  // At the top level there is no further target, so a word takes the place of the gain and target
  // numbers.
  lines.emplace_back("XP", level.lvl >= GAMERULES::UNIT_LEVEL_MAX
                               ? key("#maxed")
                               : numberText(level.gain) + "/" + numberText(level.target));
  std::string out;
  for (const auto& [label, value] : lines) {
    if (!out.empty()) out.append("\n");
    out.append(label).append(": ").append(value);
  }
  return out;
}

void CardBox::writeStats() {
  auto& bonus = child<MovieClip>("classBonus").child<TextField>("textValue");
  const std::string text = classBonusText(*card, player);
  bonus.setText(text);
  if (static_cast<double>(bonus.length()) > kLongBonusChars) bonus.setY(kLongBonusY);
  // The plate under the bonus fits its lines, so a one-line bonus leaves no empty half.
  child<MovieClip>("classBonus").child<NineSlice>("plate").setHeight(bonus.textHeight() + kBonusPlateMargin);
  statsText.setText(statsLines(*card, player));
  statsTextExtra.setText(card->profession == "BERSERKER"
                             ? key("#bonus") + ": " + LangTool::translateQuick("#extra_berserker")
                             : std::string());
  const std::string gold = player ? numberText(player->gold) : "0";
  auto& textItem = child<MovieClip>("currencyItem").child<MovieClip>("textItem");
  textItem.child<TextField>("textValue").setText(gold);
  textItem.child<TextField>("textValueBack").setText(gold);
}

// The first press opens editing, the second closes it. The mode goes back to "DEFAULT" before the
// text is judged, so a refused name also ends the edit and a new try needs another press. Empty or
// invalid text is replaced by the stored name; only a valid one is written to the card.
void CardBox::rename() {
  auto& name = nameField();
  if (editMode == kDefault) {
    name.setType(TextFieldType::Input);
    dispatch(ev::EditName);
    editMode = std::string(kEdit);
    LangTool::translate("#save", nameBtnText);
    return;
  }
  editMode = std::string(kDefault);
  name.setType(TextFieldType::Dynamic);
  LangTool::translate("#rename", nameBtnText);
  if (name.text().empty()) {
    name.setText(card->unitName);
    dispatch(ev::ResetName);
  } else if (BadWords::isValid(name.text())) {
    card->unitName = name.text();
    dispatch(ev::SaveName);
  } else {
    name.setText(card->unitName);
    dispatch(ev::InvalidName);
  }
}

// Enter stands in for the save press. Outside edit mode it does nothing, since rename would then
// open an edit instead.
void CardBox::onNameKey(Event&) {
  if (editMode == kEdit) rename();
}

void CardBox::onNameFocusOut(Event&) {
  auto& name = nameField();
  if (name.length() <= CardGraphics::kNameChars) return;
  // Cut by characters, not bytes: a name may hold å, þ or ð.
  std::string cut;
  int chars = 0;
  for (const char c : name.text()) {
    // In UTF-8 the later bytes of a character have the form 10xxxxxx, so only other bytes count as
    // a new one: "Þór" is five bytes but three characters. Stopping at the first byte of the
    // character past the limit never leaves half a character.
    const bool starts = (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    if (starts && ++chars > CardGraphics::kNameChars) break;
    cut += c;
  }
  name.setText(cut);
}

// Both icons share one tag, so a second purchase within the delay cancels the pulse still waiting,
// even if that was for the other icon. The callback holds a bare pointer to the icon, which must
// still exist when the delay ends.
void CardBox::pulseIcon(std::string_view iconName) {
  auto* scheduler = Scheduler::current();
  if (!scheduler) return;
  scheduler->killDelayedCallsTo(this, kPulseTag);
  auto* icon = &cardGfx.unitItems.child(iconName);
  scheduler->delayedCall(kIconPulseDelay, this, kPulseTag, [icon] { Zoomer::zoom(*icon, false); });
}

void CardBox::sell() {
  if (!hasCards) {
    dispatch(ev::MoreCards);
    return;
  }
  // Selling a card that is in the deck has its own event, so listeners can treat it differently;
  // nothing is removed here.
  dispatch(inDeck ? ev::SellDeck : ev::Sell);
}

void CardBox::switchDeck() {
  // A missing player or collection counts as no units and ends in MoreCardsSelect.
  const std::size_t units = player && player->cards ? player->cards->unitCards.size() : 0;
  if (units <= kDeckMax) {
    dispatch(ev::MoreCardsSelect);
  } else if (!inDeck && deckFull) {
    dispatch(ev::NoDeckSlots);
  } else {
    dispatch(ev::UpdateSelected);
  }
}

}  // namespace rf
