/*
 * Checks the numbers that decide a fight: attack, hit points, armour, profession shares, mastery
 * bonuses, morale chances and tribe advantage. The helpers viking and booster make units of a
 * wanted tier and level and the effect cards they carry; the tests then ask GAMERULES directly or
 * go through the unit's own getters. Player bonuses count only when a Player is passed in, so many
 * checks come in pairs, with and without one. Expected values written with floor(x + 0.5) follow
 * the rounding of the rules, halves going up.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "ModelFixture.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/UnitCard.h"
#include "model/LevelManager.h"
#include "model/Player.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

using test::ModelTest;

// A unit has no level to set: getLevel works it out from the XP, so the helper sets the XP
// instead, with 0 for level 1.
std::shared_ptr<UnitCard> viking(double tier, double level, std::string profession = "Z_DEFAULT",
                                 const std::string& tribe = "UNIT1") {
  auto u = GAMERULES::getUnit(tribe, tier);
  u->profession = std::move(profession);
  // A little above the enemy XP of the level, which can fall a few points short of it.
  u->xp = level > 1 ? LevelManager::getXPtoLevel(level, static_cast<std::uint32_t>(tier)) + 20 : 0;
  return u;
}

std::shared_ptr<BoosterCard> booster(const char* type, double effectTier) {
  auto b = std::make_shared<BoosterCard>();
  b->effectType = type;
  b->effectTier = effectTier;
  return b;
}

class Strength : public ModelTest {};

TEST_F(Strength, TheTableOfVikingsWithoutAPlayer) {
  struct Row {
    double tier, level, attack, hp, hpProfession;
  };
  // A tier multiplies by 1.4: attack goes 40, 56, 78.4 (shown as 78) and hit points 130, 182,
  // 254.8 (shown as 255). A profession costs hit points, 130 falling to 100 at the lowest tier and
  // level.
  const Row rows[] = {{1, 1, 40, 130, 100}, {1, 5, 50, 161, 124}, {1, 10, 65, 210, 162},
                      {2, 1, 56, 182, 140}, {2, 5, 69, 225, 174}, {2, 10, 91, 295, 227},
                      {3, 1, 78, 255, 196}, {3, 5, 97, 316, 243}, {3, 10, 127, 413, 318}};
  for (const auto& r : rows) {
    SCOPED_TRACE(std::to_string(r.tier) + "/" + std::to_string(r.level));
    auto plain = viking(r.tier, r.level);
    ASSERT_EQ(plain->getLevel(), r.level);
    EXPECT_EQ(plain->getAttack(), r.attack);
    EXPECT_EQ(plain->getHP(), r.hp);
    EXPECT_EQ(viking(r.tier, r.level, "SHAMAN")->getHP(), r.hpProfession);
  }
}

TEST_F(Strength, WeaponFactorAndTheArmoryBooster) {
  auto u = viking(1, 1);
  u->weaponLvl = 2;
  Player trained;
  trained.setPlayer(true);
  trained.trainingARMORY = 10;
  // Without an armoury booster the training plays no part: 40 x 1.2.
  EXPECT_EQ(GAMERULES::getUnitAtk(*u), 48);
  EXPECT_EQ(GAMERULES::getUnitAtk(*u, &trained), 48);
  u->boosterCard = booster("ARMORY", 0);
  // The booster raises the weapon factor from 1.2 to 1.22 even at effect tier 0 and without a
  // player: 48.8 rounds to 49.
  EXPECT_EQ(GAMERULES::getUnitAtk(*u), std::floor(40 * 1.22 + 0.5));
  // An HP booster adds nothing to the attack, an ATK booster nothing to the hit points.
  u->weaponLvl = 0;
  // The weapon is back at level 0 here, so the 54 below is 40 x 1.35 from the ATK booster alone.
  u->boosterCard = booster("HP", 2);
  EXPECT_EQ(GAMERULES::getUnitAtk(*u), 40);
  EXPECT_EQ(GAMERULES::getUnitHP(*u), std::floor(130 * 1.35 + 0.5));
  u->boosterCard = booster("ATK", 2);
  EXPECT_EQ(GAMERULES::getUnitHP(*u), 130);
  EXPECT_EQ(GAMERULES::getUnitAtk(*u), 54);
}

// The effect is a factor in which a lower number means stronger armour: 1 without any, 0.7 at
// armour level 3.
TEST_F(Strength, ArmourEffect) {
  auto u = viking(1, 1);
  Player p;
  p.setPlayer(true);
  p.trainingARMORY = 5;
  p.tileBoosters = {std::make_shared<Tile>(1, "BOOSTER3", 1, 12, true, false, std::vector<double>{1, 2, 3})};
  u->boosterCard = booster("ARMORY", 1);
  // Armour level 0: only the tile booster applies.
  EXPECT_DOUBLE_EQ(GAMERULES::getUnitArmorEffect(*u, &p), 1 * (1 - 0.06));
  u->armorLvl = 3;
  // The order of the steps matters, because the booster's cut is a fifth of the reduction gathered
  // so far and must come last. Traced: 0.7 x 0.94 = 0.658 for the tile booster, x 0.95 = 0.6251
  // for the training, then 1 - 0.6251 = 0.3749, of which 0.07498 is cut, leaving about 0.5782.
  double a = 0.7 * (1 - 0.06);
  a = a * (1 - (1.05 - 1));
  a = a * (1 - (1 - a) * 0.2 * 1);
  EXPECT_DOUBLE_EQ(GAMERULES::getUnitArmorEffect(*u, &p), a);
  u->boosterCard.reset();
  EXPECT_DOUBLE_EQ(u->getArmorEffect(), 0.7);
}

TEST_F(Strength, AttackRoundsTwiceWithTribeBonusAndWeakness) {
  auto u = viking(3, 1);  // 78.4 rounds to 78
  EXPECT_EQ(GAMERULES::getUnitAtk(*u), 78);
  // The attack is rounded before the tribe bonus applies: 78 x 1.35 = 105.3 gives 105, while the
  // unrounded 78.4 would give 106.
  EXPECT_EQ(u->getAttack(nullptr, "good"), std::floor(78 * 1.35 + 0.5));
  u->deadCount = 3;
  // The time of death is set relative to the current hour, so the test does not depend on the date
  // of the clock. After 23 hours a third death still costs 30 percent.
  u->deadTime = TimeManager::getTotalHours() - 23;
  EXPECT_EQ(u->getAttack(nullptr, "good"), std::floor(78 * 0.7 * 1.35 + 0.5));
  // A bad match-up brings no penalty of its own; what remains is the weakness, 54.6 rounded to 55.
  EXPECT_EQ(u->getAttack(nullptr, "bad"), std::floor(78 * 0.7 + 0.5));
}

TEST_F(Strength, ProfessionShares) {
  struct Row {
    double level;
    double berserker, shaman, rogue, chieftain;
  };
  // All four shares grow by the same factor of 1.167 a level: 0.25 x 1.167^4 = 0.46369. The
  // tolerance of 5e-6 is half a unit of the fifth decimal written here. The units have the default
  // profession, so the shares depend on level and not on the profession held.
  const Row rows[] = {{1, 0.25, 0.075, 0.1, 0.055},
                      {5, 0.46369, 0.13911, 0.18547, 0.10201},
                      {10, 1.00364, 0.30109, 0.40146, 0.2208}};
  for (const auto& r : rows) {
    auto u = viking(1, r.level);
    EXPECT_NEAR(GAMERULES::getBerserkerEffect(nullptr, *u), r.berserker, 5e-6);
    EXPECT_NEAR(GAMERULES::getShamanEffect(nullptr, *u), r.shaman, 5e-6);
    EXPECT_NEAR(GAMERULES::getRogueEffect(nullptr, *u), r.rogue, 5e-6);
    EXPECT_NEAR(GAMERULES::getChieftainEffect(nullptr, *u), r.chieftain, 5e-6);
  }
  Player p;
  p.masteryUNIT1_PROFESSION = 8;
  EXPECT_DOUBLE_EQ(GAMERULES::getBerserkerEffect(&p, *viking(1, 1)), 0.25 * 1.37);
}

TEST_F(Strength, MasteryBonusTables) {
  // The steps are uneven, with larger jumps at levels 3, 6 and 8, so the values cannot be
  // interpolated. The morale gain is twice the critical gain at every level, such as 0.74 against
  // 0.37 at level 8.
  const double critical[] = {1, 1.025, 1.05, 1.115, 1.14, 1.165, 1.25, 1.275, 1.37};
  const double strategy[] = {1, 1.03125, 1.0625, 1.14375, 1.175, 1.20625, 1.3075, 1.33875, 1.46};
  const double morale[] = {1, 1.05, 1.1, 1.23, 1.28, 1.33, 1.5, 1.55, 1.74};
  for (std::uint32_t level = 0; level <= 8; ++level) {
    Player p;
    p.masteryUNIT2_CRITICAL = p.masteryUNIT2_PROFESSION = p.masteryUNIT2_STRATEGY = p.masteryUNIT2_MORALE =
        level;
    EXPECT_DOUBLE_EQ(GAMERULES::getMasteryCriticalBonus(p, "UNIT2"), critical[level]) << level;
    EXPECT_DOUBLE_EQ(GAMERULES::getMasteryProfessionBonus(p, "UNIT2"), critical[level]) << level;
    EXPECT_DOUBLE_EQ(GAMERULES::getMasteryStrategyBonus(p, "UNIT2"), strategy[level]) << level;
    EXPECT_DOUBLE_EQ(GAMERULES::getMasteryMoraleBonus(p, "UNIT2"), morale[level]) << level;
    EXPECT_EQ(GAMERULES::getMasteryCriticalBonus(p, "UNIT1"), 1) << "other tribe";
    EXPECT_EQ(GAMERULES::getStunEffect(p, *viking(1, 1, "Z_DEFAULT", "UNIT2")), level == 8 ? 3 : 2);
  }
}

TEST_F(Strength, MoraleChancesInForce) {
  // Chances in thousandths, by mastery level and by n from 1 to 4. Each is the level 0 entry times
  // the morale bonus with the fraction dropped: at level 3 and n = 2, 90 x 1.23 = 110.7 gives 110.
  const int table[9][4] = {{40, 90, 165, 260},  {42, 94, 173, 273},  {44, 99, 181, 286},
                           {49, 110, 202, 319}, {51, 115, 211, 332}, {53, 119, 219, 345},
                           {60, 135, 247, 390}, {62, 139, 255, 403}, {69, 156, 287, 452}};
  for (std::uint32_t level = 0; level <= 8; ++level) {
    Player p;
    p.masteryUNIT3_MORALE = level;
    for (int n = 1; n <= 4; ++n) {
      const int chance = table[level][n - 1];
      // The two draws sit on either side of the limit: with a chance of 40, index 39 is the last
      // to succeed and index 40 the first to fail.
      script({test::valueFor(chance - 1, 1000)});
      EXPECT_TRUE(GAMERULES::tryMorale(&p, "UNIT3", n)) << level << "/" << n;
      script({test::valueFor(chance, 1000)});
      EXPECT_FALSE(GAMERULES::tryMorale(&p, "UNIT3", n)) << level << "/" << n;
    }
  }
  script({test::valueFor(39, 1000)});
  EXPECT_TRUE(GAMERULES::tryMorale(nullptr, "UNIT3", 1));
  script({0.0});
  EXPECT_TRUE(GAMERULES::tryMorale(nullptr, "UNIT3", 9));  // past the table: its last entry
}

TEST_F(Strength, TribeAdvantage) {
  EXPECT_EQ(GAMERULES::checkFactions("UNIT1", "UNIT2"), "good");
  EXPECT_EQ(GAMERULES::checkFactions("UNIT2", "UNIT3"), "good");
  EXPECT_EQ(GAMERULES::checkFactions("UNIT3", "UNIT1"), "good");
  // The advantage runs in a circle, and passing false as the third argument switches it off.
  EXPECT_EQ(GAMERULES::checkFactions("UNIT3", "UNIT1", false), "neutral");
  // The weaker side of a pairing is reported as neutral, not as bad.
  EXPECT_EQ(GAMERULES::checkFactions("UNIT2", "UNIT1"), "neutral");
  EXPECT_EQ(GAMERULES::checkFactions("UNIT1", "UNIT1"), "neutral");
}

TEST_F(Strength, InitBattleResetsTheBattleState) {
  auto u = viking(2, 1);
  u->stunned = 2;
  u->enraged = 1;
  u->chieftainID = "X";
  u->dodge = true;
  u->initBattle();
  // 182 is the full value for tier 2, level 1: initBattle works out the hit points itself, so gear
  // and level must be set before it is called.
  EXPECT_EQ(u->currentHP, 182);
  EXPECT_EQ(u->maxHP, 182);
  EXPECT_TRUE(u->alive);
  EXPECT_EQ(u->stunned, 0u);
  EXPECT_EQ(u->chieftainID, "");
  EXPECT_EQ(u->chieftainLevel, 0);
  EXPECT_TRUE(u->dodge);  // left as it is
}

}  // namespace
}  // namespace rf
