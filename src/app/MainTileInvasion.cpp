/*
 * Carries an invasion from the open panel to the battle, and a won battle back to the board.
 * invadeTile stores the tile and the chosen objective in m_.battle, closes the panel it came from,
 * and then either reveals a hazard or opens the preparation. takeTile later reads the same two
 * values, with kRetakeObjective telling a retake from a first conquest, so they must stay
 * unchanged in between. Points are charged at the end of invadeTile, after the branch that settles
 * the cost.
 */
#include "app/MainTileInvasion.h"

#include "app/Main.h"
#include "model/Cards/ChestCard.h"
#include "model/Player.h"
#include "model/Reward.h"
#include "model/Tiles/Tile.h"
#include "model/board/BoardReach.h"
#include "model/rules/GAMERULES.h"
#include "screens/Prepare/PrepareScreen.h"
#include "screens/Tiles/MobSetup.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/InvadeScreen.h"
#include "screens/Tiles/Objectives.h"
#include "screens/Tiles/RetakeScreen.h"
#include "screens/Tiles/TileGraphics.h"

namespace rf {

namespace {

constexpr std::string_view kHelpHazard = "help_HAZARD";
constexpr double kHalfScouted = GAMERULES::SCOUTING_DURATION / 2;
// Numbers of objectives held on a tile, counting the one just won, at which the tile pays its own
// reward.
constexpr double kFirstObjectives = 1;
constexpr double kAllObjectives = 3;
// The tutorial's dungeon, whose chests are fixed: the lowest tier first, one better at the end.
constexpr double kTutorialDungeon = 5;
constexpr double kTutorialChestTier = 0;
constexpr double kTutorialLastChestTier = 1;

// Matches part of the type name, so types that merely contain BLANK or BOOSTER are included.
bool typeHas(const Tile& tile, std::string_view part) { return tile.TYPE.find(part) != std::string::npos; }

}  // namespace

void MainTileInvasion::invadeTile(Event*, bool tutorial) {
  double cost = tutorial ? 0 : GAMERULES::AP_INVADE_COST;
  bool covered = false;
  bool recommended = false;
  if (m_.isShown("invadeScreen") && m_.invadeScreen) {
    InvadeScreen& panel = *m_.invadeScreen;
    // A completed tile ends here, before any state is changed or any points are charged.
    if (panel.checkmarkInvade.visible()) {
      m_.popups.showFeedbackDialog("#objectives", "#objectives_completed");
      return;
    }
    m_.battle.battleTile = panel.tile;
    // Has to be read before the next line fills up the scouting. If the full duration were 100, a
    // tile with 49 points would count as covered and one with 50 would not.
    covered = m_.battle.battleTile->scoutingPoints < kHalfScouted;
    m_.battle.battleTile->scoutingPoints = GAMERULES::SCOUTING_DURATION;
    m_.boardView.redrawTile(*m_.battle.battleTile);
    // The objective and the recommended choice are taken while the panel is open, because
    // hideInvadeScreen drops Main's reference to it.
    m_.battle.currentObjective = panel.objectives.selectedObjective;
    recommended = panel.recommendedSelected();
    m_.tiles.hideInvadeScreen(true);
  } else if (m_.isShown("retakeScreen") && m_.retakeScreen) {
    m_.battle.battleTile = m_.retakeScreen->tile;
    // A retake has no objective to choose, and it leaves both covered and recommended false.
    m_.battle.currentObjective = kRetakeObjective;
    m_.retake.hideRetakeScreen();
  } else {
    // Nothing is being invaded: the tile of an earlier invasion is not fought again.
    return;
  }
  if (BoardReach::isHazard(*m_.battle.battleTile)) {
    // Replaces the cost set at the top, the tutorial's zero included: the first hazard is free and
    // later ones cost AP_HAZARD_COST.
    cost = invadeHazard() ? 0 : GAMERULES::AP_HAZARD_COST;
  } else {
    m_.battle.showPrepareScreen(recommended);
    // Defenders of a tile never half scouted stay unknown until the battle shows them.
    if (covered && m_.battle.prepareScreen) m_.battle.prepareScreen->mobSetup.setVisible(false);
  }
  m_.points.decreaseAp(cost);
}

// Reveals the hazard and answers whether this was the first one ever, which costs nothing.
bool MainTileInvasion::invadeHazard() {
  Tile& tile = *m_.battle.battleTile;
  // Only scouting on this very tile is ended; a scout on another tile or board carries on. The
  // points are filled up after that, so the hazard ends fully revealed.
  if (m_.scouting.isScouting() && m_.save.get(keys::ScoutingBoardID).real() == tile.BOARD_ID &&
      m_.save.get(keys::ScoutingID).real() == tile.ID) {
    m_.scouting.deactivateScouting();
    tile.scoutingPoints = GAMERULES::SCOUTING_DURATION;
  }
  m_.boardView.redrawTile(tile);
  m_.audio.playDefeatSound2();
  if (m_.save.has(kHelpHazard)) return false;
  m_.save.set(kHelpHazard, keys::Ok);
  m_.popups.showGameInfo("HAZARD");
  return true;
}

// Accepts a null reward and always returns one. A retake gets no objective and no tile reward
// here, but the connections and the count of owned tiles are refreshed for it as well.
std::shared_ptr<Reward> MainTileInvasion::takeTile(std::shared_ptr<Reward> reward) {
  if (!reward) reward = std::make_shared<Reward>();
  if (m_.battle.currentObjective == kRetakeObjective) {
    m_.retake.retakeTile();
  } else if (m_.battle.battleTile) {
    Tile& tile = *m_.battle.battleTile;
    tile.isOwned = true;
    if (tile.TYPE == "BASE") {
      // A base takes all three objectives with a single victory.
      tile.objectives.insert(tile.objectives.end(), {1, 2, 3});
    } else {
      tile.objectives.push_back(m_.battle.currentObjective);
    }
    const auto won = static_cast<double>(tile.objectives.size());
    // Counted after the new objective is added: the first victory pays, the second brings the
    // count to 2 and pays nothing, and the third pays again.
    if (won == kFirstObjectives || won == kAllObjectives) addTypeReward(*reward);
    m_.boardView.rebindTile(m_.battle.battleTile);
    m_.online.sendEmpireSQL();
  }
  m_.boardView.updateConnectedTiles();
  m_.board.countOwnedTiles();
  return reward;
}

void MainTileInvasion::addTypeReward(Reward& reward) {
  const Tile& tile = *m_.battle.battleTile;
  if (typeHas(tile, "BLANK")) {
    double rewardTier = -1;
    // Outside the tutorial the tier stays at -1. Within it, tile 5 passes 1 once it holds three
    // objectives; its earlier chest and those of other tutorial tiles pass 0.
    if (MainBattle::isTileTutorial(tile)) {
      const bool last = tile.ID == kTutorialDungeon && tile.objectives.size() == kAllObjectives;
      rewardTier = last ? kTutorialLastChestTier : kTutorialChestTier;
    }
    reward.CARDS.push_back(GAMERULES::getChestCard(tile.getTier(), rewardTier));
  } else if (tile.TYPE == "MASTERY") {
    reward.MASTERY_POINTS = GAMERULES::getTileMasteryReward(tile);
  } else if (tile.TYPE == "FARM") {
    reward.FOOD_POINTS = GAMERULES::TILE_FARM_REWARD;
  } else if (typeHas(tile, "BOOSTER")) {
    reward.TILE_BOOSTER = tile.TYPE;
    updateTileBoosters();
  }
}

void MainTileInvasion::updateTileBoosters() {
  if (!m_.player) return;
  // The list is rebuilt from the board instead of extended, so repeated calls leave no duplicates.
  m_.player->tileBoosters.clear();
  for (const auto& tile : m_.boardView.getAllTiles(false)) {
    if (typeHas(*tile, "BOOSTER")) m_.player->tileBoosters.push_back(tile);
  }
}

}  // namespace rf
