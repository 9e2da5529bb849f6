// Strategy cards in battle: the strip's tap states, aiming a card at its target, the effects,
// the swap with its slides, and what playing a card leaves in the player's data.
#include <algorithm>
#include <cstdlib>

#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/Player.h"
#include "model/battle/BattleEngine.h"
#include "model/battle/BattleNames.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

// Both the single and the row-wide rage write this count rather than add it, so enraging a card
// again sets it back to 3 and never stacks.
constexpr std::uint32_t RAGE_COUNT = 3;
constexpr double SWAP_COLUMNS_BASE = 0.125;
constexpr double SWAP_RESERVE_BASE = 0.25;
constexpr double SWAP_STEP = 0.1;

bool live(const std::shared_ptr<UnitCard>& c) { return c && c->alive; }

bool isConsumable(std::string_view kind) {
  const auto& list = GAMERULES::CARDS_STRATEGY_CONSUMABLE;
  return std::find(list.begin(), list.end(), kind) != list.end();
}

// The row a single-target kind aims at; the swap and the kinds that hit a whole row aim at none.
enum class Aim { None, Swap, PlayerRow, EnemyRow, All };

// A kind matched by no test, such as the "NONE" left after a choice ends, gives Aim::None, and
// chooseStrategy then refuses it unless a choice is already running.
Aim aimOf(std::string_view kind) {
  if (kind == battle::SWAP) return Aim::Swap;
  if (kind == battle::HEAL || kind == battle::ENRAGE3) return Aim::PlayerRow;
  if (kind == battle::STUN2) return Aim::EnemyRow;
  if (kind == battle::HEAL_ALL || kind == battle::STUN_ALL || kind == battle::ENRAGE_ALL) return Aim::All;
  return Aim::None;
}

}  // namespace

// ---- the strip ------------------------------------------------------------------------------

bool BattleEngine::targetExists(std::string_view kind) const {
  // A kind whose text contains the stun word is checked against the opponent's row; the others,
  // swap included, against the player's. One filled column that accepts the effect is enough.
  const bool enemy = kind.find(kind::STUN) != std::string_view::npos;
  const auto& row = enemy ? activeCardsEnemy : activeCardsPlayer;
  return std::any_of(row.begin(), row.end(), [kind](const auto& c) { return c && c->effectEnabled(kind); });
}

void BattleEngine::updateStrategyTaps() {
  for (std::size_t i = 0; i < strategyCards.size(); ++i) {
    // The same index serves both containers, so strategyTappable needs an entry for each card.
    // nextTurn recounts this at every hand-over; useUp clears a spent card's entry at once.
    strategyTappable[i] = !strategyCards[i]->used && targetExists(strategyCards[i]->strategyType);
  }
}

Reply BattleEngine::chooseStrategy(std::size_t view) {
  Reply r;
  if (!strategyTakesTaps(view) || swapSliding) return r;
  // A copy, because playAll receives a view of this text and the selection is overwritten before
  // the call returns.
  const std::string kind = strategyCards[view]->strategyType;
  const Aim aim = aimOf(kind);
  const bool aiming = isSwapping || isBoosting;
  // Refused before any state changes. While a card is aimed even such a kind passes, since the tap
  // then only cancels.
  if (aim == Aim::None && !aiming) return r;

  // Set even when the tap cancels; endSwap and endBoost clear both fields again through
  // resetChoice.
  selectedStrategyCard = static_cast<int>(view);
  selectedStrategyType = kind;
  // A tap on any strategy view while one is aimed only cancels the aimed one.
  if (isSwapping) {
    // endSwap itself does not move the drawer, so a cancel closes it here. A completed swap has
    // already closed it in exchange.
    endSwap();
    emit(OutcomeKind::Drawer, Side::Player, -1, 0, std::string(battle::DRAWER_CLOSE));
  } else if (isBoosting) {
    endBoost();
  } else if (aim == Aim::Swap) {
    startSwap();
  } else if (aim == Aim::All) {
    playAll(kind);
  } else {
    startBoost(aim == Aim::EnemyRow ? Side::Enemy : Side::Player);
  }
  r.accepted = true;
  r.outcomes = take();
  return r;
}

void BattleEngine::startSwap() {
  lockBattle(true);
  isSwapping = true;
  swapTargetCard = -1;
  emit(OutcomeKind::Aim, Side::Player, selectedStrategyCard, 0, selectedStrategyType);
  emit(OutcomeKind::Drawer, Side::Player, -1, 0, std::string(battle::DRAWER_OPEN));
  redrawDrawer();
  redrawRow(Side::Player);
}

// The lock and isBoosting last until endBoost, reached either when pickColumn plays the card or
// when another strategy tap cancels it.
void BattleEngine::startBoost(Side target) {
  lockBattle(true);
  emit(OutcomeKind::Aim, target, selectedStrategyCard, 0, selectedStrategyType);
  emit(OutcomeKind::Drawer, Side::Player, -1, 0, std::string(battle::DRAWER_CLOSE));
  isBoosting = true;
  redrawRow(target);
}

// Takes effect at once, with no aiming state and no lock, so it clears the selection itself
// instead of calling endBoost. The last branch is ENRAGE_ALL, the only other kind that aimOf maps
// to Aim::All.
void BattleEngine::playAll(std::string_view kind) {
  if (kind == battle::HEAL_ALL) {
    sound(battle::SOUND_HEAL_ALL);
    for (int i = 0; i < COLUMNS; ++i) {
      const auto& c = activeCardsPlayer[static_cast<std::size_t>(i)];
      if (!live(c)) continue;
      // healAmount is capped at the missing hit points: a card at 90 of 100 gains at most 10, and
      // one at full health still gets a label, with amount 0.
      const std::int32_t amount = healAmount(*c, player.get());
      c->currentHP += amount;
      label(Side::Player, i, battle::LABEL_HEAL, amount);
    }
    redrawRow(Side::Player);
  } else if (kind == battle::STUN_ALL) {
    sound(battle::SOUND_STUN_ALL);
    for (const auto& c : activeCardsEnemy) {
      if (live(c)) c->stunned = toU32(GAMERULES::getStunEffect(*player, *c));
    }
    redrawRow(Side::Enemy);
  } else {
    sound(battle::SOUND_ENRAGE_ALL);
    for (const auto& c : activeCardsPlayer) {
      // Stunned cards are passed over here; for a single target, effectEnabled makes that decision
      // in pickColumn.
      if (live(c) && c->stunned == 0) c->enraged = RAGE_COUNT;
    }
    redrawRow(Side::Player);
  }
  useUp();
  selectedStrategyCard = -1;
  selectedStrategyType = std::string(battle::NONE);
}

// ---- card taps during a choice -------------------------------------------------------------

Reply BattleEngine::pick(Row row, std::size_t index) {
  // Card taps wait while a swap's cards slide, so that one swap cannot run twice.
  if (stage_ != Stage::Fighting || swapSliding) return {};
  if (row == Row::Reserve) {
    if (!isSwapping || index >= cardsPlayer.size()) return {};
    return pickReserve(index);
  }
  if (index >= static_cast<std::size_t>(COLUMNS)) return {};
  const Side side = row == Row::Player ? Side::Player : Side::Enemy;
  const Aim aim = aimOf(selectedStrategyType);
  // During a boost the tapped row must match the aim: STUN2 takes only the opponent's row, while
  // HEAL and ENRAGE3 give false == false for the player's row and so accept it.
  const bool taps =
      (isSwapping && side == Side::Player) || (isBoosting && (aim == Aim::EnemyRow) == (side == Side::Enemy));
  if (!taps) return {};
  return pickColumn(side, index);
}

Reply BattleEngine::pickColumn(Side side, std::size_t column) {
  Reply r;
  const auto c = columns(side)[column];
  if (!c || !c->effectEnabled(selectedStrategyType)) return r;
  const int col = static_cast<int>(column);
  if (selectedStrategyType == battle::SWAP) {
    swapPick(col);
  } else if (selectedStrategyType == battle::HEAL) {
    sound(battle::SOUND_HEAL);
    const std::int32_t amount = healAmount(*c, player.get());
    c->currentHP += amount;
    label(side, col, battle::LABEL_HEAL, amount);
    redraw(side, col);
    // useUp must come before endBoost: it indexes the strip with selectedStrategyCard, which
    // endBoost resets to -1. The other two branches keep the same order.
    useUp();
    endBoost();
  } else if (selectedStrategyType == battle::STUN2) {
    sound(battle::SOUND_STUN);
    c->stunned = toU32(GAMERULES::getStunEffect(*player, *c));
    redraw(side, col);
    useUp();
    endBoost();
  } else {
    sound(battle::SOUND_ENRAGE);
    c->enraged = RAGE_COUNT;
    redraw(side, col);
    useUp();
    endBoost();
  }
  r.accepted = true;
  r.outcomes = take();
  return r;
}

Reply BattleEngine::pickReserve(std::size_t index) {
  Reply r;
  if (swapTargetCard < 0) {
    // A hint: a column card is picked first.
    emit(OutcomeKind::Hint);
    r.accepted = true;
    r.outcomes = take();
    return r;
  }
  const auto& first = activeCardsPlayer[static_cast<std::size_t>(swapTargetCard)];
  const bool leads = first->profession == kind::CHIEFTAIN && first->currentHP > 0 &&
                     std::any_of(activeCardsPlayer.begin(), activeCardsPlayer.end(), [&first](const auto& c) {
                       return c && c != first && c->chieftainID == first->GUID;
                     });
  // A living chieftain that another card in the row names as its own may not go to the reserve.
  // The reply is refused but carries the notice, and the swap stays open with the same column
  // picked.
  if (leads) {
    event(battle::CHIEFTAIN_SWAP);
    r.outcomes = take();
    return r;
  }
  exchange(swapTargetCard, true, index);
  r.accepted = true;
  r.outcomes = take();
  return r;
}

// The first tap picks a column, a second tap on it drops the pick, and a tap on a different column
// swaps the two. So exchange never gets the same column twice.
void BattleEngine::swapPick(int column) {
  if (swapTargetCard == column) {
    swapTargetCard = -1;
    emit(OutcomeKind::Factions, Side::Player, -1, 0, std::string(battle::NO_TRIBE));
    updateActiveCards();
    return;
  }
  if (swapTargetCard >= 0) {
    exchange(swapTargetCard, false, static_cast<std::size_t>(column));
    return;
  }
  swapTargetCard = column;
  const auto& facing = activeCardsEnemy[static_cast<std::size_t>(column)];
  if (live(facing)) {
    emit(OutcomeKind::Factions, Side::Player, column, 0, facing->unitType);
  } else {
    emit(OutcomeKind::Factions, Side::Player, -1, 0, std::string(battle::NO_TRIBE));
    updateActiveCards();
  }
}

// Both slots must hold a card. p and v refer to the slots, not the cards, so std::swap changes the
// rows in place, and both cards lose their stun. The swap is complete in the data before the slide
// starts.
void BattleEngine::exchange(int first, bool fromReserve, std::size_t target) {
  const auto f = static_cast<std::size_t>(first);
  auto& p = activeCardsPlayer[f];
  auto& v = fromReserve ? cardsPlayer[target] : activeCardsPlayer[target];
  p->stunned = 0;
  v->stunned = 0;
  std::swap(p, v);
  if (fromReserve) redrawDrawer();
  useUp();
  sound(battle::SOUND_CARD);

  // Seconds grow with the distance: columns 0 and 3 take 0.125 + 0.1 * 3 = 0.425, and a reserve
  // card going to column 2 takes 0.25 + 0.1 * 2 = 0.45.
  const double duration = fromReserve
                              ? SWAP_RESERVE_BASE + SWAP_STEP * first
                              : SWAP_COLUMNS_BASE + SWAP_STEP * std::abs(first - static_cast<int>(target));
  swapOther_ = fromReserve ? -1 : static_cast<int>(target);
  emit(OutcomeKind::SwapSlide, Side::Player, first, duration, {}, swapOther_);
  emit(OutcomeKind::Drawer, Side::Player, -1, 0, std::string(battle::DRAWER_CLOSE));
  // Blocks strategy and card taps until the SwapSlideEnd timer runs endSwap. The timer's flag
  // tells it whether a second column, kept in swapOther_, needs a redraw.
  swapSliding = true;
  lockBattle();
  schedule(duration, BattleAction::SwapSlideEnd, Side::Player, first, !fromReserve);
}

// ---- ends of a choice ------------------------------------------------------------------------

void BattleEngine::useUp() {
  // Needs a valid selectedStrategyCard, so callers clear the selection only afterwards.
  const auto& card = strategyCards[static_cast<std::size_t>(selectedStrategyCard)];
  const std::string kind = card->strategyType;
  if (isConsumable(kind)) {
    auto& owned = player->consumableCards;
    const auto held = std::find(owned.begin(), owned.end(), kind);
    if (held != owned.end()) {
      // Removes one copy only, and the loop below replaces just the first matching slot. If the
      // player holds none of this kind, neither the slot nor the save is touched.
      owned.erase(held);
      // Later battles get a swap in the slot; this battle's strip keeps the spent card.
      for (auto& s : player->strategyCards) {
        if (s->strategyType == kind) {
          s = GAMERULES::getStratgeyCard(battle::SWAP);
          break;
        }
      }
      event(battle::SAVE_GAME);
    }
  }
  // This flag keeps the card untappable when updateStrategyTaps recounts at later hand-overs.
  card->used = true;
  strategyTappable[static_cast<std::size_t>(selectedStrategyCard)] = false;
  emit(OutcomeKind::StrategyUsed, Side::Player, selectedStrategyCard);
  strategyUsed = true;
}

// Clears what boosts and swaps share. The callers drop their own flags first and unlock the battle
// last.
void BattleEngine::resetChoice() {
  selectedStrategyType = std::string(battle::NONE);
  selectedStrategyCard = -1;
  emit(OutcomeKind::Aim, Side::Player, -1, 0, std::string(battle::NONE));
  redrawDrawer();
  redrawRow(Side::Player);
  redrawRow(Side::Enemy);
}

// Ends played and cancelled boosts alike; a cancel skips useUp, so the card stays unused.
void BattleEngine::endBoost() {
  isBoosting = false;
  resetChoice();
  unlockBattle();
}

// Ending a swap before any pick leaves no selected view to clear.
void BattleEngine::endSwap() {
  // swapOther_ is lost here, so the SwapSlideEnd handler redraws that column before it calls this.
  isSwapping = false;
  swapSliding = false;
  swapTargetCard = -1;
  swapOther_ = -1;
  resetChoice();
  // The exchanged cards may have changed which columns face a living opponent, so the pairing is
  // worked out again.
  updateActiveCards();
  unlockBattle();
}

}  // namespace rf
