#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ModelFixture.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/ItemCard.h"
#include "model/Cards/StrategyCard.h"
#include "model/Cards/UnitCard.h"
#include "model/UnitNames.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

using test::ModelTest;
using test::valueFor;

class Factories : public ModelTest {};

TEST_F(Factories, ARareRollRaisesTheTierAndMarksTheCard) {
  // Rare roll 6 (< 7), kind draw viking, profession roll fails, then gender and name.
  script({valueFor(6, 1000), valueFor(0, 10000), valueFor(999, 1000), 0.0, 0.0});
  auto card = GAMERULES::getCard("UNIT1", 1);
  EXPECT_TRUE(card->isRare);
  EXPECT_EQ(card->tier, 2);
  // Roll 7 is not rare.
  script({valueFor(7, 1000), valueFor(0, 10000), valueFor(999, 1000), 0.0, 0.0});
  card = GAMERULES::getCard("UNIT1", 1);
  EXPECT_FALSE(card->isRare);
  EXPECT_EQ(card->tier, 1);
}

TEST_F(Factories, DrawsAreMadeInTheStatedOrderAndOnlyWhereStated) {
  struct Case {
    const char* what;
    std::function<void()> make;
    std::size_t draws;
  };
  const std::vector<Case> cases = {
      // kind, profession roll, gender, name
      {"tier-3 viking: no rare roll", [] { GAMERULES::getCard("UNIT2", 3); }, 4},
      {"tier 4 is tier 3", [] { EXPECT_EQ(GAMERULES::getCard("UNIT2", 4)->tier, 3); }, 4},
      // effect kind only
      {"pack booster with its effect tier", [] { GAMERULES::getCard("BOOSTER", 1, 0, true); }, 1},
      // rare roll, kind, profession roll, gender, name
      {"tier-1 viking", [] { GAMERULES::getCard("UNIT1", 1); }, 5},
      {"restored viking still rolls its profession", [] { GAMERULES::getCard("UNIT1", 1, -1, false, true); },
       4},
  };
  for (const auto& c : cases) {
    script({0.3});  // no rare card, a viking, no profession
    const std::size_t before = random.drawn();
    c.make();
    EXPECT_EQ(random.drawn() - before, c.draws) << c.what;
  }
}

TEST_F(Factories, ARestoredCardKeepsNoProfession) {
  // kind viking, profession roll succeeds (0), gender, name
  script({0.0, 0.0, 0.0, 0.0});
  auto restored = std::dynamic_pointer_cast<UnitCard>(GAMERULES::getCard("UNIT1", 1, -1, false, true));
  EXPECT_EQ(restored->profession, "Z_DEFAULT");
  script({0.5, 0.0, valueFor(199, 1000), valueFor(2, 4), 0.0});  // not rare, viking, roll 199, SHAMAN
  auto fresh = std::dynamic_pointer_cast<UnitCard>(GAMERULES::getCard("UNIT1", 1));
  EXPECT_EQ(fresh->profession, "SHAMAN");
  script({0.5, 0.0, valueFor(200, 1000), 0.0, 0.0});  // roll 200: no profession
  EXPECT_EQ(std::dynamic_pointer_cast<UnitCard>(GAMERULES::getCard("UNIT1", 1))->profession, "Z_DEFAULT");
}

TEST_F(Factories, GendersFollowProfessionAndTier) {
  struct Case {
    const char* profession;
    double tier;
    std::uint32_t gender;
  };
  const Case cases[] = {{"BERSERKER", 1, 0}, {"BERSERKER", 2, 1}, {"ROGUE", 1, 1}, {"SHAMAN", 3, 1},
                        {"CHIEFTAIN", 2, 0}, {"CHIEFTAIN", 3, 1}, {"SHAMAN", 4, 0}};
  for (const auto& c : cases) {
    UnitCard u;
    u.profession = c.profession;
    u.tier = c.tier;
    u.unitType = "UNIT1";
    const std::size_t before = random.drawn();
    GAMERULES::initGender(u, true);
    EXPECT_EQ(u.gender, c.gender) << c.profession << c.tier;
    EXPECT_EQ(random.drawn(), before) << "no draw for a fixed gender";
    EXPECT_EQ(u.unitName, "");
  }
  UnitCard plain;
  plain.unitType = "UNIT3";
  plain.tier = 1;
  script({valueFor(1, 2), valueFor(5, 69)});
  GAMERULES::initGender(plain);
  EXPECT_EQ(plain.gender, 1u);
  EXPECT_EQ(plain.unitName, UnitNames::pool("F", "UNIT3")[5]);
}

TEST_F(Factories, NamePoolsHaveTheirSizesAndEveryEntryIsReachable) {
  const std::map<std::string, std::size_t> sizes = {{"M_UNIT1", 59}, {"F_UNIT1", 33},  {"M_UNIT2", 55},
                                                    {"F_UNIT2", 33}, {"M_UNIT3", 178}, {"F_UNIT3", 69}};
  for (const auto& [name, size] : sizes) {
    const auto& pool = UnitNames::pool(name.substr(0, 1), name.substr(2));
    ASSERT_EQ(pool.size(), size) << name;
    UnitCard u;
    u.unitType = name.substr(2);
    u.gender = name[0] == 'F' ? 1 : 7;  // any gender but 1 is male
    std::set<std::string> seen;
    for (std::size_t k = 0; k < size; ++k) {
      script({valueFor(static_cast<int>(k), static_cast<int>(size))});
      const std::string got = UnitNames::getName(u);
      EXPECT_EQ(got, pool[k]);
      EXPECT_TRUE(!got.empty() &&
                  (static_cast<unsigned char>(got[0]) >= 0x80 || (got[0] >= 'A' && got[0] <= 'Z')) &&
                  got.find(' ') == std::string::npos)
          << got;
      seen.insert(got);
    }
    const std::size_t repeats = name == "F_UNIT1" || name == "F_UNIT2" ? 1 : 0;
    EXPECT_EQ(seen.size(), size - repeats) << name;
  }
}

TEST_F(Factories, AFirstPurchasePackLeadsWithBoostersAndHoldsOneChieftain) {
  random.set({0.3, 0.6, 0.1, 0.8, 0.45});
  const auto cards = GAMERULES::getRandomCards(12, true);
  ASSERT_EQ(cards.size(), 12u);
  EXPECT_EQ(cards.front()->TYPE, "BOOSTER");
  bool boosters = true;
  int chieftains = 0;
  for (const auto& c : cards) {
    if (c->TYPE != "BOOSTER") boosters = false;
    EXPECT_TRUE(c->TYPE != "BOOSTER" || boosters) << "boosters come first";
    EXPECT_FALSE(c->isRare);
    if (auto u = std::dynamic_pointer_cast<UnitCard>(c);
        u && u->profession == "CHIEFTAIN" && u->originalTribe == "ALL" && u->tier == 1) {
      ++chieftains;
    }
  }
  EXPECT_GE(chieftains, 1);
  for (std::size_t i = 1; i < cards.size(); ++i) {
    auto a = std::dynamic_pointer_cast<UnitCard>(cards[i - 1]);
    auto b = std::dynamic_pointer_cast<UnitCard>(cards[i]);
    if (a && b) {
      EXPECT_LE(a->unitType, b->unitType);
    }
  }
}

TEST_F(Factories, LineUpsByIdAndBack) {
  EXPECT_EQ(GAMERULES::getSetupByUnits({"UNIT2", "UNIT2", "UNIT2"}), 4u);
  EXPECT_EQ(GAMERULES::getSetupByUnits({"UNIT2", "UNIT1", "UNIT1"}), 0u);
  EXPECT_TRUE(GAMERULES::getUnitSetupByID(10).empty());
  EXPECT_TRUE(GAMERULES::getUnitSetupByID(-1).empty());
  for (std::uint32_t id = 0; id < 10; ++id) {
    EXPECT_EQ(GAMERULES::getSetupByUnits(GAMERULES::getUnitSetupByID(id)), id);
  }
  // Two tribes: A = UNIT3, B drawn again while it equals A, then UNIT1: line-up [B, B, A] = 3.
  script({valueFor(3000, 10000), valueFor(2, 3), valueFor(2, 3), valueFor(0, 3)});
  EXPECT_EQ(GAMERULES::getUnitSetup(), 3u);
}

TEST_F(Factories, DefendersComeInThreeRoundsOfTheLineUp) {
  const auto units = GAMERULES::getUnits(2, 5.7);
  ASSERT_EQ(units.size(), 9u);
  const char* tribes[] = {"UNIT1", "UNIT1", "UNIT2"};
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(units[i]->unitType, tribes[i % 3]);
    EXPECT_EQ(units[i]->tier, 5);
    EXPECT_FALSE(units[i]->unitName.empty());
  }
}

TEST_F(Factories, StrategyAndItemCards) {
  auto s = GAMERULES::getStratgeyCard("SWAP");
  EXPECT_EQ(s->strategyType, "SWAP");
  EXPECT_EQ(s->TYPE, "STRATEGY");
  auto item = GAMERULES::getItem(3);
  EXPECT_EQ(item->TYPE, "ITEM");
  EXPECT_TRUE(std::isnan(item->tier));
}

}  // namespace
}  // namespace rf
