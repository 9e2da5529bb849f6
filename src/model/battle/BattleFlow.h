#pragma once
// The model's part of the document class's battle flow: the raid opponent's ten cards, the XP
// every viking of the battle gains, the reward as a victory or a defeat completes it, and the
// deaths a defeat takes back.
#include <memory>
#include <vector>

namespace rf {

class Player;
class Reward;
class UnitCard;

struct BattleFlow {
  // Ten distinct cards drawn at random from the raided player's battle deck; a deck of fewer
  // than ten is filled up with new tier-1 vikings of random tribes.
  static std::vector<std::shared_ptr<UnitCard>> raidOpponentCards(const Player& target);

  // Every viking the player brought gains the victory or the defeat XP.
  static void grantVikingXP(const std::vector<std::shared_ptr<UnitCard>>& cards, bool victory);

  // A victory adds the rogues' share of the gold; a defeat keeps only that share.
  static void completeVictoryGold(Reward& reward, double rogueBonus);
  static void completeDefeatGold(Reward& reward, double rogueBonus);

  // A won raid's XP grows with the raided player's wanted level and the raid's difficulty.
  static void applyRaidXpBonus(Reward& reward, double wantedLevel, double raidDifficulty);

  // A lost battle's deaths do not count: each goes back to its count and clock from before.
  static void undoDeaths(const std::vector<std::shared_ptr<UnitCard>>& deadVikings);
};

}  // namespace rf
