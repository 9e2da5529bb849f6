#pragma once
// A battle whose rows a test lays out by hand: the engine is set up for a tile battle with every
// draw scripted, then its columns and reserves are replaced by the cards a case needs.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "../ModelFixture.h"
#include "BattleHarness.h"

namespace rf::test {

class Arena : public ModelTest {
 protected:
  BattleEngine e;
  Outcomes log;

  // Draws at 0.999 make every per-mille chance fail (no morale, stun or dodge) and every pick
  // take the last entry.
  static constexpr double NOTHING = 0.999;

  void begin(bool playerFirst = true, BattleSetup setup = {}) {
    script({NOTHING});
    if (!setup.player) {
      setup.player = makePlayer(random);
      setup.selectedCardIDs = tenOf(*setup.player);
      setup.player->masteryUNIT1_STRATEGY = 0;
      setup.player->masteryUNIT2_MORALE = 0;
      setup.player->masteryUNIT3_CRITICAL = 0;
    }
    setup.playerStart = playerFirst;
    keep(e.init(setup));
  }

  void clearRows() {
    for (Side s : {Side::Player, Side::Enemy}) {
      e.columns(s).assign(BattleEngine::COLUMNS, nullptr);
      e.reserve(s).clear();
    }
  }

  std::shared_ptr<UnitCard> put(Side s, int column, std::string tribe = "UNIT1", double tier = 1,
                                std::string profession = "Z_DEFAULT") {
    auto c = makeCard(s, std::move(tribe), tier, std::move(profession));
    e.columns(s)[static_cast<std::size_t>(column)] = c;
    return c;
  }

  std::shared_ptr<UnitCard> spare(Side s, std::string tribe = "UNIT1") {
    auto c = makeCard(s, std::move(tribe), 1, "Z_DEFAULT");
    e.reserve(s).push_back(c);
    return c;
  }

  std::shared_ptr<UnitCard> makeCard(Side s, std::string tribe, double tier, std::string profession) {
    auto c = GAMERULES::getUnit(tribe, tier);
    c->profession = std::move(profession);
    c->unitName = "Case";
    c->initBattle(e.owner(s));
    return c;
  }

  void keep(const Outcomes& o) { log.insert(log.end(), o.begin(), o.end()); }
  bool keep(const Reply& r) {
    keep(r.outcomes);
    return r.accepted;
  }

  // Runs due steps and lands dice until the engine waits for the player or the battle is over.
  void settle(int limit = 2000) {
    for (int i = 0; i < limit && !e.over(); ++i) {
      if (e.delay() >= 0) {
        keep(e.step().outcomes);
      } else if (e.playerRolling || e.enemyRolling) {
        keep(e.landed(e.playerRolling ? Side::Player : Side::Enemy));
      } else {
        return;
      }
    }
  }

  // Steps until an outcome of the kind appears (or nothing more is due).
  void stepUntil(OutcomeKind kind, int limit = 200) {
    const std::size_t from = log.size();
    for (int i = 0; i < limit; ++i) {
      for (std::size_t k = from; k < log.size(); ++k) {
        if (log[k].kind == kind) return;
      }
      if (e.delay() < 0) return;
      keep(e.step().outcomes);
    }
  }

  int count(OutcomeKind kind, std::string_view text = {}) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const Outcome& o) {
      return o.kind == kind && (text.empty() || o.text == text);
    }));
  }

  const Outcome* last(OutcomeKind kind, std::string_view text = {}) const {
    for (auto it = log.rbegin(); it != log.rend(); ++it) {
      if (it->kind == kind && (text.empty() || it->text == text)) return &*it;
    }
    return nullptr;
  }
};

}  // namespace rf::test
