#pragma once
// Battles for tests: players with varied vikings and strategy cards, set-ups of every mode, a
// driver that plays a battle to its end headless, and a print of the whole battle state that
// shows whether a command changed anything.
#include <charconv>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/Random.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/battle/BattleEngine.h"
#include "model/battle/BattleFlow.h"
#include "model/battle/BattleNames.h"
#include "model/rules/GAMERULES.h"

namespace rf::test {

inline const std::vector<std::string> STRATEGY_KINDS = {"SWAP",     "HEAL",     "ENRAGE3",   "STUN2",
                                                        "HEAL_ALL", "STUN_ALL", "ENRAGE_ALL"};

// A viking of a tribe, tier, level and profession, with equipment and perhaps a booster.
inline std::shared_ptr<UnitCard> makeViking(RandomSource& r, int tier = 0) {
  auto u = GAMERULES::getUnit(GAMERULES::MOB_TYPES[static_cast<std::size_t>(r.pick(3))],
                              tier ? tier : r.pick(3) + 1);
  const int p = r.pick(6);
  u->profession = p < 4 ? GAMERULES::MOB_PROFESSION_TYPES[static_cast<std::size_t>(p)] : "Z_DEFAULT";
  u->gender = static_cast<std::uint32_t>(r.pick(2));
  u->unitName = "Test";
  const double level = r.pick(10) + 1;
  u->xp = level > 1 ? LevelManager::getXPtoLevel(level, static_cast<std::uint32_t>(u->tier)) + 1 : 0;
  u->weaponLvl = static_cast<std::uint32_t>(r.pick(4));
  u->armorLvl = static_cast<std::uint32_t>(r.pick(4));
  if (r.pick(3) == 0) {
    auto b = std::make_shared<BoosterCard>();
    b->tier = r.pick(3) + 1;  // a booster's worth in the battle reward counts its tier
    b->effectType = GAMERULES::BOOSTER_TYPES[static_cast<std::size_t>(r.pick(3))];
    b->effectTier = r.pick(3);
    b->boostedCardID = u->GUID;
    u->boosterCard = b;
  }
  return u;
}

// A player with `cards` vikings in the deck, three strategy cards and their consumables.
inline std::shared_ptr<Player> makePlayer(RandomSource& r, int cards = 12) {
  auto p = std::make_shared<Player>();
  p->setPlayer(true);
  p->xp = r.pick(20000);
  for (int i = 0; i < cards; ++i) {
    auto u = makeViking(r);
    p->cards->addCard(u);
    p->cardDeck.push_back(u->GUID);
  }
  for (int i = 0; i < 3; ++i) {
    const auto& kind =
        STRATEGY_KINDS[static_cast<std::size_t>(r.pick(static_cast<int>(STRATEGY_KINDS.size())))];
    p->strategyCards.push_back(GAMERULES::getStratgeyCard(kind));
    if (kind.find("_ALL") != std::string::npos) p->consumableCards.push_back(kind);
  }
  p->masteryUNIT1_STRATEGY = static_cast<std::uint32_t>(r.pick(9));
  p->masteryUNIT2_MORALE = static_cast<std::uint32_t>(r.pick(9));
  p->masteryUNIT3_CRITICAL = static_cast<std::uint32_t>(r.pick(9));
  return p;
}

inline std::vector<std::string> tenOf(const Player& p) {
  std::vector<std::string> ids(p.cardDeck.begin(),
                               p.cardDeck.begin() + std::min<std::size_t>(10, p.cardDeck.size()));
  return ids;
}

enum class Kind { Tile, Captain, Raid, Tutorial, First };

inline BattleSetup makeSetup(RandomSource& r, Kind kind) {
  BattleSetup s;
  s.player = makePlayer(r);
  s.selectedCardIDs = tenOf(*s.player);
  // Now and then a short list, so that rows start with empty columns.
  if (r.pick(10) == 0) s.selectedCardIDs.resize(static_cast<std::size_t>(r.pick(9) + 1));
  s.tier = r.pick(3) + 1;
  s.difficulty = r.pick(3) + 1;
  s.boardID = r.pick(3) + 1;
  s.setupID = r.pick(10);
  s.numObjectives = r.pick(3);
  switch (kind) {
    case Kind::Tile:
      break;
    case Kind::Tutorial:
      s.isTutorial = true;
      s.tier = 1;
      break;
    case Kind::First:
      s.isTutorial = true;
      s.firstBattle = true;
      s.tier = 1;
      break;
    case Kind::Captain:
      s.difficulty = r.pick(5);
      s.boardID = -1;
      s.tier = r.pick(3) + 1;
      s.numObjectives = 3;
      s.opponent = GAMERULES::getCaptain(s.tier, s.difficulty, "UNIT2");
      break;
    case Kind::Raid: {
      auto target = makePlayer(r, r.pick(3) == 0 ? r.pick(10) : 30);
      s.opponent = target;
      s.raidCards = BattleFlow::raidOpponentCards(*target);
      s.tier = 0;
      s.difficulty = 1;
      s.setupID = -1;
      s.numObjectives = 0;
      break;
    }
  }
  return s;
}

// Every state the battle keeps, as text, so that two states compare as strings.
// Text built quickly: the soak prints the whole state around every command.
class StateText {
 public:
  StateText& operator<<(const std::string& v) {
    s_ += v;
    return *this;
  }
  StateText& operator<<(std::string_view v) {
    s_ += v;
    return *this;
  }
  StateText& operator<<(const char* v) {
    s_ += v;
    return *this;
  }
  StateText& operator<<(char v) {
    s_ += v;
    return *this;
  }
  StateText& operator<<(bool v) {
    s_ += v ? '1' : '0';
    return *this;
  }
  template <class N, class = std::enable_if_t<std::is_arithmetic_v<N>>>
  StateText& operator<<(N v) {
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    s_.append(buf, r.ptr);
    return *this;
  }
  std::string str() { return std::move(s_); }

 private:
  std::string s_;
};

// Every state the battle keeps, as text, so that two states compare as strings. Cards are named
// by their place in the lists of cards brought, so that two runs compare though identifiers differ.
inline std::string describe(BattleEngine& e) {
  StateText o;
  auto name = [&e](const std::string& guid) -> std::string {
    if (guid.empty()) return "";
    for (std::size_t i = 0; i < e.cardsUsedPlayer.size(); ++i) {
      if (e.cardsUsedPlayer[i]->GUID == guid) return "p" + std::to_string(i);
    }
    for (std::size_t i = 0; i < e.cardsUsedEnemy.size(); ++i) {
      if (e.cardsUsedEnemy[i]->GUID == guid) return "e" + std::to_string(i);
    }
    return "?";
  };
  auto card = [&o, &name](const std::shared_ptr<UnitCard>& c) {
    if (!c) {
      o << "-|";
      return;
    }
    o << name(c->GUID) << ':' << c->alive << ',' << c->currentHP << '/' << c->maxHP << ",s" << c->stunned
      << ",r" << c->enraged << ",d" << c->dodge << ",m" << c->hasMoved << c->hasMorale << ",c"
      << name(c->chieftainID) << c->chieftainLevel << ",x" << c->xp << c->levelUp << c->updateXP << ",k"
      << c->deadCount << '@' << c->deadTime << '|';
  };
  for (Side s : {Side::Player, Side::Enemy}) {
    o << "\ncol ";
    for (auto& c : e.columns(s)) card(c);
    o << "\nres ";
    for (auto& c : e.reserve(s)) card(c);
    o << "\nfal ";
    for (auto& c : e.fallen(s)) card(c);
  }
  o << "\nphase " << phaseName(e.phase()) << " turn " << e.playerTurn << " lock " << e.battleLocked
    << " pend " << e.lockPending << e.powerPending << " roll " << e.playerRolling << e.enemyRolling
    << e.playerRolled << " res " << e.playerResult << e.enemyResult << " pow " << e.powerValue << '/'
    << e.powerValueOpponent << " auto " << e.autoRoll << " aim " << e.selectedStrategyCard
    << e.selectedStrategyType << e.isSwapping << e.isBoosting << e.swapTargetCard << e.swapSliding << " used "
    << e.strategyUsed << " heals " << e.opponentStrategyCards << " turns " << e.numTurns << " moved "
    << e.numMoved << '/' << e.unitMoves.size() << " rogue " << e.rogueBonus << " loot "
    << e.lootedCards.size() << " dead " << e.deadVikings.size() << e.weakVikings.size() << e.vikingDead;
  o << "\nstrat ";
  for (std::size_t i = 0; i < e.strategyCards.size(); ++i) {
    o << e.strategyCards[i]->strategyType << e.strategyCards[i]->used
      << static_cast<bool>(e.strategyTappable[i]) << ' ';
  }
  o << "\nowned ";
  for (auto& k : e.player->consumableCards) o << k << ' ';
  for (auto& s : e.player->strategyCards) o << s->strategyType << ' ';
  o << "\nreward " << e.reward.GOLD << ' ' << e.reward.XP << ' ' << e.reward.UNLOCKABLE << ' '
    << e.reward.CARDS.size();
  o << "\nclock " << e.now() << " timers " << e.timeline().size() << " next " << e.delay();
  for (const auto& t : e.timeline().timers()) o << ' ' << static_cast<int>(t.action) << '@' << t.at;
  return o.str();
}

// Counts the rules' draws, so a test can tell that a refused command drew nothing.
class CountingRandom final : public RandomSource {
 public:
  explicit CountingRandom(std::uint64_t seed) : inner_(seed) {}
  double next() override {
    ++count;
    return inner_.next();
  }
  std::uint64_t count = 0;

 private:
  SeededRandom inner_;
};

// Plays what the engine waits for: a landing die, the victory XP, or (when nothing is due and
// the player must act) a throw. Returns false when nothing could be done.
inline bool unblock(BattleEngine& e, Outcomes* log = nullptr) {
  auto keep = [log](Reply r) {
    if (log) log->insert(log->end(), r.outcomes.begin(), r.outcomes.end());
    return r.accepted;
  };
  if (e.playerRolling) return keep(e.landed(Side::Player));
  if (e.enemyRolling) return keep(e.landed(Side::Enemy));
  if (e.phase() == Phase::AwaitingXp) {
    BattleFlow::grantVikingXP(e.cardsUsedPlayer, true);
    return keep(e.updateXP());
  }
  if (e.phase() == Phase::Aiming) {
    if (e.selectedStrategyCard >= 0 &&
        keep(e.chooseStrategy(static_cast<std::size_t>(e.selectedStrategyCard))))
      return true;
  }
  return keep(e.throwDie());
}

}  // namespace rf::test
