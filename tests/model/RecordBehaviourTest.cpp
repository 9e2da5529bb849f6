/*
 * Checks how single model records behave when their methods run: a viking's XP, weakness and
 * accepted effects, the card collection, tiles, rewards, the daily quest, settings and album
 * counters. The tests build records directly, set the fields that matter and then call a method or
 * a short series. Some methods change the record while answering, or depend on a flag left by an
 * earlier call, so the order of lines within a test is part of what it checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/Log.h"
#include "model/AlbumAchievements.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/StrategyCard.h"
#include "model/DailyQuest.h"
#include "model/Kinds.h"
#include "model/Reward.h"
#include "model/Settings.h"
#include "model/Tiles/Tile.h"
#include "model/TimeManager.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

using test::ModelTest;
using test::valueFor;

class Records : public ModelTest {};

// 34000 + 100 passes the tier 1 limit of 34015, so the XP is cut and updateXP stays unset. 1000 +
// 100 is below the limit, sets updateXP and remains in level 3.
TEST_F(Records, XpIsCappedOnlyWhileNoChangeWaitsToBeShown) {
  UnitCard u;
  u.tier = 1;
  u.xp = 34000;
  u.increaseXP(100);
  EXPECT_EQ(u.xp, 34015);
  EXPECT_FALSE(u.updateXP);
  UnitCard v;
  v.tier = 1;
  v.xp = 1000;
  v.increaseXP(100);
  EXPECT_EQ(v.xp, 1100);
  EXPECT_TRUE(v.updateXP);
  EXPECT_FALSE(v.levelUp);  // level 3 runs from 715 to 1408
}

TEST_F(Records, TwoGainsBeforeTheViewShowsTheFirstCanPassTheCap) {
  UnitCard u;
  u.tier = 1;
  u.xp = 33000;
  u.increaseXP(500);   // below the cap: marks the change
  u.increaseXP(1000);  // a change is waiting: no cap
  EXPECT_EQ(u.xp, 34500);
  // Clearing the flag brings the cap back: 34500 + 1 is cut to 34015, so XP gained above the limit
  // is lost at the next gain.
  u.updateXP = false;
  u.increaseXP(1);
  EXPECT_EQ(u.xp, 34015);
}

TEST_F(Records, ATierWithoutACurveKeepsItsXp) {
  UnitCard u;
  u.tier = 5;  // a tile's stored defender carries its difficulty as its tier
  u.xp = 300;
  u.increaseXP(10);
  EXPECT_EQ(u.xp, 310);
  EXPECT_EQ(u.getLevel(), 1);
}

TEST_F(Records, LevelUpIsMarkedWhenTheLevelRises) {
  UnitCard u;
  u.tier = 1;
  u.xp = 200;
  // Level 2 starts at 275: 200 + 74 = 274 is one short, and the next point crosses it.
  u.increaseXP(74);
  EXPECT_FALSE(u.levelUp);
  u.increaseXP(1);
  EXPECT_TRUE(u.levelUp);
}

TEST_F(Records, WeaknessLastsADayFromTheFirstDeath) {
  UnitCard u;
  const double now = TimeManager::getTotalHours();
  u.deadCount = GAMERULES::UNIT_DEAD_COUNT;
  u.deadTime = now - 23;
  EXPECT_TRUE(u.isWeak());
  EXPECT_EQ(u.getWeakRemainingTime(), 1);
  u.deadCount = 2;
  EXPECT_FALSE(u.isWeak());
  EXPECT_EQ(u.deadTime, now - 23);
  u.deadCount = 3;
  u.deadTime = now - 24;
  // At 24 hours the query itself ends the weakness by resetting deadTime to -1 and deadCount to 0,
  // so isWeak() can change the record. With a count of 2, above, it answered no and kept deadTime.
  EXPECT_FALSE(u.isWeak());
  EXPECT_EQ(u.deadTime, -1);
  EXPECT_EQ(u.deadCount, 0u);
  u.deadTime = now - 5;
  // The remaining time comes from deadTime even though the count is 0 at this point.
  EXPECT_EQ(u.getWeakRemainingTime(), 24 - 5);
}

TEST_F(Records, WhichStrategyEffectsAVikingAccepts) {
  UnitCard u;
  struct Case {
    const char* type;
    bool alive;
    std::int32_t hp, max;
    std::uint32_t stunned;
    bool enabled;
  };
  // The rows show the rules: SWAP needs a living viking, healing needs lost HP, a stunned viking
  // can be stunned again but not enraged, and SHUFFLE accepts even a dead one. One viking serves
  // the whole table, so a row has to set all four fields.
  const Case cases[] = {
      {"SWAP", true, 10, 10, 0, true},     {"SWAP", false, 10, 10, 0, false},
      {"HEAL", true, 10, 10, 0, false},    {"HEAL_ALL", true, 5, 10, 0, true},
      {"STUN2", true, 10, 10, 3, true},    {"STUN_ALL", false, 10, 10, 0, false},
      {"ENRAGE3", true, 10, 10, 1, false}, {"ENRAGE_ALL", true, 10, 10, 0, true},
      {"SHUFFLE", false, 0, 10, 2, true},
  };
  for (const auto& c : cases) {
    u.alive = c.alive;
    u.currentHP = c.hp;
    u.maxHP = c.max;
    u.stunned = c.stunned;
    EXPECT_EQ(u.effectEnabled(c.type), c.enabled) << c.type;
  }
}

TEST_F(Records, TheCollectionFilesByKindAndRemovesByIdentity) {
  CardCollection c;
  auto unit = std::make_shared<UnitCard>();
  auto strategy = std::make_shared<StrategyCard>();
  std::vector<std::shared_ptr<ChestCard>> chests = {
      std::make_shared<ChestCard>(), std::make_shared<ChestCard>(), std::make_shared<ChestCard>()};
  c.addCards({unit, strategy, chests[0], chests[1], chests[2], std::make_shared<ItemCard>(),
              std::make_shared<BoosterCard>()});
  EXPECT_FALSE(std::isnan(unit->age));
  // Seven cards went in and six come back, since the strategy card is not filed. The order is by
  // kind (vikings, items, boosters, chests), not the order of adding.
  EXPECT_EQ(c.getAllCards().size(), 6u);
  EXPECT_EQ(c.getAllCards().front(), unit);
  EXPECT_EQ(c.getAllCards()[1]->TYPE, "ITEM");
  EXPECT_EQ(c.getAllCards()[2]->TYPE, "BOOSTER");
  // A separate object with the same GUID is enough to remove the card, and the chests around it
  // keep their order.
  ChestCard copy;
  copy.GUID = chests[1]->GUID;
  c.removeCard(copy);
  EXPECT_EQ(c.chestCards, (std::vector<std::shared_ptr<ChestCard>>{chests[0], chests[2]}));
  c.removeCard(*strategy);
  EXPECT_EQ(c.getAllCards().size(), 5u);
}

TEST_F(Records, AMissedLookUpLogsAndFallsBackToTheFirstViking) {
  CardCollection c;
  std::vector<std::string> lines;
  // The sink writes into a local list, so the old one must be put back before the test returns. A
  // failed EXPECT does not end the test, so that line is still reached.
  auto old = log::setSink([&](log::Level, std::string_view l) { lines.emplace_back(l); });
  EXPECT_EQ(c.getCardByID("X"), nullptr);
  auto a = std::make_shared<UnitCard>();
  auto b = std::make_shared<UnitCard>();
  c.addCards({a, b});
  EXPECT_EQ(c.getCardByID(b->GUID), b);
  // An unknown GUID gives the first viking, not null, so a caller can't take a non-null result as
  // a match.
  EXPECT_EQ(c.getCardByID("nope"), a);
  log::setSink(old);
  EXPECT_EQ(lines.back(), "GUID NOT FOUND nope");
}

TEST_F(Records, TileTiersDifficultiesAndPictures) {
  struct Case {
    double difficulty, tier, unitDifficulty;
  };
  // Difficulties go in threes: 7 opens the third group, which makes it tier 3 with unit difficulty
  // 1.
  const Case cases[] = {{1, 1, 1}, {3, 1, 3}, {4, 2, 1}, {6, 2, 3}, {7, 3, 1}, {9, 3, 3}};
  for (const auto& c : cases) {
    Tile t(1, "FARM", c.difficulty);
    EXPECT_EQ(t.getTier(), c.tier) << c.difficulty;
    EXPECT_EQ(t.getUnitDifficulty(), c.unitDifficulty) << c.difficulty;
  }
  Tile hard(3, "UNIT1", 7);
  hard.BOARD_ID = 2;
  // Difficulty 7 reads as 4 on board 2 and as 1 on board 3, three less for the further board.
  EXPECT_EQ(hard.getColorDifficulty(), 4);
  hard.BOARD_ID = 3;
  EXPECT_EQ(hard.getColorDifficulty(), 1);
  EXPECT_EQ(Tile(1, "RESOURCE", 5).getBitmapString(), "RESOURCE_2");
  EXPECT_EQ(Tile(1, "BOOSTER3", 5).getBitmapString(), "BOOSTER3");
  EXPECT_EQ(Tile(1, "HAZARD_ROCKS", 1).getBitmapString(), "HAZARD_ROCKS");
  Tile fresh;
  EXPECT_EQ(fresh.ID, -1);
  EXPECT_EQ(fresh.retakeTryHour, -1);
  EXPECT_EQ(fresh.eventHour, -1);
  EXPECT_TRUE(std::isnan(fresh.BOARD_ID));
}

TEST_F(Records, RewardsAreMadeAndMerged) {
  // Crystals are held as a whole number, so 2.9 is cut to 2 and not rounded up.
  Reward r(10, 20, 3, 2.9);
  EXPECT_EQ(r.GOLD, 10);
  EXPECT_EQ(r.XP, 20);
  EXPECT_EQ(r.AP, 3u);
  EXPECT_EQ(r.CRYSTALS, 2u);
  EXPECT_EQ(r.TYPE, "DEFAULT");
  EXPECT_TRUE(r.CARDS.empty() && r.CONSUMABLES.empty());
  EXPECT_EQ(r.TILE_BOOSTER, "");
  r.UNLOCKABLE = true;
  r.TILE_BOOSTER = "BOOSTER2";
  auto mine = std::make_shared<UnitCard>();
  r.CARDS = {mine};
  Reward other(
      5, 1, 1, 1, 2, 3,
      std::vector<std::shared_ptr<Card>>{std::make_shared<ChestCard>(), std::make_shared<BoosterCard>()},
      "CAPTAIN");
  other.CONSUMABLES = {"STUN_ALL"};
  // Amounts are added and the other reward's cards are appended as the same objects, while TYPE,
  // UNLOCKABLE and TILE_BOOSTER stay as the receiver had them.
  r.mergeReward(other);
  EXPECT_EQ(r.GOLD, 15);
  EXPECT_EQ(r.AP, 4u);
  EXPECT_EQ(r.FOOD_POINTS, 2u);
  EXPECT_EQ(r.MASTERY_POINTS, 3u);
  ASSERT_EQ(r.CARDS.size(), 3u);
  EXPECT_EQ(r.CARDS[0], mine);
  EXPECT_EQ(r.CARDS[1], other.CARDS[0]);
  EXPECT_EQ(r.CONSUMABLES, std::vector<std::string>{"STUN_ALL"});
  EXPECT_TRUE(r.UNLOCKABLE);
  EXPECT_EQ(r.TYPE, "DEFAULT");
  EXPECT_EQ(r.TILE_BOOSTER, "BOOSTER2");
}

TEST_F(Records, ADailyQuestRunsThroughItsThreeStages) {
  DailyQuest q;
  int completions = 0;
  q.on(event::QUEST_COMPLETE, this, "count", [&](Event&) { ++completions; });
  script({valueFor(0, 3), 0.0});
  q.init(400);
  EXPECT_EQ(q.TYPE, "WINS");
  EXPECT_EQ(q.targets, (std::vector<double>{5, 13, 28}));
  for (int i = 0; i < 5; ++i) q.increaseProgress();
  EXPECT_EQ(q.level, 1u);
  EXPECT_EQ(q.progress, 0u);
  EXPECT_EQ(q.target, 13u);
  EXPECT_EQ(completions, 1);
  // 41 = 13 + 28 finishes the two remaining stages in one run. After the last one progress stays
  // at 28 and a further call is ignored, with no new event.
  for (int i = 0; i < 41; ++i) q.increaseProgress();
  EXPECT_TRUE(q.completed);
  EXPECT_EQ(q.progress, 28u);
  EXPECT_EQ(completions, 3);
  q.increaseProgress();
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(q.progress, 28u);
  script({valueFor(2, 3), 0.0});
  q.init(401);
  EXPECT_EQ(q.TYPE, "DYING");
  EXPECT_FALSE(q.completed);
  EXPECT_EQ(q.target, 2u);
  EXPECT_EQ(q.day, 401);
}

TEST_F(Records, SettingsDefaultsLeaveTheSpareSwitches) {
  Settings s;
  // Setting these four to true beforehand lets the test tell a switch that was left alone from one
  // reset to false.
  s.autoCombat = s.accelerometer = s.tempVar1 = s.tempVar2 = true;
  s.setDefault();
  EXPECT_TRUE(s.autoCombat && s.accelerometer && s.tempVar1 && s.tempVar2);
  EXPECT_TRUE(s.notifications && s.social && s.highscores && s.notifyRefill && s.notifyTraining &&
              s.notifyEvent && s.notifyScouting && s.vibrate && s.music && s.sound && s.notifySound);
  EXPECT_FALSE(s.empire || s.notifyNight || s.autoRefill || s.autoSelect);
}

TEST_F(Records, AlbumCountersByComposedName) {
  AlbumAchievements a;
  EXPECT_EQ(AlbumAchievements::names().size(), 58u);
  EXPECT_EQ(AlbumAchievements::names()[9], "TIER1_UNIT1_BERSERKER");
  EXPECT_EQ(AlbumAchievements::names()[53], "TIER3_UNIT3_ALL");
  EXPECT_EQ(AlbumAchievements::names().back(), "ALL_CARDS");
  // Giving the counters a non-zero value by name serves both checks below: the composed name must
  // read 7, and setDefault() must bring the counters back to 0.
  for (const auto& n : AlbumAchievements::names()) EXPECT_TRUE(a.set(n, 7));
  EXPECT_FALSE(a.set("TIER4_UNIT1_ALL", 1));
  EXPECT_EQ(a.get(AlbumAchievements::nameOf(2, "UNIT3", "SHAMAN")), 7u);
  a.setDefault();
  for (auto c : a.counters) EXPECT_EQ(c, 0u);
}

}  // namespace
}  // namespace rf
