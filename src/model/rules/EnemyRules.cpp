/*
 * Builds the opposition for battles: ten units from a line-up, or a captain as a Player with
 * levels set by board and step, plus a captain's reward. Unit strength adds up in layers: base
 * level by difficulty and position, then extras for taken objectives and for tier, with the caps
 * applied last because those layers can pass them. Choices go through GAMERULES draws, so the
 * order of the draws affects what a given random sequence produces.
 */
#include "model/rules/EnemyRules.h"

#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/Kinds.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"
#include "model/rules/TableIndex.h"

namespace rf {

namespace {

// One row per difficulty, drawn with equal chance per entry, so repeats act as weights: in the
// first row level 1 fills 8 of 11 entries.
const std::vector<std::vector<double>> EQUIPMENT_BY_DIFFICULTY = {
    {0, 1, 1, 1, 1, 1, 1, 1, 1, 2, 2},
    {0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3},
    {0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3},
};

// Base level by difficulty: at positions 0 and 5, at the other even ones, at the odd ones.
struct BaseLevels {
  double leaders, even, odd;
};
const BaseLevels BASE_LEVELS[] = {{4, 2, 1}, {5, 3, 2}, {7, 5, 4}};

constexpr int SLOTS = 3;
constexpr int POSITIONS = 10;
constexpr int EXTRA_POSITION = 9;

bool even(int i) { return i % 2 == 0; }
bool everyThird(int i) { return i == 3 || i == 6 || i == 9; }

// Extra levels for objectives already taken; row 0 is the tutorial's and difficulty 1's.
double objectiveExtra(int row, double numObjectives, int i) {
  // Only one or two objectives add levels; any other count, three included, adds none.
  if (numObjectives != 1 && numObjectives != 2) return 0;
  const bool two = numObjectives == 2;
  switch (row) {
    case 0:
      return two ? (even(i) ? 1 : 0) : (everyThird(i) ? 1 : 0);
    case 1:
      return two ? 1 : (even(i) ? 1 : 0);
    case 2:
      // With two objectives, positions 0, 3, 6 and 9 gain 2 levels and the others 1.
      return two ? ((i == 0 || everyThird(i)) ? 2 : 1) : 1;
  }
  return 0;
}

bool takesProfession(int difficulty, int i) {
  if (difficulty == 2) return i == 2 || i == 4;
  if (difficulty == 3) return everyThird(i);
  return false;
}

double pickFrom(const std::vector<double>& table) {
  const int at = GAMERULES::pick(static_cast<int>(table.size()));
  return table[static_cast<std::size_t>(at)];
}

// Captain levels by step: the tribe and booster upgrades (x board), the trainings (x board).
constexpr double CAPTAIN_UPGRADE_STEP_OFFSET = 2;
constexpr double CAPTAIN_TRAINING_STEP_OFFSET = 1;
constexpr double CAPTAIN_STEPS = 5;
constexpr double CAPTAIN_REWARD_STEP = 0.3;
constexpr double CAPTAIN_GOLD_FACTOR = 2;
constexpr double CAPTAIN_XP_FACTOR = 50;

}  // namespace

double EnemyRules::enemyBoosterChance(double tier, double difficulty) {
  // Written as a negated range so that a NaN difficulty gives 0 as well.
  if (!(difficulty >= 1 && difficulty <= 3)) return 0;
  return roundHalfUp(BATTLE_BOOSTER_CHANCE * tableAt(BATTLE_BOOSTER_CHANCE_RATIO, tier - 1) *
                     tableAt(BATTLE_BOOSTER_CHANCE_DIFFICULTY, difficulty - 1));
}

std::vector<std::shared_ptr<UnitCard>> EnemyRules::getEnemyUnits(double difficulty, double tier, double,
                                                                 double setupID, double numObjectives,
                                                                 bool isTutorial, bool) {
  auto lineUp = GAMERULES::getUnitSetupByID(setupID);
  // A stored id is always 0 to 9; an unknown one fights the mixed line-up rather than nobody.
  if (lineUp.empty()) lineUp = GAMERULES::getUnitSetupByID(0);
  // Drawn once per call, before the loop: position 9 repeats the slot chosen here, while positions
  // 0 to 8 take slots 0, 1 and 2 in groups of three.
  const int extraSlot = GAMERULES::pick(SLOTS);
  // 0 stands for a difficulty outside 1 to 3: such units keep level 1 and their initial equipment
  // until the tier bonus.
  const int d = (difficulty >= 1 && difficulty <= 3) ? static_cast<int>(difficulty) : 0;

  std::vector<std::shared_ptr<UnitCard>> units;
  for (int i = 0; i < POSITIONS; ++i) {
    const int slot = i < EXTRA_POSITION ? i / SLOTS : extraSlot;
    auto unit = GAMERULES::getUnit(lineUp[static_cast<std::size_t>(slot)], tier);
    double level = 1;
    if (isTutorial) {
      level += objectiveExtra(0, numObjectives, i);
    } else if (d != 0) {
      const auto& equipment = EQUIPMENT_BY_DIFFICULTY[static_cast<std::size_t>(d - 1)];
      unit->armorLvl = toU32(pickFrom(equipment));
      unit->weaponLvl = toU32(pickFrom(equipment));
      const BaseLevels& base = BASE_LEVELS[d - 1];
      // Positions 0 and 5 are tested first, since 0 is even and would otherwise get the lower even
      // level.
      level = (i == 0 || i == 5) ? base.leaders : even(i) ? base.even : base.odd;
      if (takesProfession(d, i)) {
        const int p = GAMERULES::pick(static_cast<int>(MOB_PROFESSION_TYPES_ENEMY.size()));
        unit->profession = MOB_PROFESSION_TYPES_ENEMY[static_cast<std::size_t>(p)];
      }
      level += objectiveExtra(d - 1, numObjectives, i);
    }

    if (tier == 2) {
      if (even(i)) {
        unit->weaponLvl += 1;
        unit->armorLvl += 1;
      }
      level += 1;
    } else if (tier > 2) {
      if (even(i)) {
        unit->weaponLvl += 1;
        unit->armorLvl += 1;
      }
      level += 2;
    }

    // The roll runs from 0 to 999, so a chance of 0 never passes. It is drawn in the tutorial too,
    // where the result is ignored.
    const double roll = GAMERULES::perMilleDraw();
    if (roll < enemyBoosterChance(tier, difficulty) && !isTutorial) {
      unit->boosterCard =
          std::dynamic_pointer_cast<BoosterCard>(GAMERULES::getCard(kind::BOOSTER, unit->tier));
    }

    // Capped before the conversion to xp: at difficulty 3 and tier 3 with two objectives, position
    // 0 reaches 7 + 2 + 2 = 11 and is cut to 10.
    if (level > GAMERULES::UNIT_LEVEL_MAX) level = GAMERULES::UNIT_LEVEL_MAX;
    unit->xp = LevelManager::getXPtoLevel(level, toU32(unit->tier));
    const std::uint32_t top = toU32(GAMERULES::UNIT_UPGRADE_MAX);
    if (unit->armorLvl > top) unit->armorLvl = top;
    if (unit->weaponLvl > top) unit->weaponLvl = top;
    GAMERULES::initGender(*unit);
    units.push_back(unit);
  }
  return units;
}

std::shared_ptr<Player> EnemyRules::getCaptain(double boardID, double difficulty, std::string_view unitType) {
  auto hero = std::make_shared<Player>();
  hero->tileBoosters.clear();
  const std::string tribe(unitType);
  const double b = boardID;
  // For board 2 and step 3 the upgrades become (3 + 2) x 2 = 10 and the trainings (3 + 1) x 2 = 8,
  // before the caps below. A step below 0 or from 5 up skips this block but still gets mastery
  // levels.
  if (difficulty >= 0 && difficulty < CAPTAIN_STEPS) {
    const double upgrade = (difficulty + CAPTAIN_UPGRADE_STEP_OFFSET) * b;
    const double training = (difficulty + CAPTAIN_TRAINING_STEP_OFFSET) * b;
    hero->setLevel(std::string(kind::UPGRADE_PREFIX).append(tribe), toU32(upgrade));
    hero->upgradeBOOSTER = toU32(upgrade);
    hero->trainingATK = toU32(training);
    hero->trainingARMORY = toU32(training);
    hero->trainingHP = toU32(training);
  }
  // Steps 0 to 4 round to 1, 1, 2, 2, 3, so board 2 at step 3 gives 2 x 2 + 1 = 5 before the cap.
  double mastery = roundHalfUp((difficulty + 1) / 2) * b + 1;
  if (mastery > GAMERULES::MASTERY_LEVEL_MAX) mastery = GAMERULES::MASTERY_LEVEL_MAX;
  for (const auto& k : GAMERULES::MASTERY_LIST) {
    std::string name(kind::MASTERY_PREFIX);
    name.append(tribe).append("_").append(k);
    hero->setLevel(name, toU32(mastery));
  }

  const std::uint32_t upgradeTop = GAMERULES::UPGRADE_LEVEL_MAX;
  const std::uint32_t trainingTop = GAMERULES::TRAINING_MAX;
  // The tribe's field is looked up by name, so the pointer is checked before the cap reads it.
  if (std::uint32_t* p = hero->levelField(std::string(kind::UPGRADE_PREFIX).append(tribe));
      p && *p > upgradeTop)
    *p = upgradeTop;
  if (hero->upgradeBOOSTER > upgradeTop) hero->upgradeBOOSTER = upgradeTop;
  if (hero->trainingATK > trainingTop) hero->trainingATK = trainingTop;
  if (hero->trainingARMORY > trainingTop) hero->trainingARMORY = trainingTop;
  if (hero->trainingHP > trainingTop) hero->trainingHP = trainingTop;
  return hero;
}

std::shared_ptr<Reward> EnemyRules::getCaptainReward(double board, double step) {
  const double m = 1 + CAPTAIN_REWARD_STEP * step;
  const double gold = roundHalfUp(GAMERULES::getBoardResource_value(board) * CAPTAIN_GOLD_FACTOR * m);
  double xp = GAMERULES::XP_UNIT_BASE;
  // Starts at 2, so board 1 keeps the base xp and board 3 multiplies it twice. Rounding waits
  // until all factors are in.
  for (double t = 2; t <= board; ++t) xp = xp * GAMERULES::XP_UNIT_TIER_INCREASE;
  xp = roundHalfUp(xp * CAPTAIN_XP_FACTOR * m);
  return std::make_shared<Reward>(gold, xp);
}

}  // namespace rf
