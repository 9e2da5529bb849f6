#pragma once
// The ten enemy vikings of a tile or captain battle, the captain's hero record and what a
// defeated captain pays.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rf {

class UnitCard;
class Player;
class Reward;

struct EnemyRules {
  static inline const std::vector<std::string> MOB_PROFESSION_TYPES_ENEMY = {"BERSERKER", "CHIEFTAIN",
                                                                             "SHAMAN"};
  static constexpr double BATTLE_BOOSTER_CHANCE = 70;
  static inline const std::vector<double> BATTLE_BOOSTER_CHANCE_RATIO = {1, 2, 4};
  static inline const std::vector<double> BATTLE_BOOSTER_CHANCE_DIFFICULTY = {0.5, 0.75, 1};

  static std::vector<std::shared_ptr<UnitCard>> getEnemyUnits(double difficulty, double tier, double boardID,
                                                              double setupID, double numObjectives = 0,
                                                              bool isTutorial = false,
                                                              bool isCaptain = false);
  static std::shared_ptr<Player> getCaptain(double boardID, double difficulty, std::string_view unitType);
  static std::shared_ptr<Reward> getCaptainReward(double captainBoardID, double captainDifficulty);

  // The per-mille booster chance of an enemy at a battle tier and difficulty 1 to 3.
  static double enemyBoosterChance(double tier, double difficulty);
};

}  // namespace rf
