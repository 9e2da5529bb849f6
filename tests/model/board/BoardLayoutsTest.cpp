// The designed board layouts, read as the game reads them: the board view's tile views must stand
// on the neighbour table's grid and be reachable within the drag bounds, each board's markers must
// give every tile one type and (hazards aside) one difficulty, and the boards must play: harder
// outward, hazards that shape routes without cutting land off, and land enough to unlock the
// later boards.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "model/Tiles/TileConnections.h"
#include "model/board/BoardCamera.h"
#include "model/board/BoardGrid.h"
#include "model/board/BoardMarkers.h"
#include "model/rules/GAMERULES.h"

namespace rf {
namespace {

using nlohmann::json;

constexpr double kStageWidth = 1280;
constexpr double kStageHeight = 720;
constexpr double kTileWidth = 400;
constexpr double kHexHeight = 346;
constexpr double kPitchX = 300;
constexpr double kHalfPitchY = 173;
constexpr double kContentX = -1170;  // where the board view puts a board's marker clip
constexpr double kContentY = -658;

json readClip(const std::string& symbol) {
  std::ifstream in("assets/clips/" + symbol + ".json");
  if (!in) throw std::runtime_error("no clip " + symbol);
  return json::parse(in);
}

const json& childNamed(const json& clip, const std::string& name) {
  for (const auto& c : clip.at("children")) {
    if (c.value("name", "") == name) return c;
  }
  throw std::runtime_error("no child " + name);
}

LayoutBox rectOf(const json& shape, double dx, double dy) {
  const auto& r = shape.at("rect");
  return {dx + r[0].get<double>(), dy + r[1].get<double>(), r[2].get<double>(), r[3].get<double>()};
}

struct TileView {
  double x = 0;
  double y = 0;
  int drawIndex = 0;
};

std::map<int, TileView> tileViews() {
  std::map<int, TileView> views;
  const json board = readClip("Collection");
  int index = 0;
  for (const auto& c : board.at("children")) {
    const std::string name = c.value("name", "");
    if (name.rfind("tile", 0) == 0 && c.value("symbol", "") == "TileGraphics") {
      views[std::stoi(name.substr(4))] = {c.value("x", 0.0), c.value("y", 0.0), index};
    }
    ++index;
  }
  return views;
}

struct Layout {
  std::map<int, std::vector<std::string>> types;
  std::map<int, std::vector<int>> difficulties;
  std::vector<std::string> strays;  // markers over no tile or over two

  std::string type(int id) const { return types.at(id).front(); }
  int difficulty(int id) const { return difficulties.count(id) ? difficulties.at(id).front() : -1; }
  bool hazard(int id) const { return type(id).find("HAZARD") != std::string::npos; }
  int tier(int id) const { return static_cast<int>(std::ceil(difficulty(id) / 3.0)); }
};

Layout readLayout(int board) {
  const auto views = tileViews();
  const LayoutBox small = rectOf(childNamed(readClip("TileGraphics"), "mouseAreaSmall"), 0, 0);
  std::vector<TileArea> areas;
  for (const auto& [id, v] : views) areas.push_back({id, {v.x + small.x, v.y + small.y, small.width, small.height}});

  const std::map<std::string, std::string> kinds = {{"TileType", LayoutMarker::kType},
                                                    {"Difficulty", LayoutMarker::kDifficulty}};
  Layout layout;
  const json content = readClip("Content" + std::to_string(board));
  for (const auto& c : content.at("children")) {
    const std::string symbol = c.value("symbol", "");
    const LayoutBox box = rectOf(childNamed(readClip(symbol), "area"), kContentX + c.value("x", 0.0),
                                 kContentY + c.value("y", 0.0));
    const LayoutMarker marker{kinds.at(symbol), c.at("params").at("NAME").get<std::string>(), box};
    const auto placed = placeMarkers({marker}, areas);
    if (placed.size() != 1) {
      layout.strays.push_back(c.value("name", "?"));
      continue;
    }
    if (marker.TYPE == LayoutMarker::kType) {
      layout.types[placed[0].tileId].push_back(marker.NAME);
    } else {
      layout.difficulties[placed[0].tileId].push_back(std::stoi(marker.NAME));
    }
  }
  return layout;
}

// Land the player can own, walking out from the base around the hazards.
std::set<int> ownableFromBase(const Layout& layout) {
  std::set<int> seen = {0};
  std::vector<int> open = {0};
  while (!open.empty()) {
    const int id = open.back();
    open.pop_back();
    for (double n : TileConnections::connections()[static_cast<std::size_t>(id)].connections) {
      const int next = static_cast<int>(n);
      if (layout.hazard(next) || !seen.insert(next).second) continue;
      open.push_back(next);
    }
  }
  return seen;
}

int landCount(const Layout& layout) {
  int land = 0;
  for (int id = 0; id < BoardGrid::kTiles; ++id) land += layout.hazard(id) ? 0 : 1;
  return land;
}

TEST(BoardLayouts, TileViewsStandOnTheGridAndLowerTilesDrawOverUpperOnes) {
  const auto views = tileViews();
  ASSERT_EQ(views.size(), 93u);
  const TileView base = views.at(0);
  for (const auto& [id, v] : views) {
    SCOPED_TRACE("tile" + std::to_string(id));
    const GridCell cell = BoardGrid::cell(id);
    EXPECT_DOUBLE_EQ(v.x, base.x + cell.column * kPitchX);
    EXPECT_DOUBLE_EQ(v.y, base.y + cell.row * kHalfPitchY);
    for (double n : TileConnections::connections()[static_cast<std::size_t>(id)].connections) {
      const TileView& other = views.at(static_cast<int>(n));
      if (other.y > v.y) {
        EXPECT_GT(other.drawIndex, v.drawIndex) << "neighbour " << n;
      }
    }
  }
  // Tile 0's centre is the board's origin, so a board framing a tile centres it on the stage.
  EXPECT_DOUBLE_EQ(base.x + kTileWidth / 2, 0);
  EXPECT_DOUBLE_EQ(base.y + kHalfPitchY, 0);
}

TEST(BoardLayouts, EveryTileFaceCanBeBroughtWhollyOnStageWithinTheDragBounds) {
  for (double scale : {BoardCamera::minZoomScale, BoardCamera::startScale, 1.0, BoardCamera::maxZoomScale}) {
    const BoardBounds b = BoardCamera::bounds(scale);
    for (const auto& [id, v] : tileViews()) {
      SCOPED_TRACE("tile" + std::to_string(id) + " at scale " + std::to_string(scale));
      // The board positions that keep the tile on stage, against those the bounds allow.
      const double loX = -scale * v.x;
      const double hiX = kStageWidth - scale * (v.x + kTileWidth);
      const double loY = -scale * v.y;
      const double hiY = kStageHeight - scale * (v.y + kHexHeight);
      EXPECT_LE(std::max(loX, b.minX), std::min(hiX, b.maxX));
      EXPECT_LE(std::max(loY, b.minY), std::min(hiY, b.maxY));
    }
  }
}

TEST(BoardLayouts, TheSeaCoversTheStageWhereverTheBoardMayBeDragged) {
  // The board takes presses on its sea as on its tiles; a stage left bare at a bound could never
  // drag the board back. A drag step may overshoot a bound before the board glides back.
  constexpr double kOvershoot = 200;
  const json board = readClip("Collection");
  const json& sea = childNamed(board, "sea").at("params");
  const double left = std::stod(sea.at("left").get<std::string>());
  const double top = std::stod(sea.at("top").get<std::string>());
  const double right = left + std::stod(sea.at("width").get<std::string>());
  const double bottom = top + std::stod(sea.at("height").get<std::string>());
  for (double scale = BoardCamera::minZoomScale; scale <= BoardCamera::maxZoomScale + 1e-9; scale += 0.01) {
    SCOPED_TRACE(scale);
    const BoardBounds b = BoardCamera::bounds(scale);
    EXPECT_LE(left, (0 - b.maxX - kOvershoot) / scale);
    EXPECT_GE(right, (kStageWidth - b.minX + kOvershoot) / scale);
    EXPECT_LE(top, (0 - b.maxY - kOvershoot) / scale);
    EXPECT_GE(bottom, (kStageHeight - b.minY + kOvershoot) / scale);
  }
}

class EachBoard : public ::testing::TestWithParam<int> {};

TEST_P(EachBoard, GivesEveryTileOneTypeAndHazardsAsideOneDifficulty) {
  const std::set<std::string> types = {"BASE",     "UNIT1",    "UNIT2",    "UNIT3",    "RESOURCE", "FARM",
                                       "MASTERY",  "BLANK1",   "BLANK2",   "BLANK3",   "BOOSTER1", "BOOSTER2",
                                       "BOOSTER3", "BOOSTER4", "BOOSTER5", "HAZARD1",  "HAZARD2",  "HAZARD3",
                                       "BOOSTER_RANDOM", "BUILDING_RANDOM"};
  const Layout layout = readLayout(GetParam());
  EXPECT_TRUE(layout.strays.empty()) << "marker over no tile or two: " << layout.strays.front();
  for (int id = 0; id < BoardGrid::kTiles; ++id) {
    SCOPED_TRACE("tile" + std::to_string(id));
    ASSERT_EQ(layout.types.count(id) ? layout.types.at(id).size() : 0u, 1u);
    EXPECT_TRUE(types.count(layout.type(id))) << layout.type(id);
    const std::size_t marks = layout.difficulties.count(id) ? layout.difficulties.at(id).size() : 0u;
    EXPECT_EQ(marks, layout.hazard(id) ? 0u : 1u);
    if (!layout.hazard(id)) {
      EXPECT_GE(layout.difficulty(id), 1);
      EXPECT_LE(layout.difficulty(id), 9);
    }
    EXPECT_EQ(layout.type(id) == "BASE", id == 0);
  }
}

TEST_P(EachBoard, PlaysAsABoardOfItsTier) {
  const int board = GetParam();
  const Layout layout = readLayout(board);
  EXPECT_EQ(layout.tier(0), board) << "the base's tier";

  // Harder outward: each ring is on average no easier than the one inside it.
  std::map<int, std::pair<double, int>> rings;
  int ofBoardTier = 0;
  for (int id = 0; id < BoardGrid::kTiles; ++id) {
    if (layout.hazard(id)) continue;
    auto& [sum, n] = rings[BoardGrid::ring(id)];
    sum += layout.difficulty(id);
    ++n;
    EXPECT_GE(layout.tier(id), board) << "tile" << id << " is easier than its board";
    ofBoardTier += layout.tier(id) == board ? 1 : 0;
  }
  double inner = 0;
  for (const auto& [ring, acc] : rings) {
    const double mean = acc.first / acc.second;
    EXPECT_GE(mean, inner) << "ring " << ring;
    inner = mean;
  }
  EXPECT_GT(ofBoardTier * 2, landCount(layout)) << "most of the land has the board's tier";

  // Runestones are prizes out in the wild, and hazards shape the routes without cutting land off.
  int runestones = 0;
  for (int id = 0; id < BoardGrid::kTiles; ++id) {
    if (layout.type(id).find("BOOSTER") == std::string::npos) continue;
    ++runestones;
    EXPECT_GE(BoardGrid::ring(id), 3) << "tile" << id;
  }
  EXPECT_GE(runestones, 3);
  EXPECT_EQ(static_cast<int>(ownableFromBase(layout).size()), landCount(layout));
}

INSTANTIATE_TEST_SUITE_P(Boards, EachBoard, ::testing::Values(1, 2, 3));

TEST(BoardLayouts, OwnableLandReachesBothUnlockTargets) {
  // Every board's base counts toward a target, and only the boards already open can be played.
  const int first = static_cast<int>(ownableFromBase(readLayout(1)).size());
  const int second = static_cast<int>(ownableFromBase(readLayout(2)).size());
  EXPECT_GE(first, GAMERULES::BOARD_UNLOCK_TARGETS[0]);
  EXPECT_GE(first + second, GAMERULES::BOARD_UNLOCK_TARGETS[1]);
}

TEST(BoardLayouts, TheNextBoardOpensBeforeTheHardestLandOfATier) {
  // Each tier's hardest defenders come once the player has grown on the gentler land: the tiles
  // of the open boards below their tier's top difficulty, and every board's base, reach the
  // target that opens the next board.
  int gentle = 0;
  for (int board : {1, 2}) {
    SCOPED_TRACE("board " + std::to_string(board));
    const Layout layout = readLayout(board);
    for (int id : ownableFromBase(layout)) {
      const bool hardest = layout.difficulty(id) == 3 * layout.tier(id);
      gentle += id == 0 || (layout.tier(id) == board && !hardest) ? 1 : 0;
    }
    EXPECT_GE(gentle, GAMERULES::BOARD_UNLOCK_TARGETS[static_cast<std::size_t>(board - 1)]);
    // Board 1 counts fully toward the second target, as its harder land is won by then.
    if (board == 1) gentle = static_cast<int>(ownableFromBase(layout).size());
  }
}

TEST(BoardLayouts, FirstBoardHasItsFixedTutorialTiles) {
  const Layout layout = readLayout(1);
  for (int id = 1; id <= 6; ++id) {
    SCOPED_TRACE("tile" + std::to_string(id));
    EXPECT_EQ(layout.type(id).find("RANDOM"), std::string::npos);
    EXPECT_FALSE(layout.hazard(id));
    EXPECT_EQ(layout.tier(id), 1);
  }
  EXPECT_EQ(layout.type(2).rfind("UNIT", 0), 0u) << "tile 2 is a barracks";
  EXPECT_EQ(layout.type(5).rfind("BLANK", 0), 0u);
}

}  // namespace
}  // namespace rf
