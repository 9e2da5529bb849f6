/*
 * The line-up is built by moving ids from availableCards to selectedCards, first by random picks
 * and then by the player's taps. A tap reaches onCardSet, which records the id, sends a copy of
 * the card flying to the strip and either deals the next offer or moves on to the strategy slots.
 * The switch to the slots clears choosing_, which the tap handlers check, and opens the ready
 * button. init has to run first, since the player pointer and the pool come from it.
 */
#include "screens/Prepare/PrepareScreen.h"

#include <algorithm>
#include <cmath>

#include "engine/clips/ClipLibrary.h"
#include "engine/display/DisplayEvents.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Prepare/CardSelection.h"
#include "screens/Prepare/PrepareEvents.h"
#include "screens/Prepare/StrategySelection.h"
#include "screens/Tiles/MobSetup.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

constexpr std::size_t kDeckMax = static_cast<std::size_t>(GAMERULES::CARDS_DECK_MAX);
// A deck under the full thirty is offered two at a time, a full one three.
constexpr std::size_t kSmallOffer = 2;
constexpr std::size_t kFullOffer = 3;
constexpr double kNoSetup = -1;

void setTakesTaps(DisplayObjectContainer& clip, bool on) {
  clip.setMouseEnabled(on);
  clip.setMouseChildren(on);
}

}  // namespace

PrepareScreen::PrepareScreen()
    : headerText(child<TextField>("headerText")),
      helpBtn(child("helpBtn")),
      mobSetup(child<MobSetup>("mobSetup")),
      readyBtn(child<MovieClip>("readyBtn")),
      selectList(child<CardSelection>("selectList")),
      strategyList(child<StrategySelection>("strategyList")),
      tint(child("tint")),
      unitCardList(child<CardList>("unitCardList")) {
  stop();
  LangTool::translate("#prepare_header", headerText);
  LangTool::translate("#prepare_defenders", child<TextField>("lang_defenders"));
  LangTool::translate("#prepare_raid_defenders", child<TextField>("noPreview"));
  LangTool::translate("#advantages", child<TextField>("lang_advantages"));
  LangTool::translate("#prepare_cards", selectList.headerText);
  LangTool::translate("#prepare_spells", strategyList.headerText);
  LangTool::translate("#ready", readyBtn.child<TextField>("textValue"));
  unitCardList.init(kStripColumns, 0, kStripSpacing, 0, CardStrip::kDefaultArea, CardStrip::kDefaultArea,
                    kStripScale);
  // With its children deaf to the mouse, the button itself is the target of a press on its text or
  // tint.
  readyBtn.setMouseChildren(false);
  readyBtn.on(events::MouseDown, this, "ready", [this](Event&) {
    if (!choosing_) beginBattle();
  });
  tint.on(events::MouseDown, this, &PrepareScreen::onVeilTapped);
  selectList.on(prepareEvents::CardSet, this, &PrepareScreen::onCardSet);
  strategyList.on(prepareEvents::StrategySelected, this, "slot",
                  [this](Event&) { dispatch(prepareEvents::SelectStrategy); });
  on(events::AddedToStage, this, &PrepareScreen::onAdded);
}

PrepareScreen::~PrepareScreen() = default;

// Picks enough that rounds of two can supply the rest. A list of 20 gives 10 - floor(5.5) = 5
// picks, leaving 15 ids for five rounds that use 10. A list of 10 gives 10 picks and no round, and
// a list of 5 is capped at its own 5. The clamp at zero comes before the cast because a negative
// double has no valid unsigned value.
std::size_t PrepareScreen::prePicked(std::size_t listSize) {
  if (listSize >= kDeckMax) return 0;
  const double n = static_cast<double>(listSize);
  const double picked = static_cast<double>(kBattleCards) - std::floor((n - 9) / 2);
  return std::min({static_cast<std::size_t>(std::max(picked, 0.0)), kBattleCards, listSize});
}

void PrepareScreen::init(Player& owner, std::vector<std::string> cards, bool automatic, double setupID,
                         double unitDifficulty) {
  player = &owner;
  autoSelect = automatic;
  // The size of an offer follows the player's whole deck, not the number of ids passed in for this
  // battle.
  deckSize_ = owner.cardDeck.size();
  const bool preview = setupID != kNoSetup;
  mobSetup.setVisible(preview);
  child("noPreview").setVisible(!preview);
  if (preview) mobSetup.init(GAMERULES::getUnitSetupByID(setupID), unitDifficulty);

  choosing_ = true;
  selectList.setVisible(true);
  setTakesTaps(selectList, true);
  setReadyEnabled(false);
  strategyList.setVisible(false);
  tint.setVisible(true);
  tint.setAlpha(1);
  tint.setMouseEnabled(true);
  selectedCards.clear();
  availableCards = std::move(cards);

  // The automatic line-up fills only the id list and builds no views for the strip. The loop also
  // ends when the pool runs dry, so fewer than ten vikings can result.
  if (autoSelect) {
    while (selectedCards.size() < kBattleCards && !availableCards.empty())
      selectedCards.push_back(drawFromPool());
  } else {
    const std::size_t picks = prePicked(availableCards.size());
    for (std::size_t i = 0; i < picks; ++i) {
      selectedCards.push_back(drawFromPool());
      addToStrip(selectedCards.back(), false);
    }
  }
  // Enough picks already made, by either path, skip the rounds altogether.
  if (selectedCards.size() >= kBattleCards) {
    showStrategyCards();
  } else {
    nextRound();
  }
}

// Removes a random id from the pool and returns it. The pool must not be empty, which the callers
// check beforehand.
std::string PrepareScreen::drawFromPool() {
  const auto at = static_cast<std::size_t>(GAMERULES::pick(static_cast<int>(availableCards.size())));
  std::string id = availableCards[at];
  availableCards.erase(availableCards.begin() + static_cast<std::ptrdiff_t>(at));
  return id;
}

// The ids dealt here leave the pool for good, including those the player passes over: a pool of 15
// with offers of two holds 13 after the first round.
void PrepareScreen::nextRound() {
  const std::size_t size = deckSize_ < kDeckMax ? kSmallOffer : kFullOffer;
  std::vector<std::string> offer;
  while (offer.size() < size && !availableCards.empty()) offer.push_back(drawFromPool());
  if (offer.empty()) {
    // Nothing left to offer: the line-up stands as it is.
    showStrategyCards();
    return;
  }
  selectList.initCards(offer, *player);
}

void PrepareScreen::onCardSet(Event&) {
  if (!choosing_ || !selectList.selectedCard) return;
  const std::string id = selectList.selectedCard->GUID;
  selectedCards.push_back(id);
  // This has to come before nextRound, whose initCards clears selectedGraphics and moves the
  // slots, while the flight starts from where the tapped slot stands now.
  addCard(id, selectList.selectedGraphics);
  dispatch(prepareEvents::SoundCard, true);
  if (selectedCards.size() >= kBattleCards) {
    // A single id left is no choice, so it joins the line-up without a round or a flight.
    showStrategyCards();
  } else if (availableCards.size() == 1) {
    selectedCards.push_back(drawFromPool());
    addToStrip(selectedCards.back(), false);
    showStrategyCards();
  } else {
    nextRound();
  }
}

std::shared_ptr<CardGraphics> PrepareScreen::addToStrip(const std::string& id, bool hidden) {
  auto unit = player->getUnitByID(id);
  if (!unit) return nullptr;
  auto view = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
  view->init(unit, player);
  // The strip shows and hides its items as they scroll, so a view waiting for its flying copy
  // is kept transparent instead.
  if (hidden) view->setAlpha(0);
  unitCardList.addItems({view});
  return view;
}

// Puts a transparent view in the strip at once, so its place is taken and the end of the flight
// can be measured, then flies a separate copy there and reveals the view when the time is up.
void PrepareScreen::addCard(const std::string& id, const CardGraphics* from) {
  auto unit = player->getUnitByID(id);
  if (!unit || !from) return;
  auto arrived = addToStrip(id, true);
  if (!arrived) return;
  // The slot, the strip item and the copy have different parents, so both ends are converted
  // through global coordinates into this screen's own.
  const Point start = globalToLocal(from->localToGlobal({0, 0}));
  const Point end = globalToLocal(arrived->localToGlobal({0, 0}));
  auto copy = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
  copy->init(unit, player);
  copy->setPosition(start.x, start.y);
  // The copy lies above the rest of the screen during its flight and must not catch taps meant for
  // what is below.
  copy->setMouseEnabled(false);
  copy->setMouseChildren(false);
  addChild(copy);
  animatingCards.push_back(copy);
  auto* tweens = Tweens::current();
  auto* scheduler = Scheduler::current();
  // The delayed call holds the view weakly, so it neither extends the view's life nor touches one
  // that is already gone.
  std::weak_ptr<CardGraphics> view = arrived;
  auto show = [view] {
    if (auto v = view.lock()) v->setAlpha(1);
  };
  if (!tweens || !scheduler) {
    removeChild(copy.get());
    animatingCards.pop_back();
    show();
    return;
  }
  tweens->to(*copy, kFlySeconds,
             {.x = end.x,
              .y = end.y,
              .scale = kStripScale,
              .ease = Ease::SineOut,
              .owner = this,
              .onComplete = [this] {
                // All flights last equally long, so they land in the order they began and the
                // front of the queue is the copy that has just arrived.
                if (animatingCards.empty()) return;
                removeChild(animatingCards.front().get());
                animatingCards.pop_front();
              }});
  // The id in the name keeps the calls of overlapping flights apart.
  scheduler->delayedCall(kFlySeconds, this, "show" + id, show);
}

void PrepareScreen::showStrategyCards() {
  choosing_ = false;
  selectList.setVisible(false);
  setTakesTaps(selectList, false);
  strategyList.init(*player);
  strategyList.setVisible(true);
  setReadyEnabled(true);
  // The veil stops taking presses before it fades, so it cannot block the slots and the ready
  // button during those 0.3 seconds.
  tint.setMouseEnabled(false);
  auto* tweens = Tweens::current();
  if (!tweens) {
    tint.setVisible(false);
    return;
  }
  tweens->to(tint, kFadeSeconds,
             {.alpha = 0, .owner = this, .onComplete = [this] { tint.setVisible(false); }});
}

void PrepareScreen::setReadyEnabled(bool on) {
  readyBtn.setMouseEnabled(on);
  readyBtn.child("tint").setVisible(!on);
}

// The deaf time of 0.6 seconds outlasts the pulse of 0.5, so quick taps do not restart the pulse
// halfway.
void PrepareScreen::onVeilTapped(Event&) {
  if (!choosing_ || veilDeaf_) return;
  selectList.pulse();
  veilDeaf_ = true;
  if (auto* scheduler = Scheduler::current())
    scheduler->delayedCall(kVeilDeafSeconds, this, "veil", [this] { veilDeaf_ = false; });
}

void PrepareScreen::onAdded(Event& e) {
  // The target check lets only the screen's own arrival start the battle, not that of another
  // object. autoSelect is set in init, which must therefore run before the screen is put on the
  // stage.
  if (e.target == this && autoSelect) dispatch(prepareEvents::StartBattle);
}

void PrepareScreen::beginBattle() {
  if (auto* tweens = Tweens::current()) {
    for (const auto& copy : animatingCards) tweens->killTweensOf(*copy);
  }
  for (const auto& copy : animatingCards) removeChild(copy.get());
  animatingCards.clear();
  // Views still waiting for their copies are transparent, and those copies have just been removed,
  // so every item is made visible here.
  for (const auto& item : unitCardList.horizontal.children()) item->setAlpha(1);
  dispatch(prepareEvents::StartBattle);
}

}  // namespace rf
