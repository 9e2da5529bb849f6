/*
 * Runs a battle on screen by passing taps, die landings and frames to the turn engine and playing
 * the outcomes it hands back. Taps and landings go through command, frames through tick and
 * advance; both paths end in syncControls, which derives what may be tapped from the engine's
 * present state. initBattle comes first, as it attaches the listeners, starts the engine and then
 * fills the views. Playing an outcome runs listeners that may destroy the screen, so these paths
 * hold a lifetime token and stop once it has expired.
 */
#include "screens/Battle/BattleScreen.h"

#include <algorithm>

#include "engine/clips/ClipLibrary.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayEvents.h"
#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "screens/Battle/BattleHost.h"
#include "screens/Battle/CardDeck.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/CardsPlaced.h"
#include "screens/Battle/PowerMeter.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Dice/DiceArea.h"
#include "screens/Dice/DiceEvents.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/Buttons/Toggles.h"
#include "ui/MenuItems/AvatarIcon.h"
#include "ui/lang/LangTool.h"
#include "ui/util/Zoomer.h"

namespace rf {
namespace {

constexpr std::string_view kTutorialCombat = "#tutorial_combat";
constexpr std::string_view kTraining = "#training";
constexpr double kStripTitleSize = 34;  // half of it on the stage
constexpr double kStripTitleCentre = 85;  // the middle of a strategy card's face
constexpr double kStripTitleWidth = 136;  // the face, less its frame
constexpr double kHintMargin = 8;

}  // namespace

BattleScreen::BattleScreen()
    : autoRoll(child<AutoRoll>("autoRoll")),
      avatarReward(child<MovieClip>("avatarReward")),
      cardBox(child<CardListBattle>("cardBox")),
      chestReward(child<MovieClip>("chestReward")),
      deckIcon(child<CardDeck>("deckIcon")),
      deckIconEnemy(child<CardDeck>("deckIconEnemy")),
      enemyDice(child<DiceArea>("enemyDice")),
      playerDice(child<DiceArea>("playerDice")),
      enemyPlaced(child<CardsPlaced>("enemyPlaced")),
      playerPlaced(child<CardsPlaced>("playerPlaced")),
      opponentAvatar(child<AvatarIcon>("opponentAvatar")),
      powerMeterOpponent(child<PowerMeter>("powerMeterOpponent")),
      powerMeterPlayer(child<PowerMeter>("powerMeterPlayer")),
      strategyCardList(child<CardList>("strategyCardList")),
      swapDeckCard(child<CardGraphics>("swapDeckCard")),
      tutorialBox(child<MovieClip>("tutorialBox")),
      turnBanner_(child<MovieClip>("turnBanner")),
      turnText_(turnBanner_.child<TextField>("turnText")),
      throwHint_(child("throwHint")),
      tapHand_(child("tapHand")) {
  stop();
  swapDeckCard.setVisible(false);
  // The spare card and the banner are drawn over the table, and would otherwise catch taps meant
  // for the cards below them.
  swapDeckCard.setMouseEnabled(false);
  swapDeckCard.setMouseChildren(false);
  turnBanner_.setVisible(false);
  turnBanner_.setMouseEnabled(false);
  turnBanner_.setMouseChildren(false);
  throwHint_.setVisible(false);
  tapHand_.setVisible(false);
  // The player's tray box is part of the table (`playerTrayBed`): when the tutorial hides the
  // tray, the empty box stays where the die will land.
  playerDice.child("tray").setVisible(false);
  for (auto& m : movingIn_) m.assign(CardsPlaced::kSlots, false);
}

BattleScreen::~BattleScreen() {
  // The frame callback holds a bare pointer to this screen, so it has to be taken off before the
  // screen is gone.
  if (auto* s = Scheduler::current()) s->offFrame(this, &BattleScreen::tick);
}

// ---- set-up -----------------------------------------------------------------------------------

void BattleScreen::wire() {
  // initBattle calls this each time, and a second pass would attach the listeners twice, so that
  // one tap would give two commands.
  if (wired_) return;
  wired_ = true;
  on(events::AddedToStage, this, &BattleScreen::onArrived);
  playerDice.on(diceEvents::Rolled, this, &BattleScreen::onPlayerRolled);
  enemyDice.on(diceEvents::Rolled, this, &BattleScreen::onEnemyRolled);
  playerDice.child("hitBox").on(events::MouseDown, this, &BattleScreen::onTrayPressed);
  autoRoll.on(buttonEvents::AutoActive, this, &BattleScreen::onAutoActive);
  deckIcon.on(events::MouseDown, this, &BattleScreen::onDeckPressed);
  strategyCardList.on(cardEvents::CardSelected, this, &BattleScreen::onStrategyCard);
  playerPlaced.on(cardEvents::CardSelected, this, &BattleScreen::onPlayerRowCard);
  enemyPlaced.on(cardEvents::CardSelected, this, &BattleScreen::onEnemyRowCard);
  cardBox.on(cardEvents::CardSelected, this, &BattleScreen::onDrawerCard);
  powerMeterPlayer.on(events::MouseDown, this, &BattleScreen::onMeterPressed);
  strategyCardList.init(kStrategiesPerScreen, 0, kStrategySpacing, 0, kStrategyAreaWidth, kStrategyAreaHeight);
  avatarReward.setVisible(false);
  chestReward.setVisible(false);
  opponentAvatar.setVisible(false);
  deckIcon.build(true);
  deckIconEnemy.build(false);
  playerPlaced.isPlayer = true;
  if (auto* s = Scheduler::current()) s->onFrame(this, &BattleScreen::tick);
}

void BattleScreen::initBattle(std::shared_ptr<Player> _player, const std::vector<std::string>& selectedCardIDs,
                              double _tier, double _difficulty, double boardID, double setupID,
                              double numObjectives, bool playerStart, std::shared_ptr<Player> _opponent,
                              std::optional<std::vector<std::shared_ptr<UnitCard>>> raidCards, bool _isTutorial,
                              bool _firstBattle, bool debugWin) {
  wire();
  BattleSetup setup;
  setup.player = std::move(_player);
  setup.selectedCardIDs = selectedCardIDs;
  setup.tier = _tier;
  setup.difficulty = _difficulty;
  setup.boardID = boardID;
  setup.setupID = setupID;
  setup.numObjectives = numObjectives;
  setup.playerStart = playerStart;
  setup.opponent = std::move(_opponent);
  setup.raidCards = std::move(raidCards);
  setup.isTutorial = _isTutorial;
  setup.firstBattle = _firstBattle;
  // The screen's autoWin is a reference into the engine itself, so its value is carried in the
  // setup and handed back to init with the rest.
  setup.autoWin = autoWin;
  // The engine starts before the views are filled, because they read its card lists and flags. Its
  // opening outcomes wait until the views exist to play them.
  const Outcomes opening = engine_.init(setup);
  (void)debugWin;  // the developer's win is `autoWin`; this switch does nothing
  setUpViews();
  const auto alive = lifetimeToken();
  play(opening);
  // A battle the player opens is handed over at once, inside the set-up: the guided tutorial
  // starts its battle step after the set-up and waits for the player's next turn.
  if (!alive.expired()) advance(0);
}

// Fills the views from the engine's state after init. The rows are handed the engine's column
// lists, and the closing syncs bring the meters and tap permissions into line with the new battle.
void BattleScreen::setUpViews() {
  for (auto& m : movingIn_) m.assign(CardsPlaced::kSlots, false);
  if (firstBattle) {
    autoRoll.disable();
    playerDice.setDefaultPosition();
    powerMeterPlayer.disable();
    powerMeterOpponent.disable();
  }
  if (engine_.mode() == BattleMode::Raid && opponent) {
    opponentAvatar.init(opponent->playerAvatar);
    // The picture fills the frame inside its border, whatever size it was drawn at.
    if (auto* picture = opponentAvatar.picture(); picture && picture->image()) {
      // The inset is taken off on both sides. With a frame 100 wide and an inset of 5, the picture
      // gets 90 units; one drawn 180 wide is scaled to 0.5.
      const double inner = opponentAvatar.child("frame").width() - 2 * AvatarIcon::kPictureInset;
      picture->setScale(inner / picture->image()->unitWidth());
    }
    opponentAvatar.setVisible(true);
  }
  deckIcon.updateVisibleCards(static_cast<int>(cardsPlayer.size()));
  deckIconEnemy.updateVisibleCards(static_cast<int>(cardsEnemy.size()));
  auto& hint = tutorialBox.child<TextField>("textValue");
  // Remembers that this battle has a hint at all. syncControls combines it with the tutorial's
  // overlay later, so the hint can come back when the overlay closes.
  hintShown_ = firstBattle || isTutorial;
  if (firstBattle) {
    deckIconEnemy.setVisible(false);
    LangTool::translate(kTutorialCombat, hint);
  } else if (isTutorial) {
    LangTool::translate(kTraining, hint);
  }
  tutorialBox.setVisible(hintShown_);
  // A short hint stands in the middle of its box, not at its top.
  const double room = tutorialBox.child("panel").height();
  // In a box 100 high, a text of 40 starts at 30. A text of 96 would start at 2, so the margin of
  // 8 takes over. The text must be set before this, as its height is measured here.
  hint.setY(std::max(kHintMargin, (room - hint.textHeight()) / 2));
  playerPlaced.init(activeCardsPlayer, player.get(), false);
  enemyPlaced.init(activeCardsEnemy, opponent.get(), true);
  cardBox.init(cardsPlayer, player.get());
  fillStrategyStrip();
  showRewardIcons();
  syncMeters();
  syncControls();
}

// Makes one view for each of the engine's strategy cards, in the same order. Taps, dimming and
// aiming all rely on a view's index being its card's index.
void BattleScreen::fillStrategyStrip() {
  StripItems views;
  for (const auto& card : engine_.strategyCards) {
    auto view = ClipLibrary::current()->makeAs<CardGraphics>("CardGraphics");
    view->init(card, player.get(), true);
    view->initStrategyTitle();
    // The strip is drawn at half size: its names get a larger face and the card's full width, so
    // that they still read at a glance.
    auto& title = view->strategyTitle;
    TextFormat format = title.format();
    format.size = kStripTitleSize;
    title.setFormat(format);
    // Centres the widened title on the face: 85 less half of 136 puts its left edge at 17.
    title.setX(kStripTitleCentre - kStripTitleWidth / 2);
    title.setWidth(kStripTitleWidth);
    views.push_back(std::move(view));
  }
  strategyCardList.initItems(views);
}

void BattleScreen::showRewardIcons() {
  if (isTutorial) return;
  // The chest takes the avatar's place when it is the only reward. If both are due, it moves down
  // to its own height further on, so the two do not overlap.
  chestReward.setPosition(avatarReward.x(), avatarReward.y());
  auto pulseLater = [this](MovieClip& icon) {
    icon.setVisible(true);
    Scheduler::current()->delayedCall(kRewardPulseDelay, this, icon.name(), [&icon] {
      Zoomer::zoom(icon, true, 1, kRewardPulseScale, kRewardPulseSeconds);
    });
  };
  if (reward.UNLOCKABLE) pulseLater(avatarReward);
  const bool chest = std::any_of(reward.CARDS.begin(), reward.CARDS.end(),
                                 [](const auto& c) { return std::dynamic_pointer_cast<ChestCard>(c) != nullptr; });
  if (chest) {
    if (reward.UNLOCKABLE) chestReward.setY(kChestBelowAvatarY);
    pulseLater(chestReward);
  }
}

// ---- the clock --------------------------------------------------------------------------------

void BattleScreen::tick() {
  // The first call finds the stored time at -1 and counts as zero seconds, so time that passed
  // before the battle is not played. After that, a frame at 1016 ms following one at 1000 ms gives
  // 0.016 seconds.
  const double now = Scheduler::current()->now();
  if (lastMs_ < 0) lastMs_ = now;
  const double seconds = (now - lastMs_) / 1000.0;
  lastMs_ = now;
  advance(seconds);
}

// One step at a time, so that a named event is heard (and auto-roll perhaps switched off)
// before the engine acts on the next step.
void BattleScreen::advance(double seconds) {
  const auto alive = lifetimeToken();
  // The switch is read before any time passes, so a throw that has fallen due is not made for a
  // player who has just turned auto-roll off.
  syncAutoRoll();
  // With the engine at 2.0 and half a second to run, the target is 2.5. Steps due at 2.1 and 2.4
  // are taken singly, and the remaining time is run off after the loop. Zero seconds still plays
  // what is already due.
  const double until = engine_.now() + seconds;
  while (engine_.timeline().nextDue() <= until) {
    play(engine_.step().outcomes);
    if (alive.expired()) return;
    syncAutoRoll();
  }
  // The lower bound keeps the engine from being handed a negative time if the last step left its
  // clock at or past the target.
  play(engine_.advance(std::max(0.0, until - engine_.now())));
  if (alive.expired()) return;
  syncControls();
}

// The shared end of the commands: the reply's outcomes are played at once, then the controls are
// refreshed, so a tap changes what is enabled without waiting for the next frame.
void BattleScreen::command(const Reply& reply) {
  const auto alive = lifetimeToken();
  play(reply.outcomes);
  if (alive.expired()) return;
  syncControls();
}

// Plays outcomes strictly in the engine's order. The token is tested after each one, before a
// member is touched again, and the meters are compared once, after the whole batch.
void BattleScreen::play(const Outcomes& outcomes) {
  if (outcomes.empty()) return;
  const auto alive = lifetimeToken();
  for (const auto& o : outcomes) {
    playOne(o);
    if (alive.expired()) return;
  }
  syncMeters();
}

// ---- the operations others call -----------------------------------------------------------------

void BattleScreen::playerRoll(Event*, int result) { command(engine_.playerRoll(result)); }

// Turns a view into the row and index the engine understands, by comparing addresses. The row is
// searched first, then the drawer, whose position is the index in the reserve. A view found in
// neither is ignored.
void BattleScreen::playerCardSelected(CardGraphics& view, bool enemy) {
  CardsPlaced& placed = enemy ? enemyPlaced : playerPlaced;
  for (int i = 0; i < CardsPlaced::kSlots; ++i) {
    if (&placed.card(i) == &view) {
      command(engine_.pick(enemy ? Row::Enemy : Row::Player, static_cast<std::size_t>(i)));
      return;
    }
  }
  const auto drawer = cardBox.views();
  for (std::size_t i = 0; i < drawer.size(); ++i) {
    if (drawer[i] == &view) {
      command(engine_.pick(Row::Reserve, i));
      return;
    }
  }
}

void BattleScreen::strategyCardSelected(CardGraphics& view) {
  const int i = strategyIndex(view);
  if (i >= 0) command(engine_.chooseStrategy(static_cast<std::size_t>(i)));
}

void BattleScreen::updateXP() { command(engine_.updateXP()); }

// ---- taps ---------------------------------------------------------------------------------------

void BattleScreen::onArrived(Event& e) {
  // Arrival is reported to the engine once. Later additions of the screen to a stage, and events
  // whose target is another object, are passed over.
  if (e.target != this || arrived_) return;
  arrived_ = true;
  command(engine_.arrive());
}

// The engine does not take a throw as finished by itself here: the tray's Rolled event tells it
// that the die has come to rest.
void BattleScreen::onPlayerRolled(Event&) { command(engine_.landed(Side::Player)); }
void BattleScreen::onEnemyRolled(Event&) { command(engine_.landed(Side::Enemy)); }

void BattleScreen::onTrayPressed(Event&) {
  // The hit box is also switched off while the battle is locked, but only when the controls are
  // synced. This test covers a lock set since then.
  if (battleLocked) return;
  command(engine_.throwDie());
}

void BattleScreen::onAutoActive(Event&) {
  // A switch turned off and on again between two frames: the engine hears both.
  if (engine_.autoRoll) engine_.setAutoRoll(false);
  command(engine_.setAutoRoll(true));
}

// Turning the switch on arrives as an event, while turning it off is noticed here by comparing it
// with the engine's flag. The controls are left to the caller, which syncs them when it has
// finished.
void BattleScreen::syncAutoRoll() {
  if (engine_.autoRoll && !autoRoll.isActive) play(engine_.setAutoRoll(false).outcomes);
}

void BattleScreen::onDeckPressed(Event&) {
  if (battleLocked) return;
  cardBox.toggle();
}

void BattleScreen::onMeterPressed(Event&) { command(engine_.usePower()); }

void BattleScreen::onStrategyCard(Event& e) {
  // The listener sits on the list, and the target is the card view that was tapped. Targets of
  // another type are dropped by the cast.
  if (auto* view = dynamic_cast<CardGraphics*>(e.target)) strategyCardSelected(*view);
}

void BattleScreen::onPlayerRowCard(Event& e) {
  if (auto* view = dynamic_cast<CardGraphics*>(e.target)) playerCardSelected(*view, false);
}

void BattleScreen::onEnemyRowCard(Event& e) {
  if (auto* view = dynamic_cast<CardGraphics*>(e.target)) playerCardSelected(*view, true);
}

// The drawer announces the tap itself (target the drawer); its views' own announcements that
// bubble through it are left alone.
void BattleScreen::onDrawerCard(Event& e) {
  if (e.target != &cardBox || !cardBox.selectedCard) return;
  playerCardSelected(*cardBox.selectedCard, false);
}

// ---- what the views read live ----------------------------------------------------------------

std::vector<CardGraphics*> BattleScreen::strategyViews() const {
  std::vector<CardGraphics*> out;
  for (const auto& item : strategyCardList.items) {
    if (auto* view = dynamic_cast<CardGraphics*>(item.get())) out.push_back(view);
  }
  return out;
}

// Returns the position shared by the view and the engine's strategy card, or -1 for a view that is
// not in the strip. Callers must test for -1 before turning it into an unsigned index.
int BattleScreen::strategyIndex(const CardGraphics& view) const {
  const auto views = strategyViews();
  for (std::size_t i = 0; i < views.size(); ++i) {
    if (views[i] == &view) return static_cast<int>(i);
  }
  return -1;
}

// Recomputes from the engine's state what may be tapped and which hints show. It runs after
// commands and at the end of each advance, so a value set by hand on these views lasts only until
// then.
void BattleScreen::syncControls() {
  const bool locked = battleLocked;
  playerDice.child("hitBox").setMouseEnabled(!locked);
  deckIcon.setMouseEnabled(!locked);
  deckIcon.setMouseChildren(!locked);
  // The first battle disabled both meters during set-up, and following the lock here would switch
  // the player's meter on again.
  if (!firstBattle) {
    powerMeterPlayer.setMouseEnabled(!locked);
    powerMeterPlayer.setMouseChildren(!locked);
  }
  const auto views = strategyViews();
  for (std::size_t i = 0; i < views.size(); ++i) {
    const bool spent = i < engine_.strategyCards.size() && engine_.strategyCards[i]->used;
    // A spent card keeps the look it was given when it was used. Going on would replace its alpha
    // of 0.45 with the idle 0.55 on the next frame.
    if (spent) continue;
    // A card that cannot be played now is dimmed, so what may be tapped stands out.
    if (engine_.strategyTakesTaps(i)) {
      views[i]->enableInteraction();
      views[i]->setAlpha(1);
    } else {
      views[i]->disableInteraction();
      views[i]->setAlpha(kIdleStrategyAlpha);
    }
  }
  const bool tutorialSpeaks = host && host->tutorialShown();
  tutorialBox.setVisible(hintShown_ && !tutorialSpeaks);
  // A closed drawer lies above the stage: it is left out of the frame until it moves again.
  cardBox.setVisible(cardBox.y() > cardBox.hiddenY || Tweens::current()->isTweening(cardBox));
  // The tutorial may hide the tray for a while; its glow and hand go with it.
  const bool throwDue =
      engine_.phase() == Phase::PlayerTurn && !locked && !engine_.playerRolled && playerDice.visible();
  throwHint_.setVisible(throwDue);
  // The glow stays during automatic throws, but the hand asks for a tap, so it also goes while
  // auto-roll, a swap, a boost or the tutorial's overlay is active.
  tapHand_.setVisible(throwDue && !engine_.autoRoll && !engine_.isSwapping && !engine_.isBoosting &&
                     !tutorialSpeaks);
  const Phase p = engine_.phase();
  // Three phases are accepted because one long advance can pass through Ending before the controls
  // are synced. The flag makes the banner appear once.
  if (!endShown_ && (p == Phase::Ending || p == Phase::AwaitingXp || p == Phase::ShowingXp)) showEnd();
}

// Sets a meter only when the engine's value differs from the one it last showed, so an unchanged
// meter is not started afresh after each batch of outcomes. The first battle plays without meters.
void BattleScreen::syncMeters() {
  if (firstBattle) return;
  if (powerMeterPlayer.oldPower != powerValue) powerMeterPlayer.init(powerValue);
  if (powerMeterOpponent.oldPower != powerValueOpponent) powerMeterOpponent.init(powerValueOpponent);
}

}  // namespace rf
