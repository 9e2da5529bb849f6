// How the battle screen plays what the turn engine returns: throws, lunges and hits, labels,
// deaths and move-ins, the slides of pairing and swaps, strategy aiming, whose turn it is, and
// the XP display. Every view draws the engine's live records.
#include <algorithm>
#include <cmath>

#include "engine/text/TextField.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/ModelServices.h"
#include "model/NumberText.h"
#include "model/battle/BattleNames.h"
#include "screens/Battle/BattleHost.h"
#include "screens/Battle/BattleScreen.h"
#include "screens/Battle/CardDeck.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/CardsPlaced.h"
#include "screens/Battle/PowerMeter.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/XpMeter.h"
#include "screens/Dice/DiceArea.h"
#include "ui/Animations/Animator.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

// When the player's turn comes while the tutorial stands at the first of these steps, the host is
// asked to start the second.
constexpr std::string_view kTutorialBattle = "BATTLE";
constexpr std::string_view kTutorialStrategy = "STRATEGY_1";

// Feel of a hit: the struck card flashes and jolts, a heavy hit shakes the table.
constexpr Rgb kHitFlash = 0xFF3B2E;
constexpr double kHitFlashStrength = 0.65;
constexpr double kHitFlashSeconds = 0.28;
constexpr double kHitJolt = 9;
constexpr double kHitJoltSeconds = 0.05;
constexpr double kShakeLight = 4;
constexpr double kShakeHeavy = 11;
constexpr double kShakeSeconds = 0.045;
constexpr int kShakeSwings = 5;
constexpr Rgb kHealFlash = 0x6FE3B0;
constexpr double kHealFlashStrength = 0.45;
constexpr double kHealFlashSeconds = 0.45;
constexpr double kDeathFade = 0.25;
constexpr double kBannerSeconds = 0.25;
// Counted from the moment the banner is called up, so it includes the fade-in: full strength is
// reached at 0.25 s, fading starts at 1.1 s and the banner is gone at 1.35 s.
constexpr double kBannerHold = 1.1;
// Lower than the 0.55 of a card that merely cannot be played now, so a used card looks fainter
// than a waiting one.
constexpr double kSpentAlpha = 0.45;
constexpr std::string_view kYourTurn = "#battle_your_turn";
constexpr std::string_view kFoesTurn = "#battle_foes_turn";
constexpr std::string_view kVictory = "#victory";
constexpr std::string_view kDefeat = "#battle_defeat";
constexpr std::string_view kAimPrefix = "battle_aim_";  // a text key: "#", this, then the strategy kind
constexpr std::string_view kBannerPlayer = "player";
constexpr std::string_view kBannerEnemy = "enemy";
constexpr std::string_view kBannerVictory = "victory";
constexpr std::string_view kBannerDefeat = "defeat";
constexpr Rgb kBannerText = 0xECDCB4;        // parchment on moss, blood and iron
constexpr Rgb kBannerTextOnGold = 0x1D1410;  // ink on gold
constexpr Rgb kBannerRim = 0x1D1410;
constexpr Rgb kBannerRimOnGold = 0xF8E3A0;
constexpr double kBannerRimWidth = 3;

// What a label says: its number, or nothing for the labels that show a word or a picture.
std::string labelText(const Outcome& o) {
  using namespace battle;
  if (o.text == LABEL_DAMAGE || o.text == LABEL_DAMAGE_BERSERKER || o.text == LABEL_HEAL || o.text == LABEL_ROGUE)
    return numberText(o.amount);
  return {};
}

}  // namespace

CardsPlaced& BattleScreen::row(Side s) const { return s == Side::Player ? playerPlaced : enemyPlaced; }
DiceArea& BattleScreen::tray(Side s) const { return s == Side::Player ? playerDice : enemyDice; }
CardDeck& BattleScreen::deck(Side s) const { return s == Side::Player ? deckIcon : deckIconEnemy; }

// Sends one outcome to the view that shows it. The meaning of the shared fields depends on the
// kind: amount is a die face for a throw, a number for a label and a duration in seconds for a
// slide.
void BattleScreen::playOne(const Outcome& o) {
  switch (o.kind) {
    case OutcomeKind::Event:
      dispatch(o.text, false);
      break;
    case OutcomeKind::Sound:
      dispatch(o.text, true);
      break;
    case OutcomeKind::HandOver:
      handOver(o.side);
      break;
    case OutcomeKind::TurnBegins:
      turnBegins(o.side);
      break;
    case OutcomeKind::Throw:
      // The face goes to the tray as it was decided by the engine; the tray only shows it, and its
      // Rolled event later brings the battle on.
      tray(o.side).roll(static_cast<int>(o.amount));
      if (o.side == Side::Player) cardBox.hide();
      break;
    case OutcomeKind::PowerUsed:
      (o.side == Side::Player ? powerMeterPlayer : powerMeterOpponent).activatePower();
      shake(kShakeHeavy);
      break;
    case OutcomeKind::Lunge:
      lunge(o);
      break;
    case OutcomeKind::Profession:
      row(o.side).card(o.column).animateProfession();
      break;
    case OutcomeKind::Label:
      label(o);
      break;
    case OutcomeKind::Death:
      death(o);
      break;
    case OutcomeKind::Replace:
      replace(o);
      break;
    case OutcomeKind::MoveIn:
      moveIn(o);
      break;
    case OutcomeKind::PairSlide:
      pairSlide(o);
      break;
    case OutcomeKind::SwapSlide:
      swapSlide(o);
      break;
    case OutcomeKind::SwapEnded:
      swapEnded();
      break;
    case OutcomeKind::XpShown:
      showXp(o);
      break;
    case OutcomeKind::Drawer:
      if (o.text == battle::DRAWER_OPEN) {
        // The drawer is filled again before it opens, so its positions match the reserve as it is
        // now. A pick from it is sent to the engine by position.
        cardBox.init(cardsPlayer, player.get());
        cardBox.show();
      } else {
        cardBox.hide();
      }
      break;
    case OutcomeKind::Factions:
      factions(o);
      break;
    case OutcomeKind::Hint:
      for (int i = 0; i < CardsPlaced::kSlots; ++i) {
        const auto& c = activeCardsPlayer[static_cast<std::size_t>(i)];
        if (c && c->alive) playerPlaced.card(i).zoomIcon();
      }
      break;
    case OutcomeKind::Aim:
      aim(o);
      break;
    case OutcomeKind::StrategyUsed:
      strategySpent(o);
      break;
    case OutcomeKind::RowRedrawn:
      row(o.side).refreshCards();
      break;
  }
}

// ---- turns ------------------------------------------------------------------------------------

void BattleScreen::handOver(Side side) {
  resyncRow(Side::Player);
  resyncRow(Side::Enemy);
  if (side == Side::Player && host && host->tutorialStep() == kTutorialBattle) host->checkTutorials(kTutorialStrategy);
}

void BattleScreen::turnBegins(Side side) {
  // One tray is enabled and the other disabled in the same step, so the two sides are never both
  // left ready by a change of turn.
  tray(side).enable();
  tray(otherSide(side)).disable();
  if (side == Side::Player) {
    showBanner(kBannerPlayer, kYourTurn, false);
  } else {
    showBanner(kBannerEnemy, kFoesTurn, false);
  }
}

// The ribbon across the table: whose turn it is (it fades by itself), what a strategy card
// waits for, or how the fight ended (those stay).
void BattleScreen::showBanner(std::string_view frame, std::string_view textKey, bool stays) {
  // Once the result is up, later banners are refused, so a turn or an aim cannot cover it.
  if (endShown_) return;
  turnText_.setText(LangTool::translateQuick(textKey));
  const bool onGold = frame == kBannerVictory;
  turnText_.setTextColor(onGold ? kBannerTextOnGold : kBannerText);
  // Ink on gold takes a light rim: an ink rim would blur its letters into one dark band.
  turnText_.setOutline(onGold ? kBannerRimOnGold : kBannerRim, kBannerRimWidth);
  turnBanner_.gotoAndStop(frame);
  auto& tweens = *Tweens::current();
  // An earlier banner may still have its delayed fade-out waiting, which would hide the new text
  // after a moment.
  tweens.killTweensOf(turnBanner_);
  // Only a hidden banner starts from nothing. One that is still showing goes on from its present
  // alpha, so a quick change of text does not blink.
  if (!turnBanner_.visible()) turnBanner_.setAlpha(0);
  turnBanner_.setVisible(true);
  tweens.to(turnBanner_, kBannerSeconds, {.alpha = 1.0, .owner = this});
  if (stays) return;
  tweens.to(turnBanner_, kBannerSeconds,
            {.alpha = 0.0, .delay = kBannerHold, .owner = this, .onComplete = [this] { turnBanner_.setVisible(false); }});
}

void BattleScreen::showEnd() {
  // The result is read from the table: one living card in the player's row is a victory. Empty
  // slots count as fallen.
  const bool won = std::any_of(activeCardsPlayer.begin(), activeCardsPlayer.end(),
                               [](const auto& c) { return c && c->alive; });
  showBanner(won ? kBannerVictory : kBannerDefeat, won ? kVictory : kDefeat, true);
  // Set after the banner call, because showBanner refuses to draw once this flag is true.
  endShown_ = true;
  throwHint_.setVisible(false);
  tapHand_.setVisible(false);
}

// ---- attacks ------------------------------------------------------------------------------------

void BattleScreen::lunge(const Outcome& o) {
  CardsPlaced& attackers = row(o.side);
  CardGraphics& view = attackers.card(o.column);
  // An empty slot has no record, and so no GUID to animate by.
  if (!view.unitCard) return;
  attackers.animateCard(view.unitCard->GUID, "ATTACK");
}

// Shows the floating label over a card, then the effect that goes with its kind. The outcome's
// text is the label's type, while the number comes from labelText and is empty for the kinds that
// show a word or picture.
void BattleScreen::label(const Outcome& o) {
  if (o.column < 0 || o.column >= CardsPlaced::kSlots) return;
  CardGraphics& view = row(o.side).card(o.column);
  view.addEvent(labelText(o), o.text);
  if (o.text == battle::LABEL_DAMAGE || o.text == battle::LABEL_DAMAGE_BERSERKER) {
    hit(o.side, o.column, o.text == battle::LABEL_DAMAGE_BERSERKER);
  } else if (o.text == battle::LABEL_HEAL && o.amount > 0) {
    auto& tweens = *Tweens::current();
    // A tween of no duration sets the full tint at once, and the next one fades it out from there.
    // A heal of 0 still gets its label but no flash.
    tweens.to(view, 0, {.tint = TintTo{kHealFlash, kHealFlashStrength}});
    tweens.to(view, kHealFlashSeconds, {.tint = TintTo{kHealFlash, 0}, .owner = this});
  }
  // Redraws the slot from the live record, so that the card's own figures agree with the label
  // that has just appeared.
  row(o.side).drawSlot(o.column);
}

// The struck card flashes red and jolts away from the blow; a heavy blow shakes the table.
void BattleScreen::hit(Side side, int column, bool heavy) {
  CardGraphics& view = row(side).card(column);
  auto& tweens = *Tweens::current();
  tweens.to(view, 0, {.tint = TintTo{kHitFlash, kHitFlashStrength}});
  tweens.to(view, kHitFlashSeconds, {.tint = TintTo{kHitFlash, 0}, .owner = this});
  const double away = side == Side::Player ? kHitJolt : -kHitJolt;
  // The jolt is measured from the slot's home, not from where the card is now, so blows in quick
  // succession do not push it further away. With a home of 200, a player's card goes to 209 and an
  // enemy's to 191 in 0.05 s, and takes 0.15 s to return.
  const double homeY = row(side).home(column).y;
  tweens.to(view, kHitJoltSeconds,
            {.y = homeY + away, .owner = this, .onComplete = [&view, homeY, this] {
               Tweens::current()->to(view, kHitJoltSeconds * 3, {.y = homeY, .owner = this});
             }});
  shake(heavy ? kShakeHeavy : kShakeLight);
}

// Swings the whole screen from side to side, each swing weaker than the last. A strength of 11
// gives x offsets of 11, -8.8, 6.6, -4.4 and 2.2, with y at half that size and the opposite sign.
// Five swings and the return take 0.27 s.
void BattleScreen::shake(double strength) {
  auto& tweens = *Tweens::current();
  tweens.killTweensOf(*this);
  // A shake cut short leaves the screen off its place, so it is put back before the next begins.
  // This takes the screen's home to be the origin of its parent.
  setPosition(0, 0);
  double delay = 0;
  for (int i = 0; i < kShakeSwings; ++i) {
    const double fall = strength * (kShakeSwings - i) / kShakeSwings;
    const double dx = (i % 2 == 0 ? 1 : -1) * fall;
    const double dy = (i % 2 == 0 ? -0.5 : 0.5) * fall;
    tweens.to(*this, kShakeSeconds, {.x = dx, .y = dy, .delay = delay, .owner = this});
    delay += kShakeSeconds;
  }
  tweens.to(*this, kShakeSeconds, {.x = 0.0, .y = 0.0, .delay = delay, .owner = this});
}

void BattleScreen::death(const Outcome& o) {
  CardsPlaced& placed = row(o.side);
  CardGraphics& view = placed.card(o.column);
  // Labels still floating over the card are cleared, so they do not hang above an empty slot.
  view.resetEvents();
  placed.blank(o.column).animateDeath();
  auto& tweens = *Tweens::current();
  tweens.to(view, kDeathFade, {.alpha = 0.0, .owner = this, .onComplete = [&view] {
                                 // The slot may hold another card by the time the fade ends, so
                                 // the view is hidden only if its present card is dead. The alpha
                                 // is restored either way, as the same view serves the next card.
                                 if (view.unitCard && !view.unitCard->alive) view.setVisible(false);
                                 view.setAlpha(1);
                               }});
  shake(kShakeHeavy);
  deck(o.side).updateVisibleCards(static_cast<int>(engine_.reserve(o.side).size()));
}

// Prepares a slot for its next card, which is bound at once but stays hidden until moveIn. The
// mark set here makes resyncRow leave the slot alone; otherwise a change of turn in between would
// show the card before it had left the stack.
void BattleScreen::replace(const Outcome& o) {
  CardsPlaced& placed = row(o.side);
  const auto at = static_cast<std::size_t>(o.column);
  movingIn_[static_cast<int>(o.side)][at] = true;
  CardGraphics& view = placed.card(o.column);
  // The fade of the fallen card may still be running. It is stopped so that it cannot act on the
  // new card, and since it may have stopped halfway, the alpha is set back by hand.
  Tweens::current()->killTweensOf(view);
  view.setAlpha(1);
  placed.bind(o.column, engine_.columns(o.side)[at]);
  view.setPosition(placed.home(o.column).x, placed.home(o.column).y);
  view.setVisible(false);
}

// Flies the card bound by replace from the stack to its slot. The stack and, for the player, the
// drawer are refreshed first, because the card has already left the engine's reserve.
void BattleScreen::moveIn(const Outcome& o) {
  CardsPlaced& placed = row(o.side);
  CardDeck& stack = deck(o.side);
  CardGraphics& view = placed.card(o.column);
  stack.updateVisibleCards(static_cast<int>(engine_.reserve(o.side).size()));
  if (o.side == Side::Player) cardBox.init(cardsPlayer, player.get());
  // The stack and the row have different parents, so the point goes through stage coordinates into
  // the row's own space before it can be used as a card position.
  const Point top = placed.globalToLocal(stack.localToGlobal(stack.getTopCardPosition()));
  const Point home = placed.home(o.column);
  view.setPosition(top.x, top.y);
  view.setVisible(true);
  // Adding a child again puts it last in the drawing order, so the card flies over its neighbours
  // and not under them.
  placed.addChild(placed.childPtr(view.name()));
  const int side = static_cast<int>(o.side);
  const auto col = static_cast<std::size_t>(o.column);
  Tweens::current()->to(view, o.amount, {.x = home.x, .y = home.y, .owner = this, .onComplete = [this, side, col] {
                                           // Only now does the slot rejoin the resync. Side and
                                           // column are captured by value, since the outcome
                                           // itself is gone by the time the card lands.
                                           movingIn_[side][col] = false;
                                         }});
}

// ---- slides ---------------------------------------------------------------------------------------

void BattleScreen::pairSlide(const Outcome& o) {
  CardsPlaced& placed = row(o.side);
  const auto& cols = engine_.columns(o.side);
  // The engine has already changed the columns, so both slots are bound to their new cards first
  // and the movement is shown afterwards. For a move from column 3 to column 1, view 1 takes the
  // card, starts at the x of slot 3 and slides to its own home.
  placed.bind(o.column, cols[static_cast<std::size_t>(o.column)]);
  placed.bind(o.other, cols[static_cast<std::size_t>(o.other)]);
  CardGraphics& moved = placed.card(o.column);
  CardGraphics& left = placed.card(o.other);
  // The slot left behind may now be empty or hold a fallen card, and then it must not show.
  left.setVisible(left.unitCard && left.unitCard->alive);
  const Point from = placed.home(o.other), to = placed.home(o.column);
  moved.setPosition(from.x, to.y);
  placed.addChild(placed.childPtr(moved.name()));
  Tweens::current()->to(moved, o.amount, {.x = to.x, .owner = this});
}

// Works the other way round from pairSlide: the views keep their old cards and travel away from
// their homes. swapEnded later puts them back and binds the new cards, so a swap is complete only
// after both outcomes.
void BattleScreen::swapSlide(const Outcome& o) {
  auto& tweens = *Tweens::current();
  CardGraphics& first = playerPlaced.card(o.column);
  const Point firstHome = playerPlaced.home(o.column);
  playerPlaced.addChild(playerPlaced.childPtr(first.name()));
  // A second column of 0 or more means two cards of the row change places; a negative one means
  // the exchange is with the reserve.
  if (o.other >= 0) {
    CardGraphics& second = playerPlaced.card(o.other);
    const Point secondHome = playerPlaced.home(o.other);
    playerPlaced.addChild(playerPlaced.childPtr(second.name()));
    tweens.to(first, o.amount, {.x = secondHome.x, .owner = this});
    tweens.to(second, o.amount, {.x = firstHome.x, .owner = this});
    return;
  }
  // With the reserve: a spare view brings the incoming card from the stack while the column's
  // card goes to it.
  const Point top = globalToLocal(deckIcon.localToGlobal(deckIcon.getTopCardPosition()));
  const Point column = globalToLocal(playerPlaced.localToGlobal(firstHome));
  // The same stack point is needed twice: in the screen's space for the spare view, which lies
  // directly on the screen, and in the row's space for the card that leaves.
  const Point stackInRow = playerPlaced.globalToLocal(deckIcon.localToGlobal(deckIcon.getTopCardPosition()));
  // The engine's column already holds the incoming card at this point, while the row's own view
  // still shows the one going out.
  swapDeckCard.init(activeCardsPlayer[static_cast<std::size_t>(o.column)], player.get(), true);
  // The spare view is outside the row and does not inherit its scale. Without this it would change
  // size when the row's view takes over.
  swapDeckCard.setScale(playerPlaced.scaleX());
  swapDeckCard.setPosition(top.x, top.y);
  swapDeckCard.setVisible(true);
  addChild(childPtr(swapDeckCard.name()));
  tweens.to(first, o.amount, {.x = stackInRow.x, .y = stackInRow.y, .owner = this});
  tweens.to(swapDeckCard, o.amount, {.x = column.x, .y = column.y, .owner = this});
}

void BattleScreen::swapEnded() {
  swapDeckCard.setVisible(false);
  for (int i = 0; i < CardsPlaced::kSlots; ++i) {
    CardGraphics& view = playerPlaced.card(i);
    // A slide that is still running would pull the view away again after it is set home. It would
    // also make resyncRow leave its visibility alone.
    Tweens::current()->killTweensOf(view);
    view.setPosition(playerPlaced.home(i).x, playerPlaced.home(i).y);
  }
  resyncRow(Side::Player);
  cardBox.init(cardsPlayer, player.get());
}

// Binds every slot of a row that is not waiting for a move-in to the engine's column card.
void BattleScreen::resyncRow(Side s) {
  CardsPlaced& placed = row(s);
  const auto& cols = engine_.columns(s);
  for (int i = 0; i < CardsPlaced::kSlots; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // This card is bound already and waits at the stack or is in flight; its own landing clears
    // the mark.
    if (movingIn_[static_cast<int>(s)][at]) continue;
    placed.bind(i, cols[at]);
    CardGraphics& view = placed.card(i);
    // A view in motion keeps its visibility, so a death fade can run to its end and hide the card
    // itself.
    if (!Tweens::current()->isTweening(view)) view.setVisible(cols[at] && cols[at]->alive);
  }
}

// ---- strategy cards -----------------------------------------------------------------------------

void BattleScreen::aim(const Outcome& o) {
  const auto views = strategyViews();
  const bool none = o.text == battle::NONE;
  for (std::size_t i = 0; i < views.size(); ++i) {
    const bool chosen = !none && static_cast<int>(i) == o.column;
    // Only views whose state changes are touched, so a card that stays chosen is not selected a
    // second time.
    if (views[i]->isSelected != chosen) views[i]->setSelected(chosen);
  }
  for (Side s : {Side::Player, Side::Enemy}) {
    CardsPlaced& placed = row(s);
    const bool target = !none && s == o.side;
    placed.child("aimGlow").setVisible(target);
  }
  // Both rows get the aim, not just the target, so that marks from an earlier aim at the other
  // side are redrawn too.
  for (Side s : {Side::Player, Side::Enemy}) row(s).refreshCards(o.text);
  if (none) {
    // The aiming text uses the player's frame of the banner, so only that frame is faded out. An
    // enemy turn or a result stays as it is.
    if (turnBanner_.currentLabel() == kBannerPlayer && turnBanner_.visible()) {
      Tweens::current()->to(turnBanner_, kBannerSeconds, {.alpha = 0.0, .owner = this, .onComplete = [this] {
                                                            turnBanner_.setVisible(false);
                                                          }});
    }
    return;
  }
  std::string key(1, '#');
  key.append(kAimPrefix).append(o.text);
  // This banner has no fade-out of its own; it stays until another banner replaces it or the aim
  // is cleared.
  showBanner(kBannerPlayer, key, true);
}

void BattleScreen::strategySpent(const Outcome& o) {
  const auto views = strategyViews();
  // The column comes from the engine and the views from the strip, so an index outside the strip
  // is dropped before it is used.
  if (o.column < 0 || static_cast<std::size_t>(o.column) >= views.size()) return;
  CardGraphics& view = *views[static_cast<std::size_t>(o.column)];
  view.setSelected(false);
  view.disableInteraction();
  view.blankBg.setVisible(true);
  view.strategyIcon.setVisible(false);
  view.setAlpha(kSpentAlpha);
}

// The drawer takes a switch and a name, the row just a name, so switching off needs a separate
// call for each: false for the drawer and NO_TRIBE for the row.
void BattleScreen::factions(const Outcome& o) {
  if (o.text == battle::NO_TRIBE) {
    cardBox.toggleFactions(false);
    playerPlaced.toggleFactions(battle::NO_TRIBE);
    return;
  }
  cardBox.toggleFactions(true, o.text);
  playerPlaced.toggleFactions(o.text);
}

// ---- the end ------------------------------------------------------------------------------------

void BattleScreen::showXp(const Outcome& o) {
  // Experience is shown for the player's row alone, and a negative column names no slot.
  if (o.side != Side::Player || o.column < 0) return;
  CardGraphics& view = playerPlaced.card(o.column);
  // The slot is redrawn before the animation starts, so the view already has the card's present
  // values when the level or meter moves.
  playerPlaced.drawSlot(o.column);
  if (o.text == battle::SHOW_LEVEL) {
    view.animateLevel();
  } else {
    view.xpMeter.animate();
  }
}

}  // namespace rf
