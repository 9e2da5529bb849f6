#pragma once
// A battle screen on the kit's engine: the card and battle classes, the dice pictures, the rules'
// sources seeded per test, and hands that play a battle either on the turn engine alone or
// through the screen's own taps and operations, by one policy.
#include <memory>
#include <string>

#include "../Cards/CardsFixture.h"
#include "model/battle/BattleHarness.h"
#include "screens/Battle/BattleClasses.h"
#include "screens/Battle/BattleScreen.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/CardsPlaced.h"
#include "screens/Cards/CardList.h"
#include "screens/Dice/DiceArea.h"
#include "screens/Dice/DiceClasses.h"

namespace rf {

struct BattleScreenFixture : CardsFixture {
  static constexpr int kCellPixels = 374;

  BattleScreenFixture() {
    registerDiceClasses(engine.clips());
    registerBattleClasses(engine.clips());
    for (int n = 1; n <= 6; ++n) {
      auto face = Image::create(kCellPixels, kCellPixels, 2.0);
      face->fill({static_cast<std::uint8_t>(n * 40), 200, 100, 255});
      images.add("dice/BmpDice" + std::to_string(n) + ".png", face);
    }
    images.add("dice/dice_white.png", Image::create(kCellPixels * 5, kCellPixels, 2.0));
  }
  ~BattleScreenFixture() override { CardGraphics::eventLabelMaker() = nullptr; }

  std::shared_ptr<BattleScreen> screen() { return make<BattleScreen>("BattleScreen"); }

  static void start(BattleScreen& s, const BattleSetup& b) {
    s.initBattle(b.player, b.selectedCardIDs, b.tier, b.difficulty, b.boardID, b.setupID, b.numObjectives,
                 b.playerStart, b.opponent, b.raidCards, b.isTutorial, b.firstBattle);
  }

  // A press and release at the middle of an object, through the real hit testing.
  void tapOn(const DisplayObject& o, Point local) {
    const Point p = o.localToGlobal(local);
    tap(p.x, p.y);
  }
  void tapTray(BattleScreen& s) { tapOn(s.playerDice.child("hitBox"), {30, 40}); }
};

// The player's hands: what a policy does, on the engine alone or through the screen.
struct Hands {
  virtual ~Hands() = default;
  virtual void choose(std::size_t view) = 0;
  virtual void pick(Row row, std::size_t index) = 0;
  virtual void throwDie() = 0;
};

// Plays the player's turn: each strategy card once in the battle when it can be played, aimed
// at the first target it takes; then a throw.
inline void playTurn(BattleEngine& e, Hands& hands, std::vector<bool>& tried) {
  tried.resize(e.strategyCards.size(), false);
  for (std::size_t i = 0; i < e.strategyCards.size(); ++i) {
    if (tried[i] || !e.strategyTakesTaps(i)) continue;
    tried[i] = true;
    hands.choose(i);
    const bool enemyRow = e.selectedStrategyType == battle::STUN2;
    for (std::size_t c = 0; c < 4 && e.phase() == Phase::Aiming && !e.swapSliding; ++c) {
      hands.pick(enemyRow ? Row::Enemy : Row::Player, c);
    }
    if (e.phase() == Phase::Aiming && !e.swapSliding) hands.pick(Row::Reserve, 0);
    if (e.phase() == Phase::Aiming && !e.swapSliding) hands.choose(i);  // no target: cancelled
    return;
  }
  hands.throwDie();
}

}  // namespace rf
