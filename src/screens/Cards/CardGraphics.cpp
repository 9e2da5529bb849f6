/*
 * Draws one card, whatever its type, into a clip that holds the parts for all of them and shows
 * only those needed. init binds the card and its player, then refreshCard picks the drawing by
 * TYPE; units go through drawUnit, which reads the unit's state and uses up its one-time levelUp
 * and updateXP flags. initAlbum is a separate, reduced way in for units. Selection, flame and
 * profession effects are loops that start themselves again, so they run until they are killed, at
 * the latest when the card leaves the stage. Taps are only reported, as CardSelected events.
 */
#include "screens/Cards/CardGraphics.h"

#include <utility>

#include "core/Log.h"
#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/LevelManager.h"
#include "model/ModelServices.h"
#include "model/NumberText.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardGlow.h"
#include "screens/Cards/ChestGraphics.h"
#include "screens/Cards/EnragedItem.h"
#include "screens/Cards/FactionItem.h"
#include "screens/Cards/HpMeter.h"
#include "screens/Cards/UnitGraphics.h"
#include "screens/Cards/XpMeter.h"
#include "ui/Animations/Animator.h"
#include "ui/lang/LangTool.h"
#include "ui/util/FontManager.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

constexpr std::string_view kUnit = "UNIT";
constexpr std::string_view kStrategy = "STRATEGY";
constexpr std::string_view kChest = "CHEST";
// Unlike the three names above, this is no card type: it is the animation that animateLevel gives
// its overlay.
constexpr std::string_view kLevel = "LEVEL";

// Tags of the view's delayed calls.
constexpr std::string_view kDrawLater = "drawLater";
constexpr std::string_view kProfessionCall = "profession";
constexpr std::string_view kFlameCall = "flamePulse";

struct ProfessionLook {
  std::string_view profession;
  std::string_view frontEffect;
  Rgb backTint;
};
constexpr ProfessionLook kProfessionLooks[] = {
    {"BERSERKER", "ANIM_BERSERKER_FRONT", 0x940101},
    {"CHIEFTAIN", "ANIM_CHIEFTAIN_FRONT", 0x183CA5},
    {"SHAMAN", "ANIM_SHAMAN_FRONT", 0x03A700},
    {"ROGUE", "ANIM_ROGUE_FRONT", 0xFDD168},
};

// Returns null for a profession without a row in the table, which animateProfession takes as
// having no effect to play.
const ProfessionLook* professionLook(std::string_view profession) {
  for (const auto& look : kProfessionLooks) {
    if (look.profession == profession) return &look;
  }
  return nullptr;
}

// A strategy card's title: text keys and plain suffixes, joined in order.
struct StrategyTitle {
  std::string_view type;
  std::vector<std::string_view> parts;  // text keys are translated, anything else is written as it is
};
const std::vector<StrategyTitle>& strategyTitles() {
  static const std::vector<StrategyTitle> titles = {
      {"SWAP", {"#swap"}},
      {"HEAL", {"#heal"}},
      {"ENRAGE3", {"#enrage", " x3"}},
      {"STUN2", {"#stun", " x2"}},
      {"SHUFFLE", {"#shuffle"}},
      {"HEAL_ALL", {"#heal", " ", "#all"}},
      {"ENRAGE_ALL", {"#enrage", " ", "#all", " x3"}},
      {"STUN_ALL", {"#stun", " ", "#all", " x2"}},
  };
  return titles;
}

// The two states that light the faction symbol and give the attack number its bonus colour; any
// other state, such as "default", counts as no advantage.
bool isAdvantage(std::string_view faction) { return faction == "good" || faction == "tutorial"; }

bool above0(double v) { return v > 0; }  // false for an unset (NaN) level

}  // namespace

// One maker shared by all card views, created on the first call; the reference lets a caller
// change it in place.
CardGraphics::EventLabelMaker& CardGraphics::eventLabelMaker() {
  static EventLabelMaker maker;
  return maker;
}

// The members are initialised in the order the class declares them, not the order written here, so
// unitItems must be declared before every member that is looked up inside it.
CardGraphics::CardGraphics()
    : blankBg(child("blankBg")),
      unitItems(child<MovieClip>("unitItems")),
      strategyIcon(child<MovieClip>("strategyIcon")),
      strategyTitle(child<TextField>("strategyTitle")),
      chestGfx(child<ChestGraphics>("chestGfx")),
      boostedCard(child<BoosterGraphics>("boostedCard")),
      selectedBox(child("selectedBox")),
      stunGfx(child("stunGfx")),
      boosterMarker(child("boosterMarker")),
      swapArrow(child("swapArrow")),
      spinningSymbol(child("spinningSymbol")),
      textBtn(child<MovieClip>("textBtn")),
      viking(unitItems.child<UnitGraphics>("viking")),
      bg(unitItems.child<MovieClip>("bg")),
      factionSymbol(unitItems.child<FactionItem>("factionSymbol")),
      cardFrame(unitItems.child<MovieClip>("cardFrame")),
      nameText(unitItems.child<TextField>("nameText")),
      attackText(unitItems.child<TextField>("attackText")),
      hpMeter(unitItems.child<HpMeter>("hpMeter")),
      xpMeter(unitItems.child<XpMeter>("xpMeter")),
      weaponUpgrade(unitItems.child<MovieClip>("weaponUpgrade")),
      armorUpgrade(unitItems.child<MovieClip>("armorUpgrade")),
      weaknessItems(unitItems.child<MovieClip>("weaknessItems")),
      enragedSymbol(unitItems.child<EnragedItem>("enragedSymbol")),
      animator(unitItems.child<Animator>("animator")),
      animatorFront(unitItems.child<Animator>("animator_front")),
      animatorBack(unitItems.child<Animator>("animator_back")),
      tap_(*this, [this] { tapped(); }) {
  weaponUpgrade.stop();
  armorUpgrade.stop();
  // Everything optional starts hidden, leaving the blank back for a view with no card. xpMeter and
  // weaknessItems are hidden on their own although unitItems is hidden too: initAlbum shows
  // unitItems without touching them, so they stay off in the album.
  for (DisplayObject* hidden : {&selectedBox, static_cast<DisplayObject*>(&boostedCard),
                                static_cast<DisplayObject*>(&strategyIcon), &spinningSymbol,
                                static_cast<DisplayObject*>(&chestGfx), static_cast<DisplayObject*>(&xpMeter),
                                static_cast<DisplayObject*>(&unitItems), static_cast<DisplayObject*>(&weaknessItems),
                                &unitItems.child("animMasking2"), &stunGfx, static_cast<DisplayObject*>(&textBtn),
                                &swapArrow, &boosterMarker, static_cast<DisplayObject*>(&strategyTitle)}) {
    hidden->setVisible(false);
  }
  blankBg.setVisible(true);
  initPosition();
  nameText.setMaxChars(kNameChars);
  animatorBack.setMask(unitItems.childPtr("animMasking"));
  viking.setMask(unitItems.childPtr("vikingMasking"));
  setMouseChildren(false);
  strategyScale_ = strategyIcon.scaleX();
  strategyIcon.stop();
  on(events::RemovedFromStage, this, &CardGraphics::onRemoved);
  on(animationEvents::DeathComplete, this, &CardGraphics::onDeathComplete);
  on(animationEvents::LevelComplete, this, &CardGraphics::onLevelComplete);
}

CardGraphics::~CardGraphics() = default;

// ---- Modes and taps.

void CardGraphics::initPosition() { originalLocation = {x(), y()}; }

void CardGraphics::resetPosition() { setPosition(originalLocation.x, originalLocation.y); }

// The scroll area is handed over before listening starts, so it is in place for the first touch.
void CardGraphics::initListItem(IOSScrollArea* scrollArea) {
  tap_.useScrollArea(scrollArea);
  initMouse();
}

void CardGraphics::initMouse() { tap_.listen(); }

// Reports on the press itself, where initMouse reports a completed tap; a card given both would
// send CardSelected for each. The flag keeps a second call from adding a second listener.
void CardGraphics::initSelectable() {
  if (selectable_) return;
  selectable_ = true;
  on(events::MouseDown, this, "selectable", [this](Event&) {
    if (interactive_) dispatch(cardEvents::CardSelected, true);
  });
}

void CardGraphics::tapped() {
  if (interactive_) dispatch(cardEvents::CardSelected, true);
}

// Listeners stay attached while interaction is off. They test interactive_ at the moment of the
// event, so switching back on needs no new set-up.
void CardGraphics::enableInteraction() {
  interactive_ = true;
  setMouseEnabled(true);
}

void CardGraphics::disableInteraction() {
  interactive_ = false;
  setMouseEnabled(false);
}

// ---- Binding and drawing.

void CardGraphics::init(std::shared_ptr<Card> bound, const Player* owner, bool battle, bool enemy) {
  // The player and the battle flags must be set before refreshCard, because drawing reads them.
  // With a null card TYPE becomes empty and refreshCard returns at once, so the view keeps the
  // picture it had.
  player = owner;
  card = std::move(bound);
  TYPE = card ? card->TYPE : std::string();
  isBattle = battle;
  isEnemy = enemy;
  // Null for a card that is not a unit; the unit drawing methods test for that and return.
  unitCard = std::dynamic_pointer_cast<UnitCard>(card);
  // Outside battle the unit is prepared for this player before its values are drawn. In battle
  // this step is skipped and the unit is drawn with the state it already has.
  if (!isBattle && TYPE == kUnit && unitCard) unitCard->initBattle(player);
  refreshCard();
}

// The first argument is ignored, and the delay applies to units only. A delayed draw uses
// whichever unit is bound when it fires, not the one bound when it was asked for.
void CardGraphics::refreshCard(std::string_view, double delay) {
  if (!card) return;
  if (TYPE == kUnit) {
    if (delay > 0) {
      Scheduler::current()->delayedCall(delay, this, kDrawLater, [this] { drawUnit(); });
    } else {
      drawUnit();
    }
  } else if (TYPE == kStrategy) {
    initStrategy();
  } else if (TYPE == kChest) {
    chestGfx.setVisible(true);
    blankBg.setVisible(false);
    chestGfx.init(std::dynamic_pointer_cast<ChestCard>(card));
  }
  // Items draw nothing, and a booster is drawn through setBoosted.
}

// unitCard must be set before this is called, as it is read without a test. A frame may lack the
// icon; the icon is hidden for the default profession and for one it has no label for.
void CardGraphics::showProfession(MovieClip& frame) {
  auto* icon = dynamic_cast<MovieClip*>(frame.getChildByName("professionIcon"));
  if (!icon) return;
  const std::string& profession = unitCard->profession;
  const bool shown = profession != GAMERULES::MOB_PROFESSION_DEFAULT && icon->hasLabel(profession);
  icon->setVisible(shown);
  if (shown) icon->gotoAndStop(profession);
}

void CardGraphics::drawUnit() {
  if (!unitCard) return;
  UnitCard& unit = *unitCard;
  showProfession(cardFrame);
  // A dead unit loses its pending animation flags, so they do not play later if it is alive again
  // at a following draw.
  if (!unit.alive) {
    unit.levelUp = false;
    unit.updateXP = false;
  }
  // In battle a dead unit is shown as a blank card. The early return matters: going on would reach
  // initParticles and start the profession loop that endParticles has just stopped. Outside battle
  // a dead unit is drawn in full.
  if (isBattle && !unit.alive) {
    blankBg.setVisible(true);
    stunGfx.setVisible(false);
    setFaction("default");
    endParticles();
    return;
  }
  blankBg.setVisible(false);
  unitItems.setVisible(true);
  if (isBattle) stunGfx.setVisible(unit.stunned > 0);

  // This runs before the levelUp and updateXP flags are cleared below, so it must not ask for a
  // refresh: refreshCard would call drawUnit again with the flags still set, without end.
  refreshUnitXP();
  xpMeter.bg.gotoAndStop(toS32(unit.tier));
  xpMeter.setVisible(true);

  attackText.setText(numberText(unit.getAttack(player, faction_)));

  // An unknown tribe is logged and leaves the background and the symbol on the frames they had.
  if (bg.hasLabel(unit.unitType)) {
    bg.gotoAndStop(unit.unitType);
    factionSymbol.gotoAndStop(unit.unitType);
  } else {
    log::warn("card view: no tribe \"" + unit.unitType + "\"");
  }
  cardFrame.gotoAndStop(toS32(unit.tier));
  // Upgrade levels count from 0 and clip frames from 1, so level 0 shows frame 1 and level 2 shows
  // frame 3. The stars inside follow the same frame number.
  const int weapon = static_cast<int>(unit.weaponLvl) + 1;
  const int armor = static_cast<int>(unit.armorLvl) + 1;
  weaponUpgrade.gotoAndStop(weapon);
  weaponUpgrade.child<MovieClip>("stars").gotoAndStop(weapon);
  armorUpgrade.gotoAndStop(armor);
  armorUpgrade.child<MovieClip>("stars").gotoAndStop(armor);

  // The replacement name is written into the unit itself, not just into the text field, so
  // everything that shares this unit sees it, and the next draw does not log again.
  if (unit.unitName.empty()) {
    log::warn("card view: a viking without a name (" + unit.GUID + ")");
    unit.unitName = "ERROR";
  }
  nameText.setText(unit.unitName);
  hpMeter.init(unit, player, isBattle);
  FontManager::setSpacingTf(attackText, kAttackSpacing);
  FontManager::setSpacingTf(nameText, kNameSpacing);

  // Redraws are frequent, so the symbol is activated only if it is not already active.
  if (unit.enraged > 0) {
    if (!enragedSymbol.isActive) enragedSymbol.activate();
  } else {
    enragedSymbol.deactivate();
  }
  viking.init(unit);
  if (unit.boosterCard) {
    setBoosted(true, unit.boosterCard);
  } else {
    setBoosted(false);
  }
  // The frame equals deadCount, so one death shows frame 1; counts above UNIT_DEAD_COUNT stay on
  // the frame of that limit.
  if (unit.deadCount > 0) {
    weaknessItems.setVisible(true);
    weaknessItems.gotoAndStop(static_cast<int>(std::min(unit.deadCount, GAMERULES::UNIT_DEAD_COUNT)));
  } else {
    weaknessItems.setVisible(false);
  }
  hpMeter.meter.gotoAndStop(isEnemy ? "OPPONENT" : "default");
  updateAttackColor();

  // Each flag is cleared before its animation starts, so a later redraw does not repeat it. A
  // level-up goes first: if both flags are set, updateXP stays set and the meter animates at the
  // next draw.
  if (unit.levelUp) {
    unit.levelUp = false;
    animateLevel();
  } else if (unit.updateXP) {
    unit.updateXP = false;
    xpMeter.animate();
  }
  initParticles();
  boosterMarker.setVisible(isBattle && above0(unit.chieftainLevel));
}

// Weakness outranks every bonus. An enraged tier 3 unit gets the bonus colour for gold with its
// own outline, but the same unit while weak gets the weak colour and the ordinary outline.
void CardGraphics::updateAttackColor() {
  if (!unitCard) return;
  UnitCard& unit = *unitCard;
  Rgb color = kAttackPlain;
  if (unit.isWeak()) {
    color = kAttackWeak;
  } else if (isAdvantage(faction_) || unit.enraged > 0 || above0(unit.chieftainLevel)) {
    color = unit.tier == 3 ? kAttackBonusOnGold : kAttackBonus;
  }
  attackText.setTextColor(color);
  attackText.setOutline(color == kAttackBonusOnGold ? kAttackOutlineOnGold : kAttackOutline, kAttackOutlineWidth);
}

void CardGraphics::refreshUnitXP(bool refresh) {
  if (!unitCard) return;
  xpMeter.init(LevelManager::getLevel("unit", unitCard->xp, toS32(unitCard->tier)));
  if (refresh && (unitCard->updateXP || unitCard->levelUp)) refreshCard();
}

// Sets unitCard but not card, TYPE or player, so on a view that was never bound through init,
// refreshCard does nothing and no profession loop starts. An undiscovered or null unit shows the
// blank back.
void CardGraphics::initAlbum(std::shared_ptr<UnitCard> unit, bool discovered) {
  if (!discovered || !unit) {
    blankBg.setVisible(true);
    unitItems.setVisible(false);
    return;
  }
  unitCard = unit;
  showProfession(cardFrame);
  blankBg.setVisible(false);
  // These parts are not filled in here. drawUnit does not make nameText or attackText visible
  // again, so a view used for the album should not be bound through init afterwards.
  for (DisplayObject* hidden : {static_cast<DisplayObject*>(&nameText), static_cast<DisplayObject*>(&attackText),
                                static_cast<DisplayObject*>(&armorUpgrade), static_cast<DisplayObject*>(&weaponUpgrade),
                                static_cast<DisplayObject*>(&hpMeter)}) {
    hidden->setVisible(false);
  }
  // The design's sword beside the attack number goes with it.
  if (auto* icon = unitItems.getChildByName("attackIcon")) icon->setVisible(false);
  cardFrame.gotoAndStop(toS32(unit->tier));
  if (bg.hasLabel(unit->unitType)) {
    bg.gotoAndStop(unit->unitType);
    factionSymbol.gotoAndStop(unit->unitType);
  }
  viking.init(*unit);
  unitItems.setVisible(true);
}

// ---- Strategy cards.

void CardGraphics::initStrategy() {
  blankBg.setVisible(false);
  auto strategy = std::dynamic_pointer_cast<StrategyCard>(card);
  if (!strategy) return;
  strategyIcon.setVisible(true);
  if (strategyIcon.hasLabel(strategy->strategyType)) {
    strategyIcon.gotoAndStop(strategy->strategyType);
  } else {
    log::warn("card view: no strategy picture \"" + strategy->strategyType + "\"");
  }
}

// Joins the parts of the matching row: ENRAGE3 gives the translation of "#enrage" followed by "
// x3". A type without a row leaves the field visible with the text it had.
void CardGraphics::initStrategyTitle() {
  strategyTitle.setVisible(true);
  auto strategy = std::dynamic_pointer_cast<StrategyCard>(card);
  if (!strategy) return;
  for (const auto& title : strategyTitles()) {
    if (title.type != strategy->strategyType) continue;
    std::string text;
    for (std::string_view part : title.parts) {
      text += part.starts_with('#') ? LangTool::translateQuick(part) : std::string(part);
    }
    strategyTitle.setText(text);
    LangTool::initFont(strategyTitle);
    return;
  }
}

// ---- Selection, boosters, faction.

void CardGraphics::setSelected(bool selected, bool show) {
  // With show false only the state changes, here and on the card, and neither the box nor its
  // pulse is touched.
  if (show) selectedBox.setVisible(selected);
  isSelected = selected;
  if (card) card->isSelected = selected;
  if (!show) return;
  // The old pulse is killed before a new one starts, otherwise selecting twice would run two
  // chains. Alpha is then set to 1 so that the first step goes down.
  Tweens::current()->killTweensOf(selectedBox);
  if (!selected) return;
  selectedBox.setAlpha(1);
  selectPulse();
}

// Each finished step starts the next one in the other direction. The exact comparison with 1 works
// because a rising step, like setSelected, ends on exactly 1.
void CardGraphics::selectPulse() {
  const double target = selectedBox.alpha() == 1 ? kSelectPulseLow : 1.0;
  Tweens::current()->to(selectedBox, kSelectPulseSeconds,
                        {.alpha = target, .owner = this, .onComplete = [this] { selectPulse(); }});
}

void CardGraphics::setEventBooster() { blankBg.setVisible(true); }

// A pure booster shows the booster's blank back in place of its type item. The card's own blankBg
// is hidden in both cases, even when boosted is false, so a caller that wants it must show it
// afterwards.
void CardGraphics::setBoosted(bool boosted, std::shared_ptr<BoosterCard> booster, bool pureBooster) {
  isBoosted = boosted;
  if (boosted && booster) {
    boostedCard.init(std::move(booster), player);
    if (pureBooster) {
      boostedCard.blankBg.setVisible(true);
      boostedCard.typeItem.setVisible(false);
    }
  }
  boostedCard.setVisible(boosted);
  blankBg.setVisible(false);
}

void CardGraphics::zoomIcon() { Zoomer::zoom(unitItems, false, 1, kZoomScale, kZoomSeconds); }

void CardGraphics::initSwap(bool active, std::string_view direction) {
  swappable = active;
  swapArrow.setVisible(active);
  swapArrow.setRotation(direction == "DOWN" ? 180 : 0);
}

// The attack number is recoloured at once, but its value is not rewritten: drawUnit passes
// faction_ to getAttack, so a changed value appears at the next draw.
void CardGraphics::setFaction(std::string_view state, bool zoom) {
  faction_ = std::string(state);
  if (isAdvantage(faction_)) {
    factionSymbol.activate();
    if (zoom) {
      flamePulse();
    } else {
      resetFactionZoom();
    }
  } else {
    factionSymbol.deactivate();
    resetFactionZoom();
  }
  updateAttackColor();
}

// One call grows the flames and the next shrinks them, so a full beat takes two periods of
// kFlamePulseEvery. The direction is read from the scale, so the tween has to finish within one
// period; a scale still on its way would count as grown and be sent to 1.
void CardGraphics::flamePulse() {
  const double target = factionSymbol.flameFast.scaleX() == 1 ? kFlamePulseScale : 1.0;
  auto& tweens = *Tweens::current();
  tweens.to(factionSymbol.flameFast, kFlamePulseSeconds, {.scale = target, .owner = this});
  tweens.to(factionSymbol.flameSlow, kFlamePulseSeconds, {.scale = target, .owner = this});
  Scheduler::current()->delayedCall(kFlamePulseEvery, this, kFlameCall, [this] { flamePulse(); });
}

void CardGraphics::resetFactionZoom() {
  // The next pulse is cancelled first, or it would enlarge the flames again after the reset.
  Scheduler::current()->killDelayedCallsTo(this, kFlameCall);
  // A tween of no length takes the scale over from a running pulse and ends at once.
  auto& tweens = *Tweens::current();
  tweens.to(factionSymbol.flameFast, 0, {.scale = 1.0});
  tweens.to(factionSymbol.flameSlow, 0, {.scale = 1.0});
}

// ---- The profession loop and the level-up overlay.

void CardGraphics::initParticles() {
  if (TYPE != kUnit) return;
  auto& scheduler = *Scheduler::current();
  // drawUnit ends here at each full draw, so the waiting call is replaced rather than added to. A
  // redraw therefore also restarts the wait, which is one second plus what pick(3) gives.
  scheduler.killDelayedCallsTo(this, kProfessionCall);
  const double wait = 1 + ModelServices::cosmetic().pick(3);
  scheduler.delayedCall(wait, this, kProfessionCall, [this] { animateProfession(); });
}

// Plays the front effect and the tinted back effect together, then books its own next run. Without
// a unit or a table row it returns before booking, and the loop ends.
void CardGraphics::animateProfession() {
  auto& scheduler = *Scheduler::current();
  scheduler.killDelayedCallsTo(this, kProfessionCall);
  if (!unitCard) return;
  const ProfessionLook* look = professionLook(unitCard->profession);
  if (!look) return;
  animatorFront.init(look->frontEffect);
  animatorBack.setAlpha(kProfessionBackAlpha);
  animatorBack.setTint(look->backTint, 1);
  animatorBack.init("ANIM_PROFESSION");
  scheduler.delayedCall(kProfessionRepeatSeconds, this, kProfessionCall, [this] { animateProfession(); });
}

// Cancels the next run as well as the two animations now playing; stopping only the animations
// would let the loop bring them back.
void CardGraphics::endParticles() {
  if (auto* scheduler = Scheduler::current()) scheduler->killDelayedCallsTo(this, kProfessionCall);
  animatorFront.killAnimation();
  animatorBack.killAnimation();
}

// Any earlier overlay is removed first, so two quick level-ups never leave two on the card.
// onLevelComplete takes the overlay away when its animation reports the end.
void CardGraphics::animateLevel() {
  resetEvents();
  removeOverlay();
  overlay_ = ClipLibrary::current()->makeAs<Animator>("Animator");
  overlay_->setPosition(animator.x(), animator.y());
  addChild(overlay_);
  overlay_->init(kLevel);
}

void CardGraphics::removeOverlay() {
  if (!overlay_) return;
  removeChild(overlay_.get());
  overlay_.reset();
}

void CardGraphics::onLevelComplete(Event&) { removeOverlay(); }

void CardGraphics::onRemoved(Event& e) {
  // Removal events of other targets are ignored, so a part leaving the card does not stop the
  // card's effects.
  if (e.target != this) return;
  stopSpinning();
  auto& scheduler = *Scheduler::current();
  scheduler.killDelayedCallsTo(this, "spinGlow");
  // The loops book their own next step with this captured, so they would go on running for a card
  // that is off the stage, or gone, if they were not ended here.
  endParticles();
  Tweens::current()->killTweensOf(selectedBox);
  scheduler.killDelayedCallsTo(this, kFlameCall);
}

}  // namespace rf
