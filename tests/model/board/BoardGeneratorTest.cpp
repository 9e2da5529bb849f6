// Generating a board from its layout's markers: what every board starts with, the first board's
// tutorial corner, how markers apply in order, and what random markers draw.
#include <gtest/gtest.h>

#include <set>

#include "core/Clock.h"
#include "core/Random.h"
#include "model/ModelServices.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardGenerator.h"

namespace rf {
namespace {

// Hands out the given draws first, then seeded ones: the defenders' draws need variety.
class FirstThenSeeded final : public RandomSource {
 public:
  // Replaces the list and rewinds it, so one test can script a second board. The seeded source
  // isn't reset: once the list runs out, draws go on from wherever it stood.
  void script(std::vector<double> first) {
    first_ = std::move(first);
    at_ = 0;
  }
  double next() override { return at_ < first_.size() ? first_[at_++] : seeded_.next(); }

 private:
  std::vector<double> first_;
  std::size_t at_ = 0;
  SeededRandom seeded_{7};
};

// scope is built from the addresses of the three members above it, so it has to stay declared
// after them: it is then created last and destroyed first. ids is a source of its own, so draws
// made through it use up nothing of a script.
struct GenerateBoard : ::testing::Test {
  FirstThenSeeded random;
  SeededRandom ids{42};
  SimulatedClock clock;
  ModelServices::Scope scope{&random, &clock, &ids};
  void script(std::vector<double> values) { random.script(std::move(values)); }
};

std::vector<int> allViews() {
  std::vector<int> ids;
  for (int id = 0; id < 93; ++id) ids.push_back(id);
  return ids;
}

std::shared_ptr<Tile> tileOf(const ValueMap& map, int id) {
  return Value(map).get(BoardGenerator::keyOf(id)).as<Tile>();
}

TEST_F(GenerateBoard, FirstBoardOpensWithItsBaseAndFirstRingKnown) {
  // Only tiles 0 and 2 carry a marker, yet all 93 must get a record: the list of views decides
  // which tiles exist, not the markers.
  const ValueMap map = BoardGenerator::generate(1, allViews(), {{0, "TYPE", "BASE"}, {2, "TYPE", "UNIT1"}});
  ASSERT_EQ(map.size(), 93u);
  for (int id = 0; id < 93; ++id) {
    SCOPED_TRACE(id);
    EXPECT_EQ(map[static_cast<std::size_t>(id)].first, "tile" + std::to_string(id)) << "keys in id order";
    const auto tile = tileOf(map, id);
    // Stops the test at a tile without a record, as the lines below dereference it.
    ASSERT_TRUE(tile);
    EXPECT_EQ(tile->BOARD_ID, 1);
    EXPECT_EQ(tile->ID, id);
    EXPECT_EQ(tile->scoutingPoints, id <= 6 ? 12 : 0);
    EXPECT_EQ(tile->isOwned, id == 0);
    EXPECT_EQ(tile->units.empty(), id == 0) << "the base has no defenders";
  }
  const auto base = tileOf(map, 0);
  EXPECT_EQ(base->objectives, (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(tileOf(map, 2)->unitSetup, 0u) << "the tutorial battle meets one viking of each tribe";
  EXPECT_TRUE(tileOf(map, 7)->objectives.empty());
}

TEST_F(GenerateBoard, LaterBoardsKnowOnlyTheirBase) {
  for (double board : {2.0, 3.0}) {
    // With no markers at all, the base has to be owned and scouted by its id, not by a BASE
    // marker.
    const ValueMap map = BoardGenerator::generate(board, allViews(), {});
    EXPECT_EQ(tileOf(map, 0)->scoutingPoints, 12) << "a new board's base is not under fog";
    EXPECT_TRUE(tileOf(map, 0)->isOwned);
    for (int id = 1; id <= 6; ++id) EXPECT_EQ(tileOf(map, id)->scoutingPoints, 0) << board << "/" << id;
  }
}

TEST_F(GenerateBoard, MarkersApplyInLayoutOrder) {
  // A hazard type also sets difficulty 1, and a later marker overrides an earlier one. Tile 2 goes
  // to 5, then HAZARD1 makes it 1; tile 3 gets 1 from HAZARD3, then 6; tile 4 ends as MASTERY, not
  // FARM. Tile 5 has no marker and keeps an empty type and -1.
  const ValueMap map = BoardGenerator::generate(2, {0, 1, 2, 3, 4, 5},
                                                {{1, "TYPE", "HAZARD2"},
                                                 {2, "DIFFICULTY", "5"},
                                                 {2, "TYPE", "HAZARD1"},
                                                 {3, "TYPE", "HAZARD3"},
                                                 {3, "DIFFICULTY", "6"},
                                                 {4, "TYPE", "FARM"},
                                                 {4, "TYPE", "MASTERY"},
                                                 {4, "DIFFICULTY", "10"},
                                                 {77, "TYPE", "FARM"}});
  ASSERT_EQ(map.size(), 6u) << "only tiles with a view get a record";
  struct Case {
    int id;
    std::string type;
    double difficulty;
  };
  for (const Case& c : {Case{1, "HAZARD2", 1}, Case{2, "HAZARD1", 1}, Case{3, "HAZARD3", 6},
                        Case{4, "MASTERY", 10}, Case{5, "", -1}}) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(tileOf(map, c.id)->TYPE, c.type);
    EXPECT_EQ(tileOf(map, c.id)->DIFFICULTY, c.difficulty);
  }
}

TEST_F(GenerateBoard, RandomMarkersDrawFromTheRuleBook) {
  const std::vector<PlacedMarker> markers = {{1, "TYPE", "BUILDING_RANDOM"}, {2, "TYPE", "BOOSTER_RANDOM"}};
  // The lowest draws must give the lowest entries, UNIT1 and BOOSTER1.
  script({0.0, 0.0});
  ValueMap low = BoardGenerator::generate(1, {0, 1, 2}, markers);
  EXPECT_EQ(tileOf(low, 1)->TYPE, "UNIT1");
  EXPECT_EQ(tileOf(low, 2)->TYPE, "BOOSTER1");
  // Scripting again drops whatever the first board left over, so its draws can't shift these.
  script({0.995, 0.9999, 0.9999});  // 9951 of 10000 falls on BLANK
  ValueMap high = BoardGenerator::generate(1, {0, 1, 2}, markers);
  EXPECT_EQ(tileOf(high, 1)->TYPE, "BLANK3");
  EXPECT_EQ(tileOf(high, 2)->TYPE, "BOOSTER5");
}

TEST(BoardMaps, CompleteOnlyWithTileOne) {
  Value tiles{ValueMap{}};
  EXPECT_FALSE(BoardGenerator::isComplete(tiles));
  // Tile 0 alone isn't enough; adding tile 1 is what turns the answer.
  tiles.set("tile0", Value(std::make_shared<Tile>(0)));
  EXPECT_FALSE(BoardGenerator::isComplete(tiles)) << "a placeholder base";
  tiles.set("tile1", Value(std::make_shared<Tile>(1)));
  EXPECT_TRUE(BoardGenerator::isComplete(tiles));
}

}  // namespace
}  // namespace rf
