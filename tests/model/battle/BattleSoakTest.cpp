/*
 * Plays many whole battles in each mode with random commands mixed between the engine's steps,
 * checking the state after every step. Each battle takes its rules, ids and commands from separate
 * seeded sources, so a seed repeats the same battle. The card count taken right after the start is
 * the reference for the rest of the battle. A battle must end within the step limit and announce
 * exactly one result, and its totals flow into one shared tally.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <set>

#include "BattleHarness.h"
#include "core/Clock.h"
#include "model/ModelServices.h"

namespace rf {
namespace {

using test::Kind;

constexpr int STEP_LIMIT = 20000;

struct Counts {
  std::size_t player = 0, enemy = 0;
};

// Counts live cards in the columns plus the reserve and the fallen. A dead card may still stand in
// its column, so it is counted through the fallen list only: four live and one dead in the
// columns, two in reserve and one fallen make 4 + 2 + 1 = 7.
Counts cardsInPlay(BattleEngine& e) {
  Counts c;
  for (Side s : {Side::Player, Side::Enemy}) {
    std::size_t n = e.reserve(s).size() + e.fallen(s).size();
    for (auto& card : e.columns(s)) n += card && card->alive ? 1 : 0;
    (s == Side::Player ? c.player : c.enemy) = n;
  }
  return c;
}

// Every card in exactly one of column, reserve and fallen; hit points, power, stun and rage in range.
void checkInvariants(BattleEngine& e, const Counts& expected) {
  for (Side s : {Side::Player, Side::Enemy}) {
    // The set is new for each side and spans its columns, reserve and fallen, so a card found in
    // two places fails on its second insertion.
    std::set<const UnitCard*> seen;
    auto once = [&seen](const UnitCard* c) { return seen.insert(c).second; };
    const auto& fallen = e.fallen(s);
    auto isFallen = [&fallen](const UnitCard* c) {
      return std::any_of(fallen.begin(), fallen.end(), [c](const auto& f) { return f.get() == c; });
    };
    for (auto& c : e.columns(s)) {
      if (!c) continue;
      if (c->alive) {
        ASSERT_TRUE(once(c.get())) << "a live card stands twice";
        ASSERT_FALSE(isFallen(c.get()));
        ASSERT_GT(c->currentHP, 0);
        ASSERT_LE(c->currentHP, c->maxHP);
      } else {
        // The card is not put into the set here, because the loop over the fallen inserts it later
        // and would then report a duplicate.
        ASSERT_TRUE(isFallen(c.get())) << "a fallen card in a column is not counted as fallen";
      }
      ASSERT_LE(c->stunned, 3u);
      ASSERT_LE(c->enraged, 3u);
    }
    for (auto& c : e.reserve(s)) {
      ASSERT_TRUE(c->alive);
      ASSERT_TRUE(once(c.get())) << "a reserve card is also elsewhere";
      ASSERT_EQ(c->currentHP, c->maxHP) << "reserve cards never fight";
    }
    for (auto& c : fallen) {
      ASSERT_FALSE(c->alive);
      ASSERT_EQ(c->currentHP, 0);
      ASSERT_TRUE(once(c.get())) << "a fallen card is also elsewhere";
    }
  }
  const Counts now = cardsInPlay(e);
  ASSERT_EQ(now.player, expected.player);
  ASSERT_EQ(now.enemy, expected.enemy);
  ASSERT_LE(e.powerValue, GAMERULES::POWER_TARGET);
  ASSERT_LE(e.powerValueOpponent, GAMERULES::POWER_TARGET);
}

// Commands are drawn without looking at the phase, so many come at the wrong moment and exercise
// the refusals. The picks come from the command source, never from the rules.
Reply randomCommand(BattleEngine& e, RandomSource& c) {
  switch (c.pick(9)) {
    case 0:
      return e.throwDie();
    case 1:
      return e.usePower();
    case 2:
      return e.setAutoRoll(c.pick(2) == 0);
    case 3:
      return e.chooseStrategy(static_cast<std::size_t>(c.pick(4)));
    case 4:
      return e.pick(static_cast<Row>(c.pick(3)), static_cast<std::size_t>(c.pick(7)));
    case 5:
      return e.landed(static_cast<Side>(c.pick(2)));
    case 6:
      return e.updateXP();
    case 7:
      return e.arrive();
    default:
      return e.playerRoll();
  }
}

struct SoakResult {
  int steps = 0;
  int longest = 0;
  int refused = 0;
  int victories = 0, defeats = 0;
};

// One battle with random commands, legal and illegal, between its steps.
void soakOne(std::uint64_t seed, Kind kind, SoakResult& total) {
  // Counting the draws makes it possible to show that a refused command left the random sequence
  // untouched, which the state description alone might not reveal.
  test::CountingRandom rules(seed);
  SeededRandom ids(seed + 1), commands(seed * 7919 + 3);
  SimulatedClock clock;
  ModelServices::Scope scope(&rules, &clock, &ids);

  BattleEngine e;
  Outcomes log = e.init(test::makeSetup(rules, kind));
  // Cards only move between column, reserve and fallen, so this total must hold until the battle
  // ends.
  const Counts expected = cardsInPlay(e);
  ASSERT_EQ(expected.player, e.cardsUsedPlayer.size());
  ASSERT_TRUE(std::isfinite(e.reward.GOLD) && std::isfinite(e.reward.XP)) << "seed " << seed;
  checkInvariants(e, expected);

  int steps = 0;
  auto keep = [&log](const Outcomes& o) { log.insert(log.end(), o.begin(), o.end()); };
  while (!e.over() && steps < STEP_LIMIT) {
    ++steps;
    // About one pass in three tries a command; the others move the battle on, so it still
    // progresses when commands are refused.
    if (commands.pick(3) == 0) {
      const std::string before = test::describe(e);
      const std::uint64_t draws = rules.count;
      Reply r = randomCommand(e, commands);
      keep(r.outcomes);
      if (!r.accepted) {
        ++total.refused;
        ASSERT_EQ(test::describe(e), before) << "a refused command changed the battle (seed " << seed << ")";
        ASSERT_EQ(rules.count, draws) << "a refused command drew from the rules' source";
      }
    } else if (e.delay() >= 0) {
      keep(e.step().outcomes);
    } else {
      // A negative delay means that the engine has no timed step pending and waits for something
      // from outside.
      Outcomes o;
      test::unblock(e, &o);
      keep(o);
    }
    checkInvariants(e, expected);
    // A failed ASSERT only returns from the function it stands in, so the loop has to check for
    // itself and stop.
    if (::testing::Test::HasFatalFailure()) return;
  }
  ASSERT_TRUE(e.over()) << "seed " << seed << " did not end within " << STEP_LIMIT << " steps\n"
                        << test::describe(e);
  int results = 0, victoryXp = 0;
  for (const auto& o : log) {
    if (o.kind != OutcomeKind::Event) continue;
    if (o.text == battle::VICTORY) ++total.victories, ++results;
    if (o.text == battle::DEFEAT) ++total.defeats, ++results;
    if (o.text == battle::VICTORY_XP) ++victoryXp;
  }
  ASSERT_EQ(results, 1) << "seed " << seed;
  // The XP event is tied to the final phase: one for a won battle, none for a lost one.
  ASSERT_EQ(victoryXp, e.phase() == Phase::Won ? 1 : 0);
  total.steps += steps;
  total.longest = std::max(total.longest, steps);
}

TEST(BattleSoak, EveryModeEndsOnceWithCardsAndMetersInRange) {
  const Kind kinds[] = {Kind::Tile, Kind::Captain, Kind::Raid, Kind::Tutorial, Kind::First};
  // The CI share is short; RUNEFELL_SOAK sets the battles of each mode for a long run by hand.
  const char* env = std::getenv("RUNEFELL_SOAK");
  // Text that is not a number reads as 0 and is raised to 1, so at least one battle of each mode
  // is played.
  const int PER_KIND = env ? std::max(1, std::atoi(env)) : 200;
  SoakResult total;
  const auto start = std::chrono::steady_clock::now();
  for (Kind k : kinds) {
    for (int i = 0; i < PER_KIND; ++i) {
      // The seed depends only on the index and the kind, so a failing battle can be repeated:
      // index 2 with a kind of value 3 gives 2 x 5 + 3 + 1 = 14.
      soakOne(static_cast<std::uint64_t>(i) * 5 + static_cast<std::uint64_t>(k) + 1, k, total);
      if (HasFatalFailure()) return;
    }
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // These guard the soak itself: without a win, a loss and a refusal among the battles, the checks
  // above would have left paths untested.
  EXPECT_GT(total.victories, 0);
  EXPECT_GT(total.defeats, 0);
  EXPECT_GT(total.refused, 0);
  std::printf(
      "soak: %d battles, %d steps (longest battle %d), %d refused commands, %d won, %d lost, %.2f s\n",
      total.victories + total.defeats, total.steps, total.longest, total.refused, total.victories,
      total.defeats, seconds);
}

}  // namespace
}  // namespace rf
