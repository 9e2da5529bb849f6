/*
 * Checks which form fields each kind of request carries and how their values are written as text.
 * The fixture fills a player, settings and a RequestSource pointing at both; the tests then either
 * call request::build with a kind or call one group's function directly on an empty RequestVars.
 * Comparing the two ways shows that a built request is the sum of its groups. Raid results are
 * built apart, from a RaidEnd alone, and so need no fixture.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/online/RequestFields.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Settings.h"
#include "model/Social/FriendObject.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

struct FieldsFixture : ::testing::Test {
  ScriptedRandom random{{0.5}};
  SeededRandom ids{7};
  SimulatedClock clock;
  ModelServices::Scope scope{&random, &clock, &ids};
  Player player;
  Settings settings;
  RequestSource source;

  std::shared_ptr<UnitCard> inDeck, spare;
  std::shared_ptr<BoosterCard> attached, loose;

  FieldsFixture() {
    player.setPlayer(true);
    player.playerName = "Sigrid";
    player.gold = 1250.5;
    // One count above zero and one at zero: the first is sent as cap2_UNIT3, the second is left
    // out.
    player.captainsDefeated = {{"2_UNIT3", 4}, {"1_UNIT1", 0}};
    inDeck = GAMERULES::getUnit("UNIT1", 2);
    spare = GAMERULES::getUnit("UNIT2", 1);
    attached = std::make_shared<BoosterCard>();
    attached->GUID = "B-ATTACHED";
    // The link is set on both sides, by GUID on the booster and by pointer on the card, because
    // the request names it twice: in u0c and in b0c.
    attached->boostedCardID = inDeck->GUID;
    inDeck->boosterCard = attached;
    loose = std::make_shared<BoosterCard>();
    loose->GUID = "B-LOOSE";
    // The spare card comes first and only the second is in the deck, so row u0 tells a deck-only
    // request from a full one.
    player.cards->unitCards = {spare, inDeck};
    player.cards->boosterCards = {loose, attached};
    player.cardDeck = {inDeck->GUID};
    settings.social = true;
    settings.empire = false;
    // The source holds pointers to the fixture's own player and settings, so what a test changes
    // there later shows in the next build.
    source.player = &player;
    source.settings = &settings;
    source.lastSeconds = 86400.0;
    source.tutorialCount = 5.0;
  }
  static std::shared_ptr<Tile> tile(double board, double id, bool owned, double scouting = 0) {
    auto t = std::make_shared<Tile>();
    t->BOARD_ID = board;
    t->ID = id;
    t->TYPE = id == 0 ? "BASE" : "FARM";
    t->DIFFICULTY = 4;
    t->isOwned = owned;
    t->scoutingPoints = scouting;
    return t;
  }
  static Value board(double b, bool complete) {
    Value map{ValueMap{}};
    map.set("tile0", tile(b, 0, true));
    if (!complete) return map;
    // Tiles go in from 92 down to 1, so the id order expected of the rows is not the order of
    // insertion. Only tile 40 is owned, and tile 7 has 12 scouting points where the others have
    // 11.
    for (int id = 92; id >= 1; --id) map.set("tile" + std::to_string(id), tile(b, id, id == 40, id == 7 ? 12 : 11));
    return map;
  }
};

TEST_F(FieldsFixture, KindsCarryTheirGroupsAndNoGroupHidesAnother) {
  // Backup, tiles and account id are all filled in, so a tile, card or account field that is
  // missing below is missing because of the kind.
  source.fullBackup = true;
  source.tiles = {tile(1, 0, true)};
  source.facebookID = "1234567";
  struct Case {
    const char* kind;
    std::vector<const char*> present, absent;
  };
  const Case cases[] = {
      {"UPDATE_USER", {"uName", "pPurch", "gold", "cap2_UNIT3"}, {"numTiles", "numUnits", "fbID", "nAc"}},
      {"UPDATE_EMPIRE", {"uName", "gold", "numTiles", "t0tT", "numUnits", "b0ID"}, {"fbID"}},
      {"UPDATE_CARDS", {"uName", "gold", "numUnits"}, {"numTiles"}},
      {"PRIVACY", {"uName", "pSoc", "pRes", "pPro", "time", "tuts"}, {"gold", "numUnits"}},
      {"FB_STATUS", {"uName", "fbID", "fbName"}, {"gold"}},
      {"RAID_START", {"uName"}, {"gold", "fbID"}},
      {"GET_SOCIAL", {}, {"uName", "gold"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const RequestVars v = request::build(c.kind, source);
    for (const char* name : c.present) EXPECT_TRUE(v.has(name)) << name;
    for (const char* name : c.absent) EXPECT_FALSE(v.has(name)) << name;
  }
  // Each group's names are its own: built together they add up.
  RequestVars user, values, tiles, cards, album;
  request::userFields(user, source);
  request::variablesFields(values, player);
  request::tileFields(tiles, source.tiles);
  // The true must match source.fullBackup. With false only the deck's card and booster would be
  // written, and the sizes below would not add up.
  request::cardFields(cards, player, true);
  request::achievementFields(album, player);
  EXPECT_EQ(request::build("UPDATE_EMPIRE", source).size(),
            user.size() + values.size() + tiles.size() + cards.size() + album.size());
}

TEST_F(FieldsFixture, ValuesAndUserFieldsAsTheyTravel) {
  source.purchased = true;
  const RequestVars v = request::build("UPDATE_USER", source);
  // "<absent>" is what get returns for a name that was never set. Whole numbers travel without a
  // decimal point, so 86400.0 becomes 86400, while 1250.5 keeps its fraction.
  const std::pair<const char*, const char*> expected[] = {
      {"uName", "Sigrid"}, {"uAvatar", player.playerAvatar.c_str()}, {"pSoc", "true"}, {"pRes", "false"},
      {"pPro", "false"}, {"time", "86400"}, {"tuts", "5"}, {"pPurch", "true"}, {"gold", "1250.5"},
      {"bU", "1"}, {"cap2_UNIT3", "4"}, {"cap1_UNIT1", "<absent>"}, {"mUNIT3_PROFESSION", "0"}, {"nA", "0"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(v.get(name), value) << name;
}

TEST_F(FieldsFixture, CardsAreTheDeckUnlessFullyBackedUp) {
  RequestVars deckOnly;
  request::cardFields(deckOnly, player, false);
  EXPECT_EQ(deckOnly.get("numUnits"), "1");
  EXPECT_EQ(deckOnly.get("u0ID"), inDeck->GUID);
  EXPECT_EQ(deckOnly.get("u0c"), "B-ATTACHED");
  EXPECT_EQ(deckOnly.get("u0e"), "1");
  // Links that are not there are written as -1 and not left out; the same goes for u0c and b0c of
  // unattached items below.
  EXPECT_EQ(deckOnly.get("u0d"), "-1");
  EXPECT_EQ(deckOnly.get("u0dC"), "0");
  // The loose booster is not sent, since only boosters attached to a deck card go with the deck.
  EXPECT_EQ(deckOnly.get("numBoosters"), "1");
  EXPECT_EQ(deckOnly.get("b0ID"), "B-ATTACHED");
  EXPECT_EQ(deckOnly.get("b0c"), inDeck->GUID);

  RequestVars all;
  request::cardFields(all, player, true);
  EXPECT_EQ(all.get("numUnits"), "2");
  EXPECT_EQ(all.get("u0ID"), spare->GUID);  // the collection's order
  EXPECT_EQ(all.get("u0e"), "0");
  EXPECT_EQ(all.get("u0c"), "-1");
  EXPECT_EQ(all.get("numBoosters"), "2");
  EXPECT_EQ(all.get("b0c"), "-1");
}

TEST_F(FieldsFixture, AlbumCountersOnlyAboveZeroAndOnlyUnderFullBackup) {
  EXPECT_FALSE(request::build("UPDATE_EMPIRE", source).has("nAc"));
  source.fullBackup = true;
  EXPECT_FALSE(request::build("UPDATE_EMPIRE", source).has("a0"));
  // With every counter at zero the count field itself is missing; it is not sent as 0.
  EXPECT_FALSE(request::build("UPDATE_EMPIRE", source).has("nAc"));
  player.albumAchievements->set("TIER2_UNIT3_ROGUE", 3);
  player.albumAchievements->set("TIER1_UNIT1_ALL", 1);
  const RequestVars v = request::build("UPDATE_EMPIRE", source);
  EXPECT_EQ(v.get("nAc"), "2");
  // The counters were set with TIER2 first, yet TIER1 comes out first, so the rows do not follow
  // the order of setting.
  EXPECT_EQ(v.get("a0"), "TIER1_UNIT1_ALL");
  EXPECT_EQ(v.get("a1"), "TIER2_UNIT3_ROGUE");
  EXPECT_EQ(v.get("a1l"), "3");
}

TEST_F(FieldsFixture, TileRowsOfABoard) {
  EXPECT_TRUE(request::tileRows(Value{ValueMap{}}).empty());
  EXPECT_EQ(request::tileRows(board(2, false)).size(), 1u);
  const auto rows = request::tileRows(board(1, true));
  // From 93 tiles three rows remain. Twelve scouting points earn tile 7 a row although it is not
  // owned, while eleven earn none.
  ASSERT_EQ(rows.size(), 3u);  // the base, the scouted 7 and the owned 40, in id order
  EXPECT_EQ(rows[1]->ID, 7);
  EXPECT_EQ(rows[2]->ID, 40);

  auto ally = std::make_shared<FriendObject>();
  ally->playerGUID = "ALLY-GUID";
  rows[2]->friendObject = ally;
  // The list holds the numbers of the objectives reached, and each travels as its own flag: {1, 3}
  // becomes o1=1, o2=0, o3=1.
  rows[2]->objectives = {1, 3};
  rows[2]->lost = true;
  RequestVars v;
  request::tileFields(v, rows);
  const std::pair<const char*, const char*> expected[] = {
      {"numTiles", "3"}, {"t2bID", "1"}, {"t2tID", "40"}, {"t2tT", "FARM"}, {"t2t", "2"}, {"t2d", "4"},
      {"t2o", "1"},      {"t2l", "1"},   {"t2fID", "ALLY-GUID"}, {"t2o1", "1"}, {"t2o2", "0"}, {"t2o3", "1"},
      {"t1fID", "-1"},   {"t1o", "0"},   {"t1s", "12"}};
  for (const auto& [name, value] : expected) EXPECT_EQ(v.get(name), value) << name;
}

TEST_F(FieldsFixture, AccountFields) {
  // Without a facebookID the account fields are left out, even for the kind that exists to carry
  // them.
  EXPECT_FALSE(request::build("FB_STATUS", source).has("fbID"));
  source.facebookID = "9876";
  source.facebookName = "";
  // An empty name is replaced, so the field is never sent blank next to an id.
  EXPECT_EQ(request::build("FB_STATUS", source).get("fbName"), "Anonymous");
  source.facebookName = "Ragnhild";
  EXPECT_EQ(request::build("FB_RESTORE", source).get("fbName"), "Ragnhild");
  EXPECT_EQ(request::build("FB_RESTORE", source).get("fbID"), "9876");
}

TEST(RaidEndFieldsTest, StatusLootAndAvengedRaid) {
  struct Case {
    request::RaidEnd end;
    const char* gold;
    const char* id;
  };
  // A raid ID of 55 is sent for REVENGE but not for VICTORY. Loot of zero is still sent as "0"
  // when hasLoot is set; only without it are r_gold and r_xp absent.
  const Case cases[] = {
      {{"DEF", "VICTORY", true, 120, 30, 55.0}, "120", "<absent>"},
      {{"DEF", "REVENGE", true, 0, 0, 55.0}, "0", "55"},
      {{"DEF", "DEFEAT", false, 0, 0, {}}, "<absent>", "<absent>"},
  };
  for (const Case& c : cases) {
    const RequestVars v = request::raidEndFields(c.end);
    EXPECT_EQ(v.get("defenderID"), "DEF");
    EXPECT_EQ(v.get("r_status"), c.end.status);
    EXPECT_EQ(v.get("r_gold"), c.gold);
    EXPECT_EQ(v.get("r_xp"), c.end.hasLoot ? RequestVars::numberText(c.end.xp) : "<absent>");
    EXPECT_EQ(v.get("r_ID"), c.id);
    EXPECT_EQ(v.get("r_boardID"), "1");
    // The player's own fields are not part of this group.
    EXPECT_FALSE(v.has("uName"));
  }
}

}  // namespace
}  // namespace rf
