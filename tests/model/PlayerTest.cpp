/*
 * Drives a Player through a new profile, rewards, tile boosts, raids, training and level names,
 * and checks the fields it ends with. A shared fixture holds the player and a log of the events it
 * sends, so order can be checked as well as result. Where a test needs a profile, setPlayer()
 * comes first, then listen() if events matter, then the step under test. Many expected sums build
 * on the starting values: 8 crystals, 100 ap, 4 mastery points and 5 food points.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModelFixture.h"
#include "model/Cards/CardCollection.h"
#include "model/GUID.h"
#include "model/Kinds.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

using test::ModelTest;

class PlayerRecord : public ModelTest {
 protected:
  Player player;
  std::vector<std::string> heard;

  // The event, the points when they matter, whether it bubbles, and the cards filed so far.
  std::string describe(const Event& e) const {
    // The card count is read while the event is being handled, so the text shows whether cards
    // were filed before or after it. With 105 ap and three cards filed, the ap event reads
    // AP_UPDATED@105#3.
    std::string s = e.type;
    if (e.type == event::AP_UPDATED) s.append("@").append(std::to_string(static_cast<int>(player.ap)));
    if (e.bubbles) s.append("^");
    s.append("#").append(std::to_string(player.cards->getAllCards().size()));
    return s;
  }

  void listen() {
    for (auto name : {event::NEW_CHEST, event::NEW_BOOSTER, event::NEW_CONSUMABLE, event::AP_UPDATED,
                      event::PROFILE_UPDATED}) {
      player.on(name, this, std::string(name), [this](Event& e) { heard.push_back(describe(e)); });
    }
  }
};

TEST_F(PlayerRecord, ANewProfile) {
  random.set({0.2, 0.7, 0.4});
  player.setPlayer();
  // rfind with position 0 can match at the very start and nowhere else, so this is a prefix test.
  // The prefix has 7 characters, which is why the number is cut from index 7.
  EXPECT_EQ(player.playerName.rfind("Player_", 0), 0u);
  const int number = std::stoi(player.playerName.substr(7));
  EXPECT_TRUE(number >= 1 && number <= 999);
  EXPECT_TRUE(GUID::wellFormed(player.playerGUID));
  EXPECT_EQ(player.crystals, 8);
  EXPECT_EQ(player.ap, 100);
  EXPECT_EQ(player.masteryPoints, 4);
  EXPECT_EQ(player.foodPoints, 5);
  EXPECT_EQ(player.xp, 0);
  EXPECT_EQ(player.unlockedAvatars, (std::vector<std::string>{"Avatar_1", "Avatar_2", "Avatar_3"}));
  EXPECT_EQ(player.playerAvatar, "Avatar_1");
  ASSERT_EQ(player.cards->unitCards.size(), 10u);
  const char* tribes[] = {"UNIT1", "UNIT1", "UNIT1", "UNIT1", "UNIT2",
                          "UNIT2", "UNIT2", "UNIT3", "UNIT3", "UNIT3"};
  for (std::size_t i = 0; i < 10; ++i) {
    const auto& u = player.cards->unitCards[i];
    EXPECT_EQ(u->unitType, tribes[i]);
    EXPECT_EQ(u->tier, 1);
    EXPECT_FALSE(u->unitName.empty());
    EXPECT_FALSE(std::isnan(u->age));
    EXPECT_EQ(player.cardDeck[i], u->GUID);
  }
  ASSERT_EQ(player.strategyCards.size(), 3u);
  EXPECT_EQ(player.strategyCards[0]->strategyType, "SWAP");
  EXPECT_EQ(player.strategyCards[1]->strategyType, "HEAL");
  EXPECT_EQ(player.strategyCards[2]->strategyType, "HEAL");
  // The two HEAL cards must be separate records: marking one as used would show on the other if
  // both entries pointed to one object.
  player.strategyCards[1]->used = true;
  EXPECT_FALSE(player.strategyCards[2]->used);
  EXPECT_EQ(player.unlockedBoards, std::vector<double>{1});
  EXPECT_EQ(player.awards, (std::vector<double>{0, 0, 0, 0}));
  EXPECT_EQ(player.cardSort, "VIKING");
  EXPECT_EQ(player.albumAchievements->get("TIER2_UNIT3_ROGUE"), 0u);
  EXPECT_EQ(player.dailyQuest->TYPE, "");
  EXPECT_EQ(player.getLevel(), 1);
  EXPECT_EQ(player.getMasteryPoints(), 4);
}

TEST_F(PlayerRecord, AProfileForAnotherUserHasNoCards) {
  player.setPlayer(true);
  EXPECT_TRUE(player.cards->unitCards.empty());
  EXPECT_TRUE(player.cardDeck.empty());
  EXPECT_EQ(player.crystals, 8);
  EXPECT_EQ(player.strategyCards.size(), 3u);
}

TEST_F(PlayerRecord, ARewardRoundsInPlaceAndAnnouncesInOrder) {
  player.setPlayer(true);
  listen();
  std::vector<std::pair<std::string, int>> reported;
  ModelServices::setAnalytics([&](std::string_view r, std::int32_t v, std::string_view) {
    reported.emplace_back(std::string(r), v);
  });
  // 12.5 gold becomes 13 and 7.4 XP becomes 7, written back into the reward itself. The 3 crystals
  // go on top of 8 and the 5 ap on top of 100.
  Reward r(12.5, 7.4, 5, 3);
  r.CARDS = {std::make_shared<ChestCard>(), std::make_shared<BoosterCard>(), std::make_shared<ChestCard>()};
  r.CONSUMABLES = {"HEAL_ALL"};
  player.parseReward(r);
  EXPECT_EQ(r.GOLD, 13);
  EXPECT_EQ(r.XP, 7);
  EXPECT_EQ(player.gold, 13);
  EXPECT_EQ(player.xp, 7);
  EXPECT_EQ(player.crystals, 11);
  EXPECT_EQ(player.ap, 105);  // no ceiling here
  // Cards are announced one by one while none is filed yet (#0), so a listener can't expect to
  // find the new card in the collection. The later events see 3.
  EXPECT_EQ(heard, (std::vector<std::string>{"NEW_CHEST#0", "NEW_BOOSTER#0", "NEW_CHEST#0",
                                             "NEW_CONSUMABLE#3", "AP_UPDATED@105#3", "PROFILE_UPDATED^#3"}));
  EXPECT_EQ(player.consumableCards, std::vector<std::string>{"HEAL_ALL"});
  EXPECT_EQ(reported, (std::vector<std::pair<std::string, int>>{{"gold", 13}, {"crystals", 3}}));
}

TEST_F(PlayerRecord, ARewardWithoutInvasionPointsSendsNoApUpdate) {
  player.setPlayer(true);
  listen();
  Reward r(5);
  player.parseReward(r);
  EXPECT_EQ(heard, std::vector<std::string>{"PROFILE_UPDATED^#0"});
}

TEST_F(PlayerRecord, VikingsJoinTheDeckOnlyWhileItIsShort) {
  player.setPlayer(true);
  // At 30 entries the deck takes no more: the viking still goes into the collection, as the same
  // object, but the deck does not grow.
  player.cardDeck.assign(30, "G");
  auto unit = GAMERULES::getUnit("UNIT1", 1);
  Reward r;
  r.CARDS = {unit};
  player.parseReward(r);
  EXPECT_EQ(player.cardDeck.size(), 30u);
  ASSERT_EQ(player.cards->unitCards.size(), 1u);
  EXPECT_EQ(player.cards->unitCards[0], unit);
}

TEST_F(PlayerRecord, UnlockingAvatarsStopsAtTheLastOne) {
  player.setPlayer(true);
  Reward r;
  r.UNLOCKABLE = true;
  player.parseReward(r);
  EXPECT_EQ(player.unlockedAvatars.back(), "Avatar_4");
  player.unlockedAvatars = GAMERULES::ICONS_AVATARS;
  player.parseReward(r);
  EXPECT_EQ(player.unlockedAvatars.size(), 15u);
}

TEST_F(PlayerRecord, TileBoostersCountHalfBeforeTheirThirdObjective) {
  player.setPlayer(true);
  // A tile with three objectives counts 1 and one with fewer counts 0.5, so the BOOSTER5 pair
  // gives 1.5 and the single BOOSTER4 gives 0.5.
  player.tileBoosters = {
      std::make_shared<Tile>(1, "BOOSTER5", 1, 12, true, false, std::vector<double>{1, 2}),
      std::make_shared<Tile>(2, "BOOSTER5", 1, 12, true, false, std::vector<double>{1, 2, 3}),
      std::make_shared<Tile>(3, "BOOSTER4", 1, 12, true, false, std::vector<double>{1})};
  EXPECT_DOUBLE_EQ(player.getTileBoostPlayerGOLD(), 1.5 * GAMERULES::BOOSTER5_EFFECT);
  EXPECT_DOUBLE_EQ(player.getTileBoostPlayerXP(), 0.5 * GAMERULES::BOOSTER4_EFFECT);
  EXPECT_EQ(player.getTileBoostUnitHP(), 0);
  // The gold rate takes the general upgrade effect: 0.05 a level.
  player.upgradeGOLD = 20;
  EXPECT_DOUBLE_EQ(player.getGoldRate(), 1 + 1 + 0.06);
}

TEST_F(PlayerRecord, RaidQueriesClampTheLossesTheyRead) {
  player.setPlayer(true);
  player.raidsWon = 2;
  player.raidsLost = 9;
  // The query writes to the record: raidsLost drops from 9 to 6 during this call, so it has to
  // come before the check below.
  EXPECT_EQ(player.getRaidResults(), 0);
  EXPECT_EQ(player.raidsLost, 6);
  player.raidsWon = 3;
  player.raidsLost = 0;
  EXPECT_EQ(player.getWantedLevel(), 1u);
  EXPECT_DOUBLE_EQ(player.getXpRate(), 1 + 0.05);
}

TEST_F(PlayerRecord, TrainingPaysAtTheLevelBeforeTheIncrease) {
  player.setPlayer(true);
  // Food pays 1 at level 2 and 2 at level 3, so a total of 6 rather than 7 shows that the reward
  // is read before the level goes up.
  player.trainingFOOD = 2;
  player.increaseTraining("FOOD");
  EXPECT_EQ(player.foodPoints, 5 + GAMERULES::getTrainingRewardFood(2));
  EXPECT_EQ(player.trainingFOOD, 3u);
  player.trainingMASTERY = 3;
  player.increaseTraining("MASTERY");
  EXPECT_EQ(player.masteryPoints, 4 + 4);
  EXPECT_EQ(player.trainingMASTERY, 4u);
}

TEST_F(PlayerRecord, ComposedNamesReachTheLevelFields) {
  EXPECT_TRUE(player.setLevel("upgradeUNIT2", 7));
  EXPECT_EQ(player.upgradeUNIT2, 7u);
  EXPECT_TRUE(player.setLevel("masteryUNIT3_MORALE", 5));
  EXPECT_EQ(player.level("masteryUNIT3_MORALE"), 5u);
  EXPECT_FALSE(player.setLevel("upgradeUNIT4", 1));
  EXPECT_EQ(player.level("trainingSPEED"), 0u);
  player.masteryUNIT1_LUCK = 2;  // counted although no screen raises it
  player.masteryUNIT2_CRITICAL = 3;
  player.masteryPoints = 20;
  // Reaching level n costs 1 + 2 + ... + n points. The three masteries cost 3, 6 and 15, together
  // 24 out of 20, so the result is -4: it is not held at zero.
  EXPECT_EQ(player.getMasteryPoints(), 20 - (1 + 2) - (1 + 2 + 3) - (1 + 2 + 3 + 4 + 5));
}

}  // namespace
}  // namespace rf
