/*
 * Shows a player's units as a deck strip and a spare strip, with boosters and chests beside them,
 * and lets the player sort, swap units between the strips and attach boosters. initUnitCards sorts
 * and splits the units and hands the strips makers, so a unit may be listed without having a view;
 * code that changes views must therefore leave enough state for placedView to catch up later. Swap
 * mode and boost mode decide what a tap on a unit means. Deck marks change on screen first and
 * reach the player's record only through updateSelectedCards, when the deck is complete.
 */
#include "screens/Cards/CardScreen.h"

#include <algorithm>
#include <functional>

#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/Stage.h"
#include "engine/time/Tweens.h"
#include "model/NumberText.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardSorting.h"
#include "screens/Cards/ChestGraphics.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

namespace ev = cardScreenEvents;

constexpr std::size_t kDeckMax = static_cast<std::size_t>(GAMERULES::CARDS_DECK_MAX);
// An exchange is offered only if a full deck's worth of units would remain after paying its cost.
constexpr std::size_t kExchangeMin = kDeckMax + GAMERULES::EXCHANGE_COST;
constexpr std::string_view kNone = "-1";
constexpr std::string_view kDeckStrip = "unitCardList";
constexpr std::string_view kSpareStrip = "unitCardListOther";

// One sort key: a field, its direction, and whether it compares as a number or as text.
using Unit = UnitCard;
struct SortKey {
  enum Field { Age, UnitType, Tier, Profession, Xp, Weapon, Armor, Deaths } field;
  bool down;
};
// Returns -1, 0 or 1, so a descending key is just the negated result. For Xp 50 against 80 the
// plain result is -1; descending it becomes 1, and the 80 goes first.
int compareKey(const Unit& a, const Unit& b, SortKey key) {
  auto num = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
  auto text = [](const std::string& x, const std::string& y) { return x.compare(y) < 0 ? -1 : (x == y ? 0 : 1); };
  int c = 0;
  switch (key.field) {
    case SortKey::Age: c = num(a.age, b.age); break;
    case SortKey::UnitType: c = text(a.unitType, b.unitType); break;
    case SortKey::Tier: c = text(numberText(a.tier), numberText(b.tier)); break;
    case SortKey::Profession: c = text(a.profession, b.profession); break;
    case SortKey::Xp: c = num(a.xp, b.xp); break;
    case SortKey::Weapon: c = num(a.weaponLvl, b.weaponLvl); break;
    case SortKey::Armor: c = num(a.armorLvl, b.armorLvl); break;
    case SortKey::Deaths: c = num(a.deadCount, b.deadCount); break;
  }
  return key.down ? -c : c;
}

struct SortList {
  std::string_view name;
  std::vector<SortKey> keys;
};
// The keys of a list are tried in turn until one differs. The table is built once, on the first
// call.
const std::vector<SortList>& sortLists() {
  using K = SortKey;
  static const std::vector<SortList> lists = {
      {"DATE", {{K::Age, true}, {K::UnitType, false}, {K::Tier, true}, {K::Profession, false}, {K::Xp, true},
                {K::Weapon, true}, {K::Armor, true}}},
      {"TYPE", {{K::UnitType, false}, {K::Tier, true}, {K::Profession, false}, {K::Xp, true}, {K::Weapon, true},
                {K::Armor, true}, {K::Age, true}}},
      {"TIER", {{K::Tier, true}, {K::UnitType, false}, {K::Profession, false}, {K::Xp, true}, {K::Weapon, true},
                {K::Armor, true}, {K::Age, true}}},
      {"LEVEL", {{K::Xp, true}, {K::Tier, true}, {K::Profession, false}, {K::UnitType, false}, {K::Weapon, true},
                 {K::Armor, true}, {K::Age, true}}},
      {"PROFESSION", {{K::Profession, false}, {K::Tier, true}, {K::Xp, true}, {K::UnitType, false},
                      {K::Weapon, true}, {K::Armor, true}, {K::Age, true}}},
      {"CURE", {{K::Deaths, true}, {K::Profession, false}, {K::Tier, true}, {K::Xp, true}, {K::UnitType, false},
                {K::Weapon, true}, {K::Armor, true}, {K::Age, true}}},
  };
  return lists;
}

}  // namespace

// An unknown sort name leaves the order untouched. The sort is stable, so units equal in every key
// keep the order they came in, which lets one sort be laid over another.
void CardScreen::sortUnits(std::vector<std::shared_ptr<UnitCard>>& units, std::string_view sort) {
  for (const auto& list : sortLists()) {
    if (list.name != sort) continue;
    std::stable_sort(units.begin(), units.end(), [&](const auto& a, const auto& b) {
      for (const auto& key : list.keys) {
        if (const int c = compareKey(*a, *b, key)) return c < 0;
      }
      return false;
    });
    return;
  }
}

CardScreen::CardScreen()
    : unitCardList(child<CardList>("unitCardList")),
      unitCardListOther(child<CardList>("unitCardListOther")),
      boosterCardList(child<CardListMedium>("boosterCardList")),
      chestCardList(child<CardListMedium>("chestCardList")),
      sortingUnits(child<CardSorting>("sortingUnits")),
      selectText(child<TextField>("selectText")),
      swapBtn(child<MovieClip>("swapBtn")),
      exchangeBtn(child<MovieClip>("exchangeBtn")),
      boosterBox(child<CheckBox>("boosterBox")),
      hiddenBox(child<CheckBox>("hiddenBox")),
      closeBtn(child("closeBtn")) {
  stop();
  sortingUnits.initUnits();
  // Read after initUnits so that the first listing follows the sorter's own starting choice.
  unitSort = sortingUnits.selectedType;
  sortingUnits.on(CardSorting::kSorting, this, &CardScreen::onSorting);
  unitCardList.init(9, 0, -6.6, 0, 1280, 264, 0.8);
  unitCardListOther.init(9, 0, -6.6, 0, 1280, 264, 0.8);
  boosterCardList.init(4, 0, -6.6, 0, 597, 264, 0.8);
  chestCardList.init(4, 0, 0, 0, 597, 264, 0.8);
  unitCardList.on(cardEvents::CardSelected, this, &CardScreen::onUnitTapped);
  unitCardListOther.on(cardEvents::CardSelected, this, &CardScreen::onUnitTapped);
  boosterCardList.on(cardEvents::CardSelected, this, &CardScreen::onBoosterTapped);
  chestCardList.on(cardEvents::CardSelected, this, &CardScreen::onChestTapped);
  hiddenBox.on(buttonEvents::Checked, this, "hidden", [this](Event&) { initUnitCards(); });
  swapBtn.gotoAndStop("default");
  swapBtn.setMouseChildren(false);
  exchangeBtn.setMouseChildren(false);
  swapBtn.on(events::MouseDown, this, &CardScreen::onSwapPress);
  exchangeBtn.on(events::MouseDown, this, &CardScreen::onExchangePress);
  on(events::AddedToStage, this, &CardScreen::onAdded);
  on(events::RemovedFromStage, this, &CardScreen::onRemoved);
  hiddenBox.setVisible(false);
  boosterBox.setChecked(false);
  // Attached after the box is cleared, so that clearing it cannot set off a booster listing while
  // there is no player yet.
  boosterBox.on(buttonEvents::Checked, this, "boosters", [this](Event&) { updateBoosters(); });
  LangTool::translate("#boosters", child<TextField>("lang_boosters"));
  LangTool::translate("#chests", child<TextField>("lang_chests"));
  // The tick box beside the boosters' heading lists all of them, the attached ones too.
  LangTool::translate("#all", child<TextField>("lang_allBoosters"));
  // The buttons' designed labels.
  LangTool::translate("#swap", swapBtn.child<TextField>("label"));
  LangTool::translate("#exchange", exchangeBtn.child<TextField>("label"));
}

CardScreen::~CardScreen() = default;

std::size_t CardScreen::unitCount() const { return player && player->cards ? player->cards->unitCards.size() : 0; }

// The counts come from the player, so init has to run before the screen is added for these events
// to be sent. More than twice the deck size sends both.
void CardScreen::onAdded(Event& e) {
  if (e.target != this) return;
  if (unitCount() > kDeckMax) dispatch(ev::DeckReady);
  if (unitCount() > 2 * kDeckMax) dispatch(ev::DeckMany);
}

// Closing while a viking flies: the move lands first, so the deck it completes is in the
// player's record before the closing save.
void CardScreen::onRemoved(Event& e) {
  if (e.target != this || !swapAnimating) return;
  // The flight is stopped first because landSwap is called by hand here; its own flag check also
  // keeps a second landing from doing anything.
  if (swappingCard) Tweens::current()->killTweensOf(*swappingCard);
  landSwap();
}

// Drops the cached views, since they belong to the units of the previous call. The units are
// listed before the boosters are marked because updateBoosterCards asks which units are listed,
// and updateBoosters must have filled boosterCards before endBoost walks through it.
void CardScreen::init(Player& owner, std::string_view sorting, bool tutorial, std::string_view tutorialKind) {
  tutorialActive = tutorial;
  tutorialType = std::string(tutorialKind);
  unitCardList.items.clear();
  unitCardListOther.items.clear();
  unitCardsGraphics.clear();
  player = &owner;
  // Every viking shown here starts from a fresh battle state, as drawing its view would give
  // it, also those whose views are made later or never.
  if (player->cards) {
    for (const auto& unit : player->cards->unitCards) unit->initBattle(player);
  }
  if (!sorting.empty()) {
    unitSort = std::string(sorting);
    sortingUnits.setSorting(sorting);
  }
  initUnitCards();
  updateChests();
  updateBoosters();
  updateSelectedCards(false, false, true);
  endBoost(false);
  swapBtn.gotoAndStop("default");
  setDimming();
}

// Uses the same limits as the two press handlers. The tint only dims: a press on a dimmed button
// is still answered, with an event saying that more cards are needed.
void CardScreen::setDimming() {
  exchangeBtn.child("tint").setVisible(unitCount() < kExchangeMin);
  swapBtn.child("tint").setVisible(unitCount() <= kDeckMax);
}

// Makes the view on first request and keeps it by GUID, so later listings of the same unit reuse
// it with its state.
std::shared_ptr<CardGraphics> CardScreen::viewOf(const std::shared_ptr<UnitCard>& unit) {
  auto& view = unitCardsGraphics[unit->GUID];
  if (view) return view;
  view = std::dynamic_pointer_cast<CardGraphics>(ClipLibrary::current()->make("CardGraphics"));
  view->init(unit, player);
  // The mark the listing gave the viking before its view was made.
  view->setSelected(unit->isSelected, false);
  return view;
}

// Run by a strip when it needs the view for a place, which can be long after the listing. It
// therefore applies the modes as they are now: swap arrows, a boost in progress and an attached
// booster. The arrow rule has to match setArrows.
std::shared_ptr<CardGraphics> CardScreen::placedView(const std::shared_ptr<UnitCard>& unit, bool inDeck) {
  auto view = viewOf(unit);
  if (inDeck) {
    view->clearTint();
  } else {
    view->setTint(0x000000, kSpareTint);
  }
  view->initSwap(swapActive && (inDeck || !deckFull()), inDeck ? "DOWN" : "UP");
  if (isBoosting && selectedBooster) view->boostedCard.beginBoost(*selectedBooster);
  for (const auto& booster : boosterCards) {
    if (booster->card && booster->card->boostedCardID == unit->GUID) view->setBoosted(true, booster->card);
  }
  return view;
}

// Gives null for a unit whose view is not made yet. It uses find because indexing the map would
// leave an empty entry behind.
CardGraphics* CardScreen::listedViewOf(std::string_view guid) const {
  const auto found = unitCardsGraphics.find(std::string(guid));
  return found == unitCardsGraphics.end() ? nullptr : found->second.get();
}

// With tempDeck the split follows the marks on screen, otherwise the stored deck. The marks of a
// swap in progress survive only the first kind of call.
void CardScreen::initUnitCards(bool, bool tempDeck) {
  if (!player || !player->cards) return;
  // A copy, so that sorting for display does not reorder the player's own list.
  auto units = player->cards->unitCards;
  sortUnits(units, unitSort);
  // Laid over the chosen sort, which still decides between units equal in every CURE key.
  if (tutorialType == "CURE") sortUnits(units, "CURE");
  StripMakers deck, spares;
  for (const auto& unit : units) {
    // Read from the unit even if it has a view, while getSelectedUnits asks the view first; the
    // two marks must agree.
    const bool marked = tempDeck ? unit->isSelected : player->isCardInDeck(unit->GUID);
    if (auto* view = listedViewOf(unit->GUID)) {
      view->setSelected(marked, false);
      if (marked) {
        view->clearTint();
      } else {
        view->setTint(0x000000, kSpareTint);
      }
    } else {
      unit->isSelected = marked;
    }
    // Skipped only after being marked, so a hidden unit in the deck has no place on the strip but
    // still counts towards the deck.
    if (unit->hidden && !hiddenBox.isChecked) continue;
    (marked ? deck : spares).push_back([this, unit, marked] { return placedView(unit, marked); });
  }
  // Must come before initPlaces: a maker run there can reach deckFull, which counts the marks over
  // unitCards.
  unitCards = std::move(units);
  if (swapActive) {
    unitCardListOther.initPlaces(spares, -1, false);
    unitCardList.initPlaces(deck, -1, false);
  } else {
    unitCardList.initPlaces(deck, -1, false);
    unitCardListOther.initPlaces(spares, -1, false);
  }
}

// Goes by the view's mark where there is a view and by the unit's otherwise. The result is in the
// order of the current sort, and so is a deck saved from it.
std::vector<std::string> CardScreen::getSelectedUnits() const {
  std::vector<std::string> out;
  for (const auto& unit : unitCards) {
    const CardGraphics* view = listedViewOf(unit->GUID);
    if (view ? view->isSelected : unit->isSelected) out.push_back(unit->GUID);
  }
  return out;
}

// Stores the deck only when it is complete, meaning kDeckMax units or all the player has. Taking
// one unit out of a full deck thus saves nothing until another fills the gap. With init set the
// counter is refreshed and nothing is stored.
void CardScreen::updateSelectedCards(bool, bool tempDeck, bool init) {
  const auto marked = getSelectedUnits();
  selectText.setText(LangTool::translateQuick("#battle_deck") + " (" + numberText(double(marked.size())) + "/" +
                     numberText(GAMERULES::CARDS_DECK_MAX) + ")");
  LangTool::initFont(selectText);
  if (player && !init && (marked.size() == kDeckMax || marked.size() == unitCount())) {
    player->cardDeck = marked;
    dispatch(ev::CardsSaved);
  }
  if (tempDeck) initUnitCards(true, true);
}

// ---- Swap mode.

bool CardScreen::deckFull() const {
  const auto marked = getSelectedUnits().size();
  return marked == kDeckMax || marked == unitCount();
}

// Clears the arrows on the existing views first, so the early returns leave none behind. Deck
// units can always leave, but spares get an arrow only while the deck has room. Views made later
// get theirs in placedView.
void CardScreen::setArrows() {
  const bool full = deckFull();
  forEachView([](CardGraphics& view) { view.initSwap(false); });
  if (!swapActive) return;
  for (const auto& child : unitCardList.horizontal.children()) {
    if (auto* view = dynamic_cast<CardGraphics*>(child.get())) view->initSwap(true, "DOWN");
  }
  if (full) return;
  for (const auto& child : unitCardListOther.horizontal.children()) {
    if (auto* view = dynamic_cast<CardGraphics*>(child.get())) view->initSwap(true, "UP");
  }
}

void CardScreen::onSwapPress(Event&) {
  if (isBoosting) return;
  dispatch(ev::SoundTap, true);
  if (unitCount() <= kDeckMax) {
    dispatch(ev::MoreCardsSwap);
    return;
  }
  swapActive = !swapActive;
  // Sorting is shut during swap mode because it lists from the stored deck and would drop the
  // marks made so far.
  sortingUnits.setMouseEnabled(!swapActive);
  swapBtn.gotoAndStop(swapActive ? "active" : "default");
  setArrows();
  // On leaving, the marks on screen are listed again without being stored, so an incomplete deck
  // does not replace the saved one.
  if (!swapActive) updateSelectedCards(true, true, true);
}

void CardScreen::swapUnit(CardGraphics& view) {
  if (!view.swappable || swapAnimating) return;
  const bool leavingDeck = view.parent() == &unitCardList.horizontal;
  CardList& from = leavingDeck ? unitCardList : unitCardListOther;
  CardList& to = leavingDeck ? unitCardListOther : unitCardList;
  // Holds the name of the strip the unit leaves.
  swapTarget = std::string(leavingDeck ? kDeckStrip : kSpareStrip);
  if (swappingCard) removeChild(swappingCard.get());
  swappingCard = std::dynamic_pointer_cast<CardGraphics>(ClipLibrary::current()->make("CardGraphics"));
  swappingCard->init(view.card);
  // Measured before removeItem takes the view off its strip.
  const Point at = globalToLocal(view.localToGlobal({0, 0}));
  swappingCard->setPosition(at.x, at.y);
  swappingCard->setScale(from.horizontal.scaleX());
  swappingCard->setMouseEnabled(false);
  addChild(swappingCard);
  view.setSelected(!leavingDeck, false);
  closeBtn.setMouseEnabled(false);
  swapAnimating = true;
  from.removeItem(view.listID);
  // Keeps the same offset within the other strip: from a strip at y 100, a card at 130 flies to
  // 430 if the other strip is at 400. Only y is animated.
  const double targetY = to.y() + (at.y - from.y());
  Tweens::current()->to(*swappingCard, kSwapSeconds, {.y = targetY, .owner = this, .onComplete = [this] { landSwap(); }});
  dispatch(ev::SoundCard, true);
}

// Reached from the end of the flight or from onRemoved, and the flag lets just one of them
// through. The arrows come last, as they depend on the new marks and on the views now in the
// strips.
void CardScreen::landSwap() {
  if (!swapAnimating) return;
  swapAnimating = false;
  closeBtn.setMouseEnabled(true);
  if (swappingCard) removeChild(swappingCard.get());
  swappingCard.reset();
  updateSelectedCards(true, true);
  setArrows();
}

// ---- Taps.

void CardScreen::onUnitTapped(Event& e) {
  auto* view = dynamic_cast<CardGraphics*>(e.target);
  if (!view) return;
  if (isBoosting) {
    boostUnit(*view);
    return;
  }
  if (swapActive) {
    swapUnit(*view);
    return;
  }
  // Set before the event goes out, so that listeners can read which view was tapped.
  selectedCard = view;
  dispatch(ev::EditCard);
}

void CardScreen::onChestTapped(Event& e) {
  auto* view = dynamic_cast<ChestGraphics*>(e.target);
  if (!view) return;
  selectedChest = view->card;
  dispatch(ev::ChestSelected);
}

void CardScreen::onSorting(Event&) {
  dispatch(ev::SoundTap, true);
  unitSort = sortingUnits.selectedType;
  initUnitCards();
  // The listing drops the marks of an unfinished swap: the counter must show the stored deck.
  updateSelectedCards(false, false, true);
  setArrows();
  dispatch(ev::SortUpdated);
}

void CardScreen::onExchangePress(Event&) {
  if (isBoosting || swapActive) return;
  dispatch(ev::SoundTap, true);
  dispatch(unitCount() >= kExchangeMin ? ev::BeginExchange : ev::MoreCardsExchange);
}

// ---- Boost mode.

void CardScreen::onBoosterTapped(Event& e) {
  auto* view = dynamic_cast<BoosterGraphics*>(e.target);
  if (!view || !view->card) return;
  if (selectedBoosterGfx) selectedBoosterGfx->selectedBox2.setVisible(false);
  if (view == selectedBoosterGfx) {
    selectedBoosterGfx = nullptr;
    selectedBooster.reset();
    endBoost(false);
    return;
  }
  selectedBoosterGfx = view;
  selectedBooster = view->card;
  view->selectedBox2.setVisible(true);
  view->animateSelected();
  isBoosting = true;
  forEachView([this](CardGraphics& view) { view.boostedCard.beginBoost(*selectedBooster); });
}

// Keeps both ends of the link in step, the unit's boosterCard and the booster's boostedCardID. Say
// booster A is on viking 1 and viking 2 holds B: giving A to viking 2 empties viking 1, sets B's
// ID to "-1" and ties A to viking 2. If the unit already holds the selected booster, the tap takes
// it off.
void CardScreen::boostUnit(CardGraphics& view) {
  auto unit = view.unitCard;
  if (!unit || !selectedBooster || !player || !player->cards) return;
  CardGraphics* formerHolder = nullptr;
  if (selectedBooster->boostedCardID == unit->GUID) {
    unit->boosterCard.reset();
    selectedBooster->boostedCardID = std::string(kNone);
    view.boostedCard.card.reset();
  } else {
    if (selectedBooster->boostedCardID != kNone) {
      // A lookup that misses falls back to the first viking: only the real holder loses it.
      auto holder = player->cards->getCardByID(selectedBooster->boostedCardID);
      if (holder && holder->GUID == selectedBooster->boostedCardID) {
        holder->boosterCard.reset();
        formerHolder = listedViewOf(holder->GUID);
        if (formerHolder) formerHolder->boostedCard.card.reset();
      }
    }
    if (unit->boosterCard) unit->boosterCard->boostedCardID = std::string(kNone);
    unit->boosterCard = selectedBooster;
    selectedBooster->boostedCardID = unit->GUID;
  }
  view.init(unit, player);
  // The viking the booster came from shows its empty slot at once.
  if (formerHolder && formerHolder != &view) formerHolder->init(formerHolder->unitCard, player);
  endBoost(true);
}

void CardScreen::endBoost(bool refresh) {
  isBoosting = false;
  forEachView([](CardGraphics& view) { view.boostedCard.endBoost(); });
  updateBoosterCards();
  // Needed after an attachment has changed, since the strip may list only the free boosters.
  if (refresh) updateBoosters();
}

// Clears every mark before setting any, so a booster just taken off loses its mark. Being listed
// is enough to count as a holder, with or without a view.
void CardScreen::updateBoosterCards() {
  for (const auto& booster : boosterCards) {
    booster->selectedBox2.setVisible(false);
    booster->setSelected(false);
  }
  for (const auto& booster : boosterCards) {
    if (!booster->card || !isListed(booster->card->boostedCardID)) continue;
    // A holder whose view is not made yet shows the booster when it is.
    if (CardGraphics* holder = listedViewOf(booster->card->boostedCardID)) holder->setBoosted(true, booster->card);
    booster->setSelected(true);
  }
}

bool CardScreen::isListed(std::string_view guid) const {
  return std::any_of(unitCards.begin(), unitCards.end(), [&](const auto& unit) { return unit->GUID == guid; });
}

void CardScreen::updateBoosters() {
  if (!player || !player->cards) return;
  // Sorted as a copy, highest effectTier first; equal tiers keep the player's order.
  auto boosters = player->cards->boosterCards;
  std::stable_sort(boosters.begin(), boosters.end(),
                   [](const auto& a, const auto& b) { return a->effectTier > b->effectTier; });
  boosterCards.clear();
  // It points at one of the views just dropped, so it must not outlive them.
  selectedBoosterGfx = nullptr;
  StripItems shown;
  for (const auto& booster : boosters) {
    auto view = std::dynamic_pointer_cast<BoosterGraphics>(ClipLibrary::current()->make("BoosterGraphics"));
    view->init(booster, player);
    boosterCards.push_back(view);
    // boosterCards gets every booster and the strip only the free ones unless the box is ticked,
    // so attached boosters can still be matched to their holders.
    if (boosterBox.isChecked || booster->boostedCardID == kNone) shown.push_back(view);
  }
  if (!boosters.empty() && !tutorialActive) dispatch(ev::BoosterFound);
  boosterCardList.initItems(shown);
}

void CardScreen::updateChests() {
  if (!player || !player->cards) return;
  chestCards.clear();
  StripItems shown;
  for (const auto& chest : player->cards->chestCards) {
    auto view = std::dynamic_pointer_cast<ChestGraphics>(ClipLibrary::current()->make("ChestGraphics"));
    view->init(chest);
    chestCards.push_back(view);
    shown.push_back(view);
  }
  // Sent whenever the player has a chest, but held back during the tutorial.
  if (!chestCards.empty() && !tutorialActive) dispatch(ev::ChestFound);
  chestCardList.initItems(shown);
}

// Finds the view by GUID and redraws it from the unit it already holds, not from the argument.
// Without a view there is nothing to do: it will be drawn from the unit when it is made.
void CardScreen::refreshCardGraphics(const UnitCard& unit) {
  if (CardGraphics* view = listedViewOf(unit.GUID); view && view->unitCard) view->init(view->unitCard, player);
}

}  // namespace rf
