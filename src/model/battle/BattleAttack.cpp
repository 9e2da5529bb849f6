// A side's attacks: one move a step, with its damage, professions, morale, dodge, armour, stun,
// power charge, death and the reserve card that takes the fallen card's place.
#include <algorithm>
#include <cmath>

#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/Player.h"
#include "model/TimeManager.h"
#include "model/battle/BattleEngine.h"
#include "model/battle/BattleNames.h"
#include "model/rules/GAMERULES.h"

namespace rf {

namespace {

// The gaps before the next attack: the plain one, the one a profession's gift stretches it to, and
// the longest, after a fallen card is replaced.
constexpr double ATTACK_DELAY = 0.4;
constexpr double PROFESSION_DELAY = 0.6;
constexpr double REPLACEMENT_DELAY = 0.7;
constexpr double MOVE_IN_WAIT = 0.33;
constexpr double MOVE_IN_SLIDE = 0.4;
constexpr double ANNOUNCE_DELAY = 0.33;
constexpr int SIX = 6;

// A slot may be null, and a fallen card with no reserve behind it stays in its column with alive
// false, so both are tested.
bool live(const std::shared_ptr<UnitCard>& c) { return c && c->alive; }

std::string_view attackSound(const UnitCard& a) {
  if (a.profession == kind::NO_PROFESSION) {
    if (a.unitType == kind::UNIT2) return battle::SOUND_UNIT2;
    if (a.unitType == kind::UNIT3) return battle::SOUND_UNIT3;
    return battle::SOUND_UNIT1;
  }
  return a.profession == kind::BERSERKER ? battle::SOUND_UNIT3 : battle::SOUND_UNIT1;
}

}  // namespace

// Collects the side's moves and schedules the first; nextUnitAttack then walks the list by
// numMoved. With no moves the turn is handed over after the same wait.
void BattleEngine::attackCards(Side side) {
  attacking_ = true;
  unitMoves = getMoves(side, true);
  numMoved = 0;
  // The attacks wait for the slides still running from the hand-over (pairing, move-ins), so
  // the time a tray takes to show its face never changes what happens.
  double wait = 0;
  for (const auto& t : timeline_.timers()) {
    if (t.action == BattleAction::PairSlideEnd || t.action == BattleAction::MoveInEnd) {
      wait = std::max(wait, t.at - timeline_.now());
    } else if (t.action == BattleAction::MoveInShow) {
      // A card not yet shown still has its whole slide ahead: due in 0.2, it holds the attacks
      // back for 0.6.
      wait = std::max(wait, t.at + MOVE_IN_SLIDE - timeline_.now());
    }
  }
  schedule(wait, unitMoves.empty() ? BattleAction::HandOver : BattleAction::NextAttack);
}

void BattleEngine::nextUnitAttack() {
  // Once finish() has set the stage to Ending, a NextAttack still due does nothing.
  if (stage_ != Stage::Fighting) return;
  const auto n = static_cast<std::size_t>(numMoved);
  if (n >= unitMoves.size()) {
    endOfAttacks();
    return;
  }
  const Side s = playerTurn ? Side::Player : Side::Enemy;
  double delay = ATTACK_DELAY;
  attack(unitMoves[n], s, delay);
}

// Carries one move through dice, profession, morale, armour and damage to death or stun. delay
// comes in as the plain gap and may be raised by sixOfProfession or kill before the next attack is
// scheduled with it.
void BattleEngine::attack(const BattleMove& move, Side s, double& delay) {
  const Side o = otherSide(s);
  Player* hS = owner(s);
  Player* hO = owner(o);
  const int r = s == Side::Player ? playerResult : enemyResult;
  UnitCard& a = *move.attacker;
  UnitCard& d = *move.defender;
  const int col = move.column;
  const bool last = static_cast<std::size_t>(numMoved) + 1 == unitMoves.size();

  // Both counters drop before they are used: the stun at each attack on the card, the rage before
  // getAttack reads the attacker.
  if (d.stunned > 0) --d.stunned;
  if (a.enraged > 0) --a.enraged;
  if (a.profession == kind::BERSERKER && r == SIX) {
    sound(a.gender == 0 ? battle::SOUND_BERSERKER : battle::SOUND_BERSERKER_FEMALE);
  }
  sound(attackSound(a));

  const std::string faction = GAMERULES::checkFactions(a.unitType, d.unitType);
  double b = a.getAttack(hS, faction);
  double m = GAMERULES::BATTLE_DICE_EFFECT[static_cast<std::size_t>(std::clamp(r, 1, SIX) - 1)];
  bool berserkerHit = false;
  // This runs before the dodge test, so a six still heals, marks or earns when the defender
  // dodges.
  if (r == SIX) sixOfProfession(move, s, m, berserkerHit, delay);
  // The dodge is kept on the attacker and spent when it is next attacked itself.
  if (a.profession == kind::ROGUE && r == SIX && GAMERULES::perMilleDraw() < GAMERULES::BATTLE_DODGE_CHANCE) {
    a.dodge = true;
  }
  b = b * m;

  std::int32_t damage = 0;
  if (!d.dodge) {
    const auto tribe = std::count_if(columns(s).begin(), columns(s).end(),
                                     [&a](const auto& c) { return live(c) && c->unitType == a.unitType; });
    // No morale is tried in the first turn of the first battle. The tribe count includes the
    // attacker.
    if ((!firstBattle || numTurns > 1) && GAMERULES::tryMorale(hS, a.unitType, static_cast<double>(tribe)) &&
        a.currentHP > 0) {
      b = b * GAMERULES::BATTLE_MORALE_EFFECT;
      a.hasMorale = true;
      label(s, col, battle::LABEL_MORALE);
    }
    b = b * d.getArmorEffect(hO);
    damage = toS32(roundHalfUp(b));
    // The defender's side gains power by the share of maxHP the blow is worth: 30 damage on 120
    // gives 0.25, and anything above maxHP counts as 1. A maxHP of 0 also gives 1, which avoids
    // the division.
    const double v = d.maxHP > 0 ? std::min(static_cast<double>(damage) / d.maxHP, 1.0) : 1.0;
    chargePower(o, v * GAMERULES::POWER_PERCENT_RATIO * GAMERULES::POWER_TARGET);
    d.currentHP -= damage;
  }

  if (d.currentHP <= 0) {
    kill(move, s, last, delay);
  } else {
    if (d.dodge) {
      d.dodge = false;
      label(o, col, battle::LABEL_DODGE);
    } else {
      const bool heavy = berserkerHit || a.hasMorale;
      label(o, col, heavy ? battle::LABEL_DAMAGE_BERSERKER : battle::LABEL_DAMAGE, damage);
      // A stunned card is not rolled for again until its count is back at 0. The 1 set here is
      // taken off by the next attack on the card, which may then stun it anew.
      if (!firstBattle && d.stunned == 0) {
        const double factor = a.profession == kind::BERSERKER ? GAMERULES::BATTLE_STUN_BERSERKER_INCREASE : 1;
        const double chance = roundHalfUp(GAMERULES::BATTLE_STUN_CHANCE * factor);
        if (GAMERULES::perMilleDraw() < chance) {
          d.stunned = 1;
          sound(battle::SOUND_STUN);
        }
      }
    }
    redraw(o, col);
  }

  a.hasMoved = true;
  numMoved += 1;
  // Cleared only now, because the damage label above still reads it to choose its style.
  a.hasMorale = false;
  schedule(delay, BattleAction::NextAttack);
  emit(OutcomeKind::Lunge, s, col);
  redraw(s, col);
}

// What a six does besides the dice multiple: the critical mastery, and each profession's gift.
void BattleEngine::sixOfProfession(const BattleMove& move, Side s, double& m, bool& berserkerHit,
                                   double& delay) {
  Player* hS = owner(s);
  UnitCard& a = *move.attacker;
  const int col = move.column;
  if (hS) m = m * GAMERULES::getMasteryCriticalBonus(*hS, a.unitType);

  if (a.profession == kind::BERSERKER) {
    // Added after the mastery factor, which therefore does not multiply it: with m at 2 and an
    // effect of 0.5 the multiple becomes 3.5.
    m = m + GAMERULES::getBerserkerEffect(hS, a) + 1;
    berserkerHit = true;
    emit(OutcomeKind::Profession, s, col);
  } else if (a.profession == kind::SHAMAN) {
    int order[COLUMNS] = {0, 1, 2, 3};
    // A shuffle of the columns, so the one wounded card healed, which may be the shaman, is not
    // always the leftmost.
    for (int i = COLUMNS - 1; i > 0; --i) std::swap(order[i], order[GAMERULES::pick(i + 1)]);
    for (int i : order) {
      const auto& c = columns(s)[static_cast<std::size_t>(i)];
      if (!c || c->currentHP <= 0 || c->currentHP >= c->maxHP) continue;
      const double heal = roundHalfUp(c->maxHP * GAMERULES::getShamanEffect(hS, *c));
      // Healing stops at maxHP: a heal of 20 on a card at 95 of 100 adds 5.
      const std::int32_t amount = toS32(std::min(heal, static_cast<double>(c->maxHP - c->currentHP)));
      c->currentHP += amount;
      label(s, i, battle::LABEL_HEAL, amount);
      redraw(s, i);
      sound(battle::SOUND_HEAL);
      emit(OutcomeKind::Profession, s, col);
      delay = std::max(delay, PROFESSION_DELAY);
      break;
    }
  } else if (a.profession == kind::ROGUE) {
    // An enemy rogue earns nothing here, though attack() still draws its dodge. rogueBonus adds up
    // the unrounded shares; only the label rounds up.
    if (s != Side::Player) return;
    const double f = GAMERULES::getRogueEffect(hS, a);
    rogueBonus += f;
    label(s, col, battle::LABEL_ROGUE, std::ceil(f * reward.GOLD));
    emit(OutcomeKind::Profession, s, col);
    delay = std::max(delay, PROFESSION_DELAY);
  } else if (a.profession == kind::CHIEFTAIN) {
    bool gained = false;
    for (int i = 0; i < COLUMNS; ++i) {
      const auto& c = columns(s)[static_cast<std::size_t>(i)];
      if (!c || c.get() == &a) continue;
      // Attack is measured before and after the mark, so a card that gains nothing gets no label,
      // and a chieftain who helps nobody causes no sound or longer delay.
      const std::uint32_t before = c->getAttack(hS);
      c->chieftainID = a.GUID;
      c->chieftainLevel = 1;
      if (c->getAttack(hS) > before) {
        gained = true;
        label(s, i, battle::LABEL_CHIEFTAIN);
        redraw(s, i);
      }
    }
    if (gained) {
      sound(battle::SOUND_ENRAGE);
      emit(OutcomeKind::Profession, s, col);
      delay = std::max(delay, PROFESSION_DELAY);
    }
  }
}

// Settles the rewards, clears the fallen card's state and brings in a reserve card. d outlives the
// refilling of its column because the move holds its own pointer.
void BattleEngine::kill(const BattleMove& move, Side s, bool lastMove, double& delay) {
  const Side o = otherSide(s);
  UnitCard& a = *move.attacker;
  const auto& d = move.defender;
  const int col = move.column;

  if (s == Side::Player && d->boosterCard) lootedCards.push_back(d->boosterCard);
  chargePower(s, GAMERULES::POWER_KILL_RATIO * GAMERULES::POWER_TARGET);
  if (s == Side::Player) a.increaseXP(GAMERULES::UNIT_XP_KILL_BASE);
  redraw(s, col);

  if (d->profession == kind::CHIEFTAIN) {
    for (int i = 0; i < COLUMNS; ++i) {
      const auto& c = columns(o)[static_cast<std::size_t>(i)];
      // Only marks bearing this chieftain's GUID are removed; a card marked since by another keeps
      // its bonus.
      if (!c || c == d || c->chieftainID != d->GUID) continue;
      c->chieftainID = "";
      c->chieftainLevel = 0;
      redraw(o, i);
    }
  }

  emit(OutcomeKind::Death, o, col);
  d->chieftainID = "";
  d->chieftainLevel = 0;
  d->currentHP = 0;
  d->alive = false;
  d->levelUp = false;
  d->updateXP = false;

  // Losses are booked for the player's cards only, and not in the first battle. isWeak is asked
  // again after deadCount rises, so weakVikings gets the card only if this death tips it over.
  // deadTime keeps an hour already set and is filled only from -1.
  if (s == Side::Enemy && !firstBattle && !d->isWeak()) {
    d->deadCount += 1;
    d->oldDeadTime = d->deadTime;
    if (d->deadTime == -1) d->deadTime = TimeManager::getTotalHours();
    if (d->isWeak()) weakVikings.push_back(d);
    deadVikings.push_back(d);
    vikingDead = true;
  }
  d->stunned = 0;
  fallen(o).push_back(d);

  auto& spare = reserve(o);
  // Without a reserve the dead card stays in its column and delay is left as it was.
  if (spare.empty()) return;
  const auto at = static_cast<std::size_t>(GAMERULES::pick(static_cast<int>(spare.size())));
  auto r = spare[at];
  spare.erase(spare.begin() + static_cast<std::ptrdiff_t>(at));
  columns(o)[static_cast<std::size_t>(col)] = r;
  // The index is the card's place in the reserve before the erase.
  emit(OutcomeKind::Replace, o, col, 0, {}, static_cast<int>(at));
  redraw(o, col);
  schedule(MOVE_IN_WAIT, BattleAction::MoveInShow, o, col, lastMove);
  // Plain assignment cannot shorten the gap, as 0.7 exceeds both 0.6 and 0.4.
  delay = REPLACEMENT_DELAY;
}

// Attacks cost only the defenders health, so theirs is the one side checked for survivors.
void BattleEngine::endOfAttacks() {
  const Side s = playerTurn ? Side::Player : Side::Enemy;
  if (anyLive(otherSide(s))) {
    schedule(0, BattleAction::HandOver);
    return;
  }
  finish(s == Side::Player);
}

// Leaving the Fighting stage keeps nextUnitAttack from striking again; the result travels as the
// flag of the Announce timer.
void BattleEngine::finish(bool playerWon) {
  stage_ = Stage::Ending;
  schedule(ANNOUNCE_DELAY, BattleAction::Announce, Side::Player, -1, playerWon);
}

}  // namespace rf
