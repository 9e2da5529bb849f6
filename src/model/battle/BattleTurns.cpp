// The hand-over of turns, both sides' turn starts, the pairing of columns and the timers that
// drive them.
#include <algorithm>

#include "model/Cards/UnitCard.h"
#include "model/Player.h"
#include "model/battle/BattleEngine.h"
#include "model/battle/BattleNames.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

constexpr double HEAL_PAUSE = 0.75;
constexpr double PAIR_SLIDE = 0.3;
constexpr double MOVE_IN_SLIDE = 0.4;
constexpr int OPPONENT_POWER_FACE = 4;
constexpr int DIE_FACES = 6;
constexpr int FIRST_BATTLE_FACES = 4;

bool live(const std::shared_ptr<UnitCard>& c) { return c && c->alive; }

}  // namespace

void BattleEngine::run(const BattleTimer& t) {
  const Side s = static_cast<Side>(t.side);
  switch (t.action) {
    case BattleAction::HandOver:
      nextTurn();
      break;
    case BattleAction::OpenPlayerTurn:
      openPlayerTurn();
      break;
    case BattleAction::NextAttack:
      nextUnitAttack();
      break;
    case BattleAction::EnemyTurnAgain:
      initEnemyTurn(true);
      break;
    case BattleAction::MoveInShow:
      // The slot leaves the stack: the drawer loses the entry the reserve lost at the death.
      lockBattle();
      emit(OutcomeKind::MoveIn, s, t.column, MOVE_IN_SLIDE);
      sound(battle::SOUND_CARD);
      schedule(MOVE_IN_SLIDE, BattleAction::MoveInEnd, s, t.column, t.flag);
      break;
    case BattleAction::MoveInEnd:
      redraw(s, t.column);
      // After the last attack of a turn the move-in unlocks the controls, but only for a player
      // who holds the turn and has neither thrown nor started aiming a strategy card.
      if (t.flag && stage_ == Stage::Fighting && playerTurn && !playerRolled && !playerRolling &&
          !isSwapping && !isBoosting) {
        unlockBattle();
      }
      break;
    case BattleAction::PairSlideEnd:
      redrawRow(Side::Player);
      redrawRow(Side::Enemy);
      break;
    case BattleAction::SwapSlideEnd: {
      redraw(Side::Player, t.column);
      if (t.flag) redraw(Side::Player, swapOther_);
      endSwap();
      label(Side::Player, t.column, battle::LABEL_SWAP);
      emit(OutcomeKind::SwapEnded, Side::Player, t.column);
      break;
    }
    case BattleAction::Announce:
      if (t.flag) {
        stage_ = Stage::AwaitingXp;
        event(battle::VICTORY_XP);
      } else {
        stage_ = Stage::Lost;
        event(battle::DEFEAT);
      }
      break;
    case BattleAction::XpEntry:
      xpEntry(t.column, t.flag);
      break;
    case BattleAction::EndReady:
      endReady();
      break;
  }
}

// ---- hand-over --------------------------------------------------------------------------------

void BattleEngine::nextTurn() {
  if (stage_ != Stage::Fighting) return;
  if ((playerTurn && playerRolling) || (!playerTurn && enemyRolling)) return;
  // A side that brought no card at all has lost before a turn is played.
  if (!anyLive(Side::Player) || !anyLive(Side::Enemy)) {
    finish(anyLive(Side::Player));
    return;
  }
  ++handOvers_;
  attacking_ = false;
  playerTurn = !playerTurn;
  emit(OutcomeKind::HandOver, playerTurn ? Side::Player : Side::Enemy);
  updateStrategyTaps();
  updateActiveCards();
  easeDeadlock();
  if (playerTurn) {
    for (auto& c : activeCardsPlayer) {
      if (!c) continue;
      c->hasMoved = false;
      c->hasMorale = false;
    }
    // Cleared before the turn opens: a throw made at the opening unlock belongs to this turn.
    playerRolled = false;
    initPlayerTurn();
  } else {
    for (auto& c : activeCardsEnemy) {
      if (!c) continue;
      c->hasMoved = false;
      c->hasMorale = false;
    }
    initEnemyTurn(false);
    ++numTurns;
  }
}

// The player's turn opens in two steps, so that the document class has heard "POWER_READY"
// (and perhaps switched auto-roll off) before auto-roll acts.
void BattleEngine::initPlayerTurn() {
  if (hasActiveCard(Side::Player) && !getMoves(Side::Player, false).empty()) {
    if (powerValue == GAMERULES::POWER_TARGET && !firstBattle) event(battle::POWER_READY);
    schedule(0, BattleAction::OpenPlayerTurn);
  } else {
    schedule(0, BattleAction::HandOver);
  }
}

void BattleEngine::openPlayerTurn() {
  if (stage_ != Stage::Fighting || !playerTurn) return;
  emit(OutcomeKind::TurnBegins, Side::Player);
  unlockBattle();
  if (!autoRoll) return;
  if (powerValue >= GAMERULES::POWER_TARGET && !firstBattle) {
    usePowerPlayer();
  } else {
    roll();
  }
}

void BattleEngine::initEnemyTurn(bool strategyCall) {
  if (stage_ != Stage::Fighting) return;
  lockBattle();
  if (!strategyCall && opponentStrategyCards > 0 && enemyHeal()) {
    --opponentStrategyCards;
    schedule(HEAL_PAUSE, BattleAction::EnemyTurnAgain, Side::Enemy);
    return;
  }
  if (!hasActiveCard(Side::Enemy)) {
    schedule(0, BattleAction::HandOver);
    return;
  }
  emit(OutcomeKind::TurnBegins, Side::Enemy);
  if (powerValueOpponent >= GAMERULES::POWER_TARGET && !firstBattle) {
    usePowerOpponent();
  } else {
    enemyRoll();
  }
}

// The opponent heals its strongest card that is down to 70 percent or less: highest tier, then
// most XP, then profession in falling text order.
bool BattleEngine::enemyHeal() {
  std::vector<std::shared_ptr<UnitCard>> order;
  for (const auto& c : activeCardsEnemy) {
    if (c) order.push_back(c);
  }
  std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) {
    if (a->tier != b->tier) return a->tier > b->tier;
    if (a->xp != b->xp) return a->xp > b->xp;
    return a->profession > b->profession;
  });
  const double threshold = 1 - GAMERULES::BATTLE_HEAL_EFFECT;
  for (const auto& c : order) {
    if (!c->alive || c->maxHP <= 0) continue;
    if (static_cast<double>(c->currentHP) / static_cast<double>(c->maxHP) > threshold) continue;
    sound(battle::SOUND_HEAL);
    const std::int32_t amount = healAmount(*c, opponent.get());
    c->currentHP += amount;
    label(Side::Enemy, columnOf(Side::Enemy, c.get()), battle::LABEL_HEAL, amount);
    redrawRow(Side::Enemy);
    return true;
  }
  return false;
}

std::int32_t BattleEngine::healAmount(const UnitCard& card, const Player* healer) const {
  const double bonus = healer ? GAMERULES::getMasteryStrategyBonus(*healer, card.unitType) : 1;
  const double amount = roundHalfUp(card.maxHP * GAMERULES::BATTLE_HEAL_EFFECT * bonus);
  const double missing = card.maxHP - card.currentHP;
  return toS32(std::max(0.0, std::min(amount, missing)));
}

void BattleEngine::usePowerOpponent() {
  if (firstBattle) return;
  emit(OutcomeKind::PowerUsed, Side::Enemy);
  powerValueOpponent = 0;
  enemyRoll(OPPONENT_POWER_FACE);
  sound(battle::SOUND_THUNDER);
}

void BattleEngine::enemyRoll(int result) {
  if (enemyRolling) return;
  enemyRolling = true;
  if (result > 0) {
    enemyResult = result;
  } else {
    enemyResult = GAMERULES::pick(firstBattle ? FIRST_BATTLE_FACES : DIE_FACES) + 1;
  }
  emit(OutcomeKind::Throw, Side::Enemy, -1, enemyResult);
}

// ---- pairing, moves and the deadlock --------------------------------------------------------

void BattleEngine::updateActiveCards() {
  bool used[COLUMNS] = {false, false, false, false};
  bool exchanged = false;
  for (int j = 0; j < COLUMNS; ++j) {
    const auto J = static_cast<std::size_t>(j);
    const bool p = live(activeCardsPlayer[J]), e = live(activeCardsEnemy[J]);
    if (p == e || used[j]) continue;
    const Side empty = p ? Side::Enemy : Side::Player;
    auto& own = columns(empty);
    const auto& facing = columns(otherSide(empty));
    for (int k = 0; k < COLUMNS; ++k) {
      const auto K = static_cast<std::size_t>(k);
      if (k == j || used[k] || !live(own[K]) || live(facing[K])) continue;
      std::swap(own[J], own[K]);
      used[j] = used[k] = true;
      exchanged = true;
      redraw(empty, j);
      emit(OutcomeKind::PairSlide, empty, j, PAIR_SLIDE, {}, k);
      lockBattle();
      schedule(PAIR_SLIDE, BattleAction::PairSlideEnd, empty, j);
      break;
    }
  }
  if (!exchanged) {
    redrawRow(Side::Player);
    redrawRow(Side::Enemy);
  }
}

std::vector<BattleMove> BattleEngine::getMoves(Side s, bool mark) {
  std::vector<BattleMove> moves;
  auto& own = columns(s);
  auto& facing = columns(otherSide(s));
  for (int i = 0; i < COLUMNS; ++i) {
    const auto& a = own[static_cast<std::size_t>(i)];
    const auto& d = facing[static_cast<std::size_t>(i)];
    if (!a || a->hasMoved || !a->alive) continue;
    if (mark) a->hasMoved = true;
    if (a->stunned == 0 && live(d)) moves.push_back({a, d, i});
  }
  return moves;
}

bool BattleEngine::hasActiveCard(Side s) const {
  const auto& row = s == Side::Player ? activeCardsPlayer : activeCardsEnemy;
  return std::any_of(row.begin(), row.end(), [](const auto& c) { return live(c) && c->stunned == 0; });
}

bool BattleEngine::anyLive(Side s) const {
  const auto& row = s == Side::Player ? activeCardsPlayer : activeCardsEnemy;
  return std::any_of(row.begin(), row.end(), live);
}

// Stuns fall only when the stunned card is attacked, so stunned cards facing each other (with
// nothing else able to strike) would hand the turn back and forth for ever. While neither side
// has a move, every living card's stun falls by one at each hand-over.
void BattleEngine::easeDeadlock() {
  auto canMove = [this](Side s) {
    const auto& own = columns(s);
    const auto& facing = columns(otherSide(s));
    for (std::size_t i = 0; i < own.size(); ++i) {
      if (live(own[i]) && own[i]->stunned == 0 && live(facing[i])) return true;
    }
    return false;
  };
  if (!anyLive(Side::Player) || !anyLive(Side::Enemy)) return;
  if (canMove(Side::Player) || canMove(Side::Enemy)) return;
  for (Side s : {Side::Player, Side::Enemy}) {
    for (int i = 0; i < COLUMNS; ++i) {
      const auto& c = columns(s)[static_cast<std::size_t>(i)];
      if (live(c) && c->stunned > 0) {
        --c->stunned;
        redraw(s, i);
      }
    }
  }
}

}  // namespace rf
