/*
 * Sends model records through fieldsOf() and setFields() and checks that names, order and values
 * come back. roundTrips() is the shared table: an entry holds the alias, a function that builds a
 * filled example and the expected field names. One test walks it against the registry, another
 * against a save and load, so a record without an entry is not covered by either. The remaining
 * tests look at partial saves, a booster shared by two owners and card identity.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ModelFixture.h"
#include "core/Record.h"
#include "model/AlbumAchievements.h"
#include "model/Cards/CardCollection.h"
#include "model/DailyQuest.h"
#include "model/ModelRecords.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"
#include "model/Tiles/Tile.h"

namespace rf {
namespace {

using test::ModelTest;

std::vector<std::string> keysOf(const Value& map) {
  // The keys are taken in the map's own order, so comparing the result with a list checks order as
  // well as names.
  std::vector<std::string> keys;
  for (const auto& [k, v] : map.map()) keys.push_back(k);
  return keys;
}

// Every stored value moved off its start value, keeping its kind (whole numbers stay whole).
Value changed(const Value& v) {
  switch (v.kind()) {
    case Value::Kind::Real:
      // NaN + 3 is still NaN, which would leave an unset number unchanged, so it becomes 7
      // instead. Adding 3 keeps a whole number whole: 2 becomes 5.
      return Value(std::isnan(v.real()) ? 7.0 : v.real() + 3);
    case Value::Kind::Flag:
      return Value(!v.flag());
    case Value::Kind::Text:
      return Value(v.text() + "x");
    case Value::Kind::List: {
      ValueList l = v.list();
      // Repeating the first element changes the length without knowing the element type: {1, 2}
      // becomes {1, 2, 1}. An empty list offers no sample and stays empty, which is why several
      // makers below put an element into their lists.
      if (!l.empty()) l.push_back(l.front());
      return Value(std::move(l));
    }
    case Value::Kind::Map: {
      ValueMap m = v.map();
      // A number under an extra key makes the map differ from its start value even when it was
      // empty.
      m.emplace_back("1_UNIT2", Value(2.0));
      return Value(std::move(m));
    }
    case Value::Kind::Absent:
    // Nested records pass through as they are. Their own fields are tested through their own table
    // entries.
    case Value::Kind::Record:
      return v;
  }
  return v;
}

// One table entry. make() has to build a new object per call, because the round trip needs one to
// save and another to load into.
struct RoundTrip {
  const char* alias;
  std::function<std::shared_ptr<Record>()> make;
  std::vector<std::string> fields;  // in declaration order
};

// The fields of Card, which stand first in the lists of the derived cards too. A field added to
// Card must be entered here at its place, or the comparison fails for the card classes together.
const std::vector<std::string> CARD_FIELDS = {"TYPE",          "NAME",   "tier",        "GUID",
                                              "owned",         "xp",     "isSelected",  "originalTier",
                                              "originalTribe", "isRare", "extraNumber", "extraString"};

// Puts the Card fields in front of the names given, the order in which fieldsOf() lists a derived
// card.
std::vector<std::string> cardAnd(std::vector<std::string> own) {
  std::vector<std::string> all = CARD_FIELDS;
  all.insert(all.end(), own.begin(), own.end());
  return all;
}

const std::vector<RoundTrip>& roundTrips() {
  // Built on the first call and kept afterwards, so the reference handed out stays valid and both
  // tests read the same entries.
  static const std::vector<RoundTrip> all = {
      {"Card", [] { return std::make_shared<Card>(); }, CARD_FIELDS},
      {"UnitCard", [] { return std::make_shared<UnitCard>(); },
       cardAnd({"alive",          "profession",     "hp",          "maxHP",
                "currentHP",      "attack",         "armorLvl",    "weaponLvl",
                "trainingPoints", "unitType",       "unitName",    "gender",
                "hasMoved",       "hasMorale",      "dodge",       "stunned",
                "enraged",        "boosterCard",    "runes",       "numKills",
                "chieftainID",    "chieftainLevel", "isTutorial",  "age",
                "hidden",         "deadTime",       "oldDeadTime", "deadCount",
                "isRestored",     "levelUp",        "updateXP"})},
      {"BoosterCard", [] { return std::make_shared<BoosterCard>(); },
       cardAnd({"effect", "effectType", "effectTier", "activated", "boostedCardID"})},
      {"ChestCard", [] { return std::make_shared<ChestCard>(); }, cardAnd({"locked", "reward"})},
      {"StrategyCard", [] { return std::make_shared<StrategyCard>(); },
       cardAnd({"strategyType", "consumable", "consumed", "used"})},
      {"ItemCard", [] { return std::make_shared<ItemCard>(); },
       cardAnd({"effect", "effectType", "equipped"})},
      {"CardCollection",
       [] {
         // One card per list gives changed() an element to repeat; an empty list would go through
         // the round trip without showing that its contents survive.
         auto c = std::make_shared<CardCollection>();
         c->unitCards.push_back(std::make_shared<UnitCard>());
         c->itemCards.push_back(std::make_shared<ItemCard>());
         c->boosterCards.push_back(std::make_shared<BoosterCard>());
         c->chestCards.push_back(std::make_shared<ChestCard>());
         return c;
       },
       {"unitCards", "itemCards", "boosterCards", "chestCards"}},
      {"Tile",
       [] {
         // The constructor supplies the objectives. The other lists and friendObject are filled by
         // hand, so that the lists can grow and a nested record is present.
         auto t = std::make_shared<Tile>(4, "FARM", 5, 12, true, false, std::vector<double>{1, 2});
         t->units.push_back(std::make_shared<UnitCard>());
         t->connectedTiles = {1, 2, 3};
         t->friendObject = std::make_shared<FriendObject>();
         return t;
       },
       {"BOARD_ID",
        "ID",
        "TYPE",
        "DIFFICULTY",
        "X",
        "Y",
        "isOwned",
        "unitSetup",
        "units",
        "connectedTiles",
        "scoutingPoints",
        "objectives",
        "lost",
        "retakeTryHour",
        "eventHour",
        "numBorders",
        "foodPoints",
        "friendObject",
        "xp",
        "cancelled",
        "extraNumber",
        "extraString"}},
      {"Reward",
       [] {
         auto r = std::make_shared<Reward>(10, 20, 3, 2);
         r->CARDS.push_back(std::make_shared<ChestCard>());
         r->CONSUMABLES.push_back("HEAL_ALL");
         return r;
       },
       {"GOLD", "XP", "UNLOCKABLE", "CRYSTALS", "AP", "CARDS", "TYPE", "FOOD_POINTS", "MASTERY_POINTS",
        "CONSUMABLES", "REWARD_TIER", "TILE_BOOSTER"}},
      {"Settings",
       [] { return std::make_shared<Settings>(); },
       {"autoRefill", "notifications", "social", "highscores", "empire", "notifyRefill", "notifyTraining",
        "notifyEvent", "notifyNight", "notifyScouting", "autoCombat", "accelerometer", "vibrate", "music",
        "sound", "notifySound", "autoSelect", "tempVar1", "tempVar2"}},
      {"FriendObject",
       [] { return std::make_shared<FriendObject>(); },
       {"playerGUID", "playerName", "playerAvatar", "tileID", "boardID", "xp", "remove", "isNew"}},
      {"RaidObject",
       [] { return std::make_shared<RaidObject>(); },
       {"raidID", "attacker", "attackerName", "attackerAvatar", "parsed", "status", "ally", "day", "year",
        "month", "week", "tile"}},
      {"DailyQuest",
       [] {
         // init() fills targets with the three stage goals, which gives that list something to
         // repeat.
         auto q = std::make_shared<DailyQuest>();
         q->init(5);
         return q;
       },
       {"target", "progress", "TYPE", "day", "level", "completed", "targets"}},
      {"AlbumAchievements", [] { return std::make_shared<AlbumAchievements>(); }, AlbumAchievements::names()},
      {"Player",
       [] {
         // setPlayer() supplies vikings, deck, strategy cards, avatars, boards and awards. The
         // lines after it put an entry into further lists and make item a record instead of
         // leaving it as it was.
         auto p = std::make_shared<Player>();
         p->setPlayer();
         p->equippedCards.push_back("A");
         p->consumableCards.push_back("STUN_ALL");
         p->strategyCardsConsumable.emplace_back("HEAL_ALL");
         p->tileBoosters.push_back(std::make_shared<Tile>());
         p->item = std::make_shared<ItemCard>();
         p->dailyQuest->init(3);
         return p;
       },
       {"playerGUID",
        "facebookID",
        "playerName",
        "playerAvatar",
        "wantedLevel",
        "miningSkill",
        "upgradeXP",
        "upgradeGOLD",
        "upgradeUNIT1",
        "upgradeUNIT2",
        "upgradeUNIT3",
        "upgradeRESOURCE",
        "upgradeBOOSTER",
        "trainingATK",
        "trainingHP",
        "trainingMASTERY",
        "trainingFOOD",
        "trainingARMORY",
        "masteryUNIT1_CRITICAL",
        "masteryUNIT1_STRATEGY",
        "masteryUNIT1_MORALE",
        "masteryUNIT1_PROFESSION",
        "masteryUNIT2_CRITICAL",
        "masteryUNIT2_STRATEGY",
        "masteryUNIT2_MORALE",
        "masteryUNIT2_PROFESSION",
        "masteryUNIT3_CRITICAL",
        "masteryUNIT3_STRATEGY",
        "masteryUNIT3_MORALE",
        "masteryUNIT3_PROFESSION",
        "masteryUNIT1_LUCK",
        "masteryUNIT2_LUCK",
        "masteryUNIT3_LUCK",
        "xp",
        "gold",
        "crystals",
        "ap",
        "item",
        "masteryPoints",
        "foodPoints",
        "unlockedAvatars",
        "raidsWon",
        "raidsLost",
        "raidPoints",
        "awards",
        "cards",
        "cardDeck",
        "equippedCards",
        "consumableCards",
        "cardSort",
        "strategyCards",
        "strategyCardsConsumable",
        "miniGameCount",
        "miniGameHighscore",
        "miniGameAchievements",
        "captainsDefeated",
        "unlockedBoards",
        "tileBoosters",
        "numAchievements",
        "albumAchievements",
        "dailyQuest"}},
  };
  return all;
}

class RecordsRoundTrip : public ModelTest {};

TEST_F(RecordsRoundTrip, EveryClassIsRegisteredUnderItsAliasAndListsItsFieldsInOrder) {
  registerModelRecords();
  for (const auto& rt : roundTrips()) {
    SCOPED_TRACE(rt.alias);
    auto made = RecordRegistry::instance().make(rt.alias);
    // ASSERT rather than EXPECT, because the next lines dereference made: an unknown alias has to
    // end the test here.
    ASSERT_TRUE(made);
    EXPECT_EQ(made->alias(), rt.alias);
    // The registry's object is not the filled example from make(), so the names must be listed
    // whatever the record contains. Vectors compare by position, so a field that moves fails just
    // like a missing one.
    EXPECT_EQ(keysOf(fieldsOf(*made)), rt.fields);
  }
}

TEST_F(RecordsRoundTrip, EveryFieldSurvivesSaveAndLoad) {
  for (const auto& rt : roundTrips()) {
    SCOPED_TRACE(rt.alias);
    auto original = rt.make();
    Value stored = fieldsOf(*original);
    // The values are changed before loading because start values would compare equal even if
    // setFields() skipped a field.
    for (auto& [name, v] : stored.map()) v = changed(v);
    // A second object takes the values, so what is read back must have passed through setFields().
    auto loaded = rt.make();
    setFields(*loaded, stored);
    const Value back = fieldsOf(*loaded);
    for (const auto& [name, v] : stored.map()) EXPECT_TRUE(back.get(name) == v) << name;
  }
}

TEST_F(RecordsRoundTrip, FieldsAnOlderSaveLacksKeepTheirStartValues) {
  UnitCard unit;
  // unitType is set and the GUID noted before loading: a field absent from the map must keep what
  // the object holds, not return to a default.
  unit.unitType = "UNIT2";
  const std::string guid = unit.GUID;
  setFields(unit, Value(ValueMap{{"xp", Value(12.0)}}));
  EXPECT_EQ(unit.xp, 12);
  EXPECT_EQ(unit.GUID, guid);
  EXPECT_EQ(unit.unitType, "UNIT2");
  EXPECT_EQ(unit.originalTribe, "ALL");
  EXPECT_EQ(unit.originalTier, 1u);
  EXPECT_EQ(unit.deadTime, -1);
  EXPECT_EQ(unit.profession, "Z_DEFAULT");
  EXPECT_TRUE(std::isnan(unit.chieftainLevel));

  BoosterCard booster;
  // With an empty map nothing is assigned, so the values from construction remain, among them the
  // text "-1" and the number 1.
  setFields(booster, Value(ValueMap{}));
  EXPECT_EQ(booster.boostedCardID, "-1");
  EXPECT_EQ(booster.effectTier, 1);
  EXPECT_EQ(booster.TYPE, "BOOSTER");

  FriendObject ally;
  setFields(ally, Value(ValueMap{}));
  EXPECT_EQ(ally.tileID, -1);
  EXPECT_EQ(ally.boardID, -1);
}

TEST_F(RecordsRoundTrip, AVikingsBoosterStaysTheCollectionsRecord) {
  auto cards = std::make_shared<CardCollection>();
  auto unit = std::make_shared<UnitCard>();
  auto booster = std::make_shared<BoosterCard>();
  // One booster is reached by two paths, from the viking and from the collection's list, and both
  // hold the same object before saving.
  unit->boosterCard = booster;
  booster->boostedCardID = unit->GUID;
  cards->unitCards.push_back(unit);
  cards->boosterCards.push_back(booster);

  CardCollection loaded;
  setFields(loaded, fieldsOf(*cards));
  ASSERT_EQ(loaded.unitCards.size(), 1u);
  ASSERT_EQ(loaded.boosterCards.size(), 1u);
  // Pointers are compared, not contents. If loading produced a second booster, a change made
  // through the viking would not show in the collection.
  EXPECT_EQ(loaded.unitCards[0]->boosterCard, loaded.boosterCards[0]);
}

TEST_F(RecordsRoundTrip, ANewCardHasAFreshWellFormedIdentity) {
  Card a, b;
  // 36 characters is the usual text form of a GUID: 32 digits and 4 hyphens. Two cards must differ
  // because look-up and removal in the collection go by GUID.
  EXPECT_EQ(a.GUID.size(), 36u);
  EXPECT_NE(a.GUID, b.GUID);
}

}  // namespace
}  // namespace rf
