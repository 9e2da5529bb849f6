#include <gtest/gtest.h>

#include <cmath>

#include "model/LevelManager.h"

namespace rf {
namespace {

struct Level {
  double level, span, begins;
};

void expectCurve(const char* target, const Level& l, int tier = -1) {
  SCOPED_TRACE(std::string(target) + " level " + std::to_string(static_cast<int>(l.level)));
  const PlayerLevel start = LevelManager::getLevel(target, l.begins, tier);
  EXPECT_EQ(start.lvl, l.level);
  EXPECT_EQ(start.gain, 0);
  EXPECT_EQ(start.target, l.span);
  EXPECT_EQ(start.maxXp, l.begins + l.span);
  if (l.begins > 0) {
    EXPECT_EQ(LevelManager::getLevel(target, l.begins - 1, tier).lvl, l.level - 1);
  }
}

TEST(LevelCurves, PlayerSpansAndBoundaries) {
  const Level table[] = {{1, 100, 0},         {2, 300, 100},       {3, 500, 400},      {4, 800, 900},
                         {5, 1100, 1700},     {6, 1400, 2800},     {10, 2600, 10200},  {15, 4400, 26800},
                         {16, 4800, 31200},   {17, 5100, 36000},   {20, 6300, 52500},  {30, 10500, 133900},
                         {40, 15000, 259000}, {49, 19400, 411500}, {50, 19900, 430900}};
  for (const auto& l : table) expectCurve("player", l);
  const PlayerLevel beyond = LevelManager::getLevel("player", 500000);
  EXPECT_EQ(beyond.lvl, 50);
  EXPECT_EQ(beyond.gain, 69100);
  EXPECT_EQ(LevelManager::getPlayerMaxXP(), 430900u);
}

TEST(LevelCurves, MiningSpansAndBoundaries) {
  const Level table[] = {{1, 30000, 0},          {2, 40650, 30000},      {3, 55081, 70650},
                         {4, 74635, 125731},     {5, 101130, 200366},    {10, 461929, 1216703},
                         {15, 2109948, 5859009}, {20, 9637587, 27063624}};
  for (const auto& l : table) expectCurve("mining", l);
}

TEST(LevelCurves, UnitCurvesPerTierAndTheEnemyXpOfALevel) {
  struct Row {
    double level;
    double begins[3];
    double toLevel[3];
  };
  const Row rows[] = {
      {2, {275, 330, 385}, {275, 330, 385}},
      {3, {715, 858, 1001}, {715, 858, 1001}},
      {4, {1408, 1690, 1972}, {1408, 1690, 1972}},
      {5, {2484, 2982, 3479}, {2485, 2982, 3479}},
      {6, {4129, 4958, 5783}, {4131, 4957, 5783}},
      {7, {6607, 7934, 9253}, {6610, 7932, 9254}},
      {8, {10283, 12349, 14401}, {10288, 12345, 14403}},
      {9, {15655, 18801, 21924}, {15662, 18795, 21927}},
      {10, {23387, 28088, 32752}, {23398, 28078, 32757}},
  };
  for (int tier = 1; tier <= 3; ++tier) {
    for (const auto& r : rows) {
      SCOPED_TRACE("tier " + std::to_string(tier) + " level " + std::to_string(static_cast<int>(r.level)));
      const double begins = r.begins[tier - 1];
      EXPECT_EQ(LevelManager::getLevel("unit", begins, tier).lvl, r.level);
      EXPECT_EQ(LevelManager::getLevel("unit", begins - 1, tier).lvl, r.level - 1);
      EXPECT_EQ(LevelManager::getXPtoLevel(r.level, tier), r.toLevel[tier - 1]);
    }
  }
  const double ends[] = {34349, 41255, 48104};
  const std::uint32_t caps[] = {34015, 40876, 47646};
  const double firstSpans[] = {275, 330, 385};
  for (int tier = 1; tier <= 3; ++tier) {
    EXPECT_EQ(LevelManager::getLevel("unit", 0, tier).maxXp, firstSpans[tier - 1]);
    EXPECT_EQ(LevelManager::getLevel("unit", 1e9, tier).maxXp, ends[tier - 1]);
    EXPECT_EQ(LevelManager::getVikingMaxXP(tier), caps[tier - 1]);
  }
}

TEST(LevelCurves, EnemiesAndCappedVikingsSitWhereTheRoundingPutsThem) {
  EXPECT_EQ(LevelManager::getLevel("unit", LevelManager::getXPtoLevel(6, 2), 2).lvl, 5);
  EXPECT_EQ(LevelManager::getLevel("unit", LevelManager::getXPtoLevel(6, 1), 1).lvl, 6);
  const PlayerLevel capped = LevelManager::getLevel("unit", 34015, 1);
  EXPECT_EQ(capped.lvl, 10);
  EXPECT_EQ(capped.gain, 10628);
  EXPECT_EQ(capped.target, 10962);
}

TEST(LevelCurves, AUnitQueryWithoutAKnownTierIsLevelOneAndNothingElse) {
  for (int tier : {-1, 0, 4}) {
    const PlayerLevel l = LevelManager::getLevel("unit", 5000, tier);
    EXPECT_EQ(l.lvl, 1) << tier;
    EXPECT_TRUE(std::isnan(l.gain) && std::isnan(l.target) && std::isnan(l.maxXp)) << tier;
    EXPECT_EQ(LevelManager::getVikingMaxXP(tier), 0u) << tier;
  }
}

TEST(LevelCurves, PlayerSpanSixteenRoundsItsHalfUp) { EXPECT_EQ(LevelManager::playerSpan(16), 4800); }

}  // namespace
}  // namespace rf
