#include <gtest/gtest.h>

#include <cmath>

#include "BattleArena.h"
#include "core/Clock.h"

namespace rf {
namespace {

using test::Kind;

std::string key(const Outcome& o) {
  return std::to_string(static_cast<int>(o.kind)) + ',' + std::to_string(static_cast<int>(o.side)) + ',' +
         std::to_string(o.column) + ',' + std::to_string(o.other) + ',' + std::to_string(o.amount) + ',' +
         o.text;
}

// The state without the clock, which runs at the player's pace.
std::string stateOf(BattleEngine& e) {
  std::string s = test::describe(e);
  return s.substr(0, s.find("\nclock"));
}

// Random commands, legal or not, whenever the battle waits for the player.
struct Policy {
  SeededRandom r;
  explicit Policy(std::uint64_t seed) : r(seed) {}
  Reply act(BattleEngine& e) {
    switch (r.pick(6)) {
      case 0:
        return e.setAutoRoll(r.pick(2) == 0);
      case 1:
        return e.chooseStrategy(static_cast<std::size_t>(r.pick(3)));
      case 2:
        return e.pick(static_cast<Row>(r.pick(3)), static_cast<std::size_t>(r.pick(5)));
      case 3:
        return e.usePower();
      default:
        return e.throwDie();
    }
  }
};

struct Played {
  std::vector<std::string> outcomes;
  std::string state;
};

void record(Played& run, const Outcomes& os) {
  for (const auto& o : os) run.outcomes.push_back(key(o));
}

Played headless(std::uint64_t seed, Kind kind) {
  SeededRandom rules(seed), ids(seed + 1);
  SimulatedClock clock;
  ModelServices::Scope scope(&rules, &clock, &ids);
  BattleEngine e;
  Policy policy(seed * 31);
  Played run;
  record(run, e.init(test::makeSetup(rules, kind)));
  for (int i = 0; i < 50000 && !e.over(); ++i) {
    if (e.delay() >= 0) {
      record(run, e.step().outcomes);
    } else if (e.playerRolling || e.enemyRolling) {
      record(run, e.landed(e.playerRolling ? Side::Player : Side::Enemy).outcomes);
    } else if (e.phase() == Phase::AwaitingXp) {
      BattleFlow::grantVikingXP(e.cardsUsedPlayer, true);
      record(run, e.updateXP().outcomes);
    } else {
      record(run, policy.act(e).outcomes);
    }
  }
  run.state = stateOf(e);
  return run;
}

// Plays the battle as a screen would: frame by frame at an uneven rate, every throw shown by a
// tray whose tumble lasts as long as its own draws make it, a sound picked at random for each
// sound event. All of that draws from the cosmetic source.
Played onScreen(std::uint64_t seed, Kind kind) {
  SeededRandom rules(seed), ids(seed + 1), cosmetic(seed ^ 0x5eed);
  SimulatedClock clock;
  ModelServices::Scope scope(&rules, &clock, &ids);
  ModelServices::setCosmetic(&cosmetic);
  BattleEngine e;
  Policy policy(seed * 31);
  Played run;
  double now = 0;
  double trayLands[2] = {-1, -1};
  auto play = [&](const Outcomes& os) {
    record(run, os);
    for (const auto& o : os) {
      if (o.kind == OutcomeKind::Sound) ModelServices::cosmetic().pick(2);
      if (o.kind != OutcomeKind::Throw) continue;
      // The ball slows by a quarter a 25 ms step until its speed is below 1; then 0.3 s.
      ModelServices::cosmetic().pick(360);
      double speed = 60 + ModelServices::cosmetic().pick(40);
      int steps = 0;
      while (speed >= 1) speed *= 0.75, ++steps;
      trayLands[static_cast<int>(o.side)] =
          now + steps * 0.025 + 0.3 + ModelServices::cosmetic().next() * 0.2;
    }
  };
  play(e.init(test::makeSetup(rules, kind)));
  for (int frame = 0; frame < 400000 && !e.over(); ++frame) {
    const double dt = ModelServices::cosmetic().pick(2) == 0 ? 1.0 / 60 : 1.0 / 30;
    play(e.advance(dt));
    now += dt;
    for (int s = 0; s < 2; ++s) {
      if (trayLands[s] >= 0 && now >= trayLands[s]) {
        trayLands[s] = -1;
        play(e.landed(static_cast<Side>(s)).outcomes);
      }
    }
    const bool waiting = e.delay() < 0 && !e.playerRolling && !e.enemyRolling;
    if (!waiting) continue;
    if (e.phase() == Phase::AwaitingXp) {
      BattleFlow::grantVikingXP(e.cardsUsedPlayer, true);
      play(e.updateXP().outcomes);
    } else {
      play(policy.act(e).outcomes);
    }
  }
  ModelServices::setCosmetic(nullptr);
  run.state = stateOf(e);
  return run;
}

TEST(BattleReplay, OneSeedGivesTheSameBattleWithAndWithoutAScreen) {
  int compared = 0;
  for (Kind kind : {Kind::Tile, Kind::Captain, Kind::Raid, Kind::First}) {
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
      SCOPED_TRACE(std::to_string(seed) + " kind " + std::to_string(static_cast<int>(kind)));
      const Played a = headless(seed, kind), b = onScreen(seed, kind);
      for (std::size_t i = 0; i < std::min(a.outcomes.size(), b.outcomes.size()); ++i)
        ASSERT_EQ(a.outcomes[i], b.outcomes[i]) << "outcome " << i;
      ASSERT_EQ(a.outcomes.size(), b.outcomes.size()) << b.state;
      for (std::size_t i = 0; i < a.outcomes.size(); ++i)
        ASSERT_EQ(a.outcomes[i], b.outcomes[i]) << "outcome " << i;
      ASSERT_EQ(a.state, b.state);
      ++compared;
    }
  }
  EXPECT_EQ(compared, 48);
}

// --- the controls around the turn's opening --------------------------------------------------

using test::Arena;

class Controls : public Arena {};

// The opponent's last attack kills a card the reserve replaces; the player's turn opens and
// auto-roll throws before the move-in is home. The move-in must not unlock the thrown turn.
TEST_F(Controls, AMoveInNeverUnlocksADieInTheAir) {
  begin(false);
  clearRows();
  auto tough = put(Side::Player, 0);
  tough->maxHP = tough->currentHP = 1000;
  put(Side::Player, 1)->currentHP = 1;
  spare(Side::Player);
  put(Side::Enemy, 0)->maxHP = 1000;
  e.columns(Side::Enemy)[0]->currentHP = 1000;
  put(Side::Enemy, 1);
  keep(e.setAutoRoll(true));
  // Through the opponent's turn, until auto-roll has thrown the player's die; then on while the
  // die is in the air.
  for (int i = 0; i < 100 && !e.playerRolling; ++i) {
    if (e.enemyRolling) {
      keep(e.landed(Side::Enemy));
    } else {
      keep(e.step().outcomes);
    }
  }
  for (int i = 0; i < 20 && e.delay() >= 0; ++i) keep(e.step().outcomes);
  ASSERT_EQ(count(OutcomeKind::MoveIn), 1);
  ASSERT_TRUE(e.playerRolling);
  EXPECT_FALSE(e.timeline().any(BattleAction::MoveInEnd));
  EXPECT_TRUE(e.battleLocked);
  EXPECT_FALSE(keep(e.throwDie()));
}

// "POWER_READY" is heard before auto-roll acts: the document class may switch auto-roll off.
TEST_F(Controls, PowerReadyComesBeforeAutoRollActs) {
  for (bool switchOff : {false, true}) {
    SCOPED_TRACE(switchOff);
    log.clear();
    e = BattleEngine();
    begin();
    clearRows();
    put(Side::Player, 0);
    put(Side::Enemy, 0)->maxHP = 1000;
    e.powerValue = GAMERULES::POWER_TARGET;
    keep(e.setAutoRoll(true));
    const Step handOver = e.step();
    keep(handOver.outcomes);
    ASSERT_EQ(count(OutcomeKind::Event, battle::POWER_READY), 1);
    EXPECT_FALSE(e.playerRolled) << "nothing acts in the step that sends the event";
    if (switchOff) keep(e.setAutoRoll(false));
    keep(e.step().outcomes);
    EXPECT_EQ(e.playerRolled, !switchOff);
    EXPECT_EQ(e.powerValue, switchOff ? GAMERULES::POWER_TARGET : 0u);
    EXPECT_EQ(e.battleLocked, !switchOff);
  }
}

}  // namespace
}  // namespace rf
