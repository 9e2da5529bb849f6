/*
 * Feeds hand-written form replies about raids, allies and other players through formDecode into
 * the social readers and checks what survives. The list readers are tested in the pairs they work
 * in: raidRows or allyRows turns a reply into rows, then compareRaids or compareFriends merges
 * those rows with the objects already held. otherPlayer builds a whole Player, with cards and
 * tiles, from one reply. Broken rows are expected to vanish while the good rows beside them stay.
 */
#include <gtest/gtest.h>

#include "app/online/OtherPlayers.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "model/ModelServices.h"
#include "model/Player.h"
#include "model/Social/FriendObject.h"
#include "model/Social/RaidObject.h"

namespace rf {
namespace {

// The two ids differ in letter case on purpose of coverage: raidRows takes the upper-case one and
// allyRows takes both.
constexpr const char* kA = "AAAAAAAA-0000-1111-2222-333344445555";
constexpr const char* kB = "bbbbbbbb-0000-1111-2222-333344445555";

struct OtherPlayersFixture : ::testing::Test {
  ScriptedRandom random{{0.5}};
  SeededRandom ids{3};
  SimulatedClock clock;
  // Declared last, so it is built after the generators and the clock it points to and destroyed
  // before them.
  ModelServices::Scope scope{&random, &clock, &ids};
};

TEST(PlainNameTest, ControlCharactersGoAndCutsKeepWholeCharacters) {
  EXPECT_EQ(social::plainName("Ragna\n<b>\x01"), "Ragna<b>");
  const std::string runes(40, 'x');
  const std::string cut = social::plainName(runes + "ᚠᚢᚦᚨᚱᚲᚷᚹ");  // 3 bytes each
  // After 40 one-byte characters 24 bytes of the 64 remain, and 24 % 3 = 0, so the expected size
  // is 64.
  EXPECT_EQ(cut.size(), 64u - (64u - 40u) % 3u);
  EXPECT_EQ(social::plainName(cut), cut);  // still valid UTF-8
  // C3 opens a two-byte UTF-8 character whose second byte is missing here.
  EXPECT_EQ(social::plainName("a\xC3"), "a");  // a broken character is dropped
}

TEST_F(OtherPlayersFixture, RaidRowsKeepKnownRaidsAndRefuseBrokenRows) {
  auto kept = std::make_shared<RaidObject>();
  kept->raidID = 5;
  kept->attackerName = "Old";
  kept->tile = std::make_shared<Tile>();
  const FormFields reply = formDecode(
      "nRaids=4&raID0=5&raA0=" + std::string(kA) + "&raAN0=New&raID1=6&raA1=" + kA +
      "&raAN1=Eirik%0A&raAA1=../../etc&raD1=3&raID2=x&raA2=" + kA + "&raID3=7&raA3=not-an-id");
  const auto rows = social::raidRows(reply, {kept});
  // Four rows are announced. raID2=x and raA3=not-an-id cost their rows, while the bad avatar of
  // row 1 costs only the avatar, which becomes Avatar_1.
  ASSERT_EQ(rows.size(), 2u);
  // Pointer equality: a known raid ID gives back the object already held, so the reply's name
  // "New" is not taken over.
  EXPECT_EQ(rows[0], kept);
  EXPECT_EQ(rows[0]->attackerName, "Old");
  EXPECT_EQ(rows[1]->attackerName, "Eirik");
  EXPECT_EQ(rows[1]->attackerAvatar, "Avatar_1");
  EXPECT_EQ(rows[1]->day, 3u);

  auto gone = std::make_shared<RaidObject>();
  gone->raidID = 9;
  // The fresh rows decide who stays: raid 9 is not among them and goes, and an empty list of rows
  // clears everything.
  const auto merged = social::compareRaids({gone, kept}, rows);
  ASSERT_EQ(merged.size(), 2u);
  EXPECT_EQ(merged[0]->raidID, 5u);
  EXPECT_EQ(merged[1]->raidID, 6u);
  EXPECT_TRUE(social::compareRaids({kept}, {}).empty());
}

TEST_F(OtherPlayersFixture, AlliesKeepTheirPostsAndTakeNewNames) {
  auto kept = std::make_shared<FriendObject>();
  kept->playerGUID = kA;
  kept->playerName = "Old";
  kept->tileID = 12;
  kept->boardID = 2;
  auto dropped = std::make_shared<FriendObject>();
  dropped->playerGUID = "CCCCCCCC-0000-1111-2222-333344445555";
  const FormFields reply = formDecode("nRF=3&uIDF0=" + std::string(kA) + "&uNF0=Renamed&IDF0=11&uIDF1=" + kB +
                                      "&uNF1=Newcomer&aF1=Avatar_3&xF1=-5&IDF1=12&uIDF2=");
  const auto rows = social::allyRows(reply);
  // The third row has an empty uIDF2 and is dropped, and its absence shows in ids as well.
  ASSERT_EQ(rows.allies.size(), 2u);
  EXPECT_EQ(rows.ids, (std::vector<std::string>{"11", "12"}));
  EXPECT_EQ(rows.allies[1]->xp, 0);  // a negative XP is no count
  const auto merged = social::compareFriends({dropped, kept}, rows.allies);
  ASSERT_EQ(merged.size(), 2u);
  // The held ally stays the same object. Its name is refreshed but its post on tile 12 is kept,
  // whereas the newcomer starts at -1, without a tile.
  EXPECT_EQ(merged[0], kept);
  EXPECT_EQ(kept->playerName, "Renamed");
  EXPECT_EQ(kept->tileID, 12);
  EXPECT_EQ(merged[1]->playerGUID, kB);
  EXPECT_EQ(merged[1]->tileID, -1);
}

TEST(RaidCountsTest, LostNeverAboveWonAndOnlyFromCounts) {
  struct Case {
    const char* body;
    std::optional<std::pair<double, double>> counts;
  };
  // Five losses against two wins are cut to 2. A missing half, nan, 1e400 (too large for a double)
  // and the fraction 1.5 each void the whole pair.
  const Case cases[] = {{"rWI=10&rLO=9", std::pair{10.0, 9.0}}, {"rWI=2&rLO=5", std::pair{2.0, 2.0}},
                        {"rWI=2", std::nullopt},                {"rWI=nan&rLO=1", std::nullopt},
                        {"rWI=1e400&rLO=1", std::nullopt},      {"rWI=1.5&rLO=1", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(social::raidCounts(formDecode(c.body)), c.counts) << c.body;
}

TEST_F(OtherPlayersFixture, AnotherPlayerFromHisReplyWithinBounds) {
  const FormFields reply = formDecode(
      "isF=1&isP=0&isH=1&nF=3&nRa=1&rS=0&rI=1&gold=900&xp=inf&bU=9&cap2_UNIT1=3&tATK=4&m1c=2&m3s=7&uB=5"
      "&nC=3&c0ID=C0&c0uT=UNIT2&c0t=2&c0p=ROGUE&c0n=Hrolf&c0aL=3&c0wL=1000"
      "&c1ID=C1&c1uT=UNIT9&c1t=1&c2ID=C2&c2uT=UNIT1&c2t=2&c2p=WIZARD"
      "&nB=2&b0ID=B0&b0t=1&b0eT=ATK&b1ID=B1&b1t=7&b1eT=HP"
      "&nT=4&t0bI=1&t0tI=0&t0t=BASE&t0o1=1&t0o2=1&t0o3=1&t1bI=1&t1tI=5&t1t=BOOSTER2&t1o1=1&t1o3=1"
      "&t2bI=2&t2tI=9&t2t=..%2F..%2Fsecret&t3bI=1&t3tI=95&t3t=FARM&rWI=4&rLO=2");
  const auto other = social::otherPlayer(reply, kB, "Astrid\x07", "Avatar_4");
  const Player& p = *other.player;
  EXPECT_EQ(p.playerGUID, kB);
  EXPECT_EQ(p.playerName, "Astrid");
  EXPECT_EQ(p.gold, 900);
  EXPECT_EQ(p.xp, 0);  // not a finite number
  // A count out of range falls back to the first board alone and is not cut down to the highest
  // one.
  EXPECT_EQ(p.unlockedBoards, std::vector<double>{1});  // 9 boards do not exist
  EXPECT_EQ(p.captainsDefeated.at("2_UNIT1"), 3);
  EXPECT_EQ(p.trainingATK, 4u);
  EXPECT_EQ(p.masteryUNIT1_CRITICAL, 2u);
  EXPECT_EQ(p.masteryUNIT3_STRATEGY, 7u);
  EXPECT_EQ(p.upgradeBOOSTER, 5u);
  ASSERT_EQ(p.cards->unitCards.size(), 2u);  // the unknown tribe is left out
  EXPECT_EQ(p.cards->unitCards[0]->weaponLvl, 0u);  // beyond any level
  EXPECT_EQ(p.cards->unitCards[0]->armorLvl, 3u);
  EXPECT_EQ(p.cards->unitCards[1]->profession, "Z_DEFAULT");
  // Both cards that were kept are in the deck, in row order; the refused C1 leaves no id behind.
  EXPECT_EQ(p.cardDeck, (std::vector<std::string>{"C0", "C2"}));
  ASSERT_EQ(p.cards->boosterCards.size(), 1u);
  EXPECT_EQ(other.numTiles, 2u);  // the unknown type and the id beyond the board are left out
  EXPECT_EQ(other.tiles.get("allTiles").list().size(), 2u);
  EXPECT_TRUE(other.tiles.get("board1_tiles").get("tile5").as<Tile>());
  // Tile t1 lacks t1o2 but has t1o3, so a missing second objective alone does not make an invasion
  // tile.
  EXPECT_FALSE(other.hasInvasionTile);  // both kept tiles have their third objective
  EXPECT_EQ(p.tileBoosters.size(), 1u);
  EXPECT_EQ(p.raidsWon, 4);
  EXPECT_EQ(p.raidsLost, 2);
  EXPECT_TRUE(other.isFriend);
  EXPECT_FALSE(other.isPublic);
  EXPECT_TRUE(other.requestReceived);
  EXPECT_EQ(other.numFriends, 3u);
  EXPECT_EQ(other.raidsToday, 1u);
}

TEST_F(OtherPlayersFixture, HugeCountsReadNothingBeyondTheBound) {
  // The counts come without any rows. Taken literally, nC would mean 99999999999 passes, so the
  // test also depends on the reader stopping at its own bound.
  const auto other = social::otherPlayer(formDecode("nC=99999999999&nT=-1&nB=abc"), kB, "X", "Avatar_2");
  EXPECT_TRUE(other.player->cards->unitCards.empty());
  EXPECT_EQ(other.numTiles, 0u);
}

}  // namespace
}  // namespace rf
