/*
 * Opens the retake panel for a lost tile, passes its cost to the shared buy confirmation and
 * clears the tile's lost flag once it is won back. The panel pointer is kept on the document
 * object, so the later steps test it before they touch the panel. The confirmation only hides the
 * panel, so that showRetakeAgain can bring it back and retakeTile can still read the tile from it.
 */
#include "app/MainRetake.h"

#include "app/Main.h"
#include "core/Log.h"
#include "core/Numbers.h"
#include "engine/clips/ClipLibrary.h"
#include "model/Social/RaidObject.h"
#include "model/Tiles/Tile.h"
#include "screens/Tiles/RetakeScreen.h"
#include "ui/popups/PopupKit.h"

namespace rf {

namespace {

constexpr std::string_view kPanel = "retakeScreen";

}  // namespace

void MainRetake::showRetakeScreen(const std::shared_ptr<Tile>& tile) {
  if (!tile) return;
  auto panel = ClipLibrary::current()->makeAs<RetakeScreen>("RetakeScreen");
  m_.retakeScreen = panel;
  panel->on(RetakeScreen::kPayGold, this, "pay", [this](Event& e) { showRetakeConfirm(&e); });
  panel->on(RetakeScreen::kInvade, this, "invade", [this](Event& e) { m_.invasion.invadeTile(&e); });
  panel->on(RetakeScreen::kMoreAp, this, "moreAp", [this](Event& e) { m_.popups.showRefillScreenAp(&e); });
  panel->on(popup::kCloseWindow, this, "close", [this](Event& e) { hideRetakeScreen(&e); });
  panel->init(tile, m_.player);
  m_.stack.open(panel, kPanel);
}

void MainRetake::hideRetakeScreen(Event*) {
  if (!m_.isShown(kPanel) || !m_.retakeScreen) return;
  if (m_.retakeScreen->tile) m_.boardView.resetBoardZoom(false, m_.retakeScreen->tile);
  m_.stack.close(kPanel);
  m_.retakeScreen = nullptr;
}

void MainRetake::showRetakeConfirm(Event*) {
  if (!m_.retakeScreen) return;
  m_.currentPrice = toU32(m_.retakeScreen->cost);
  m_.currentItem = kItem;
  m_.retakeScreen->setVisible(false);
  m_.popups.showBuyConfirm();
}

void MainRetake::showRetakeAgain() {
  if (m_.retakeScreen && m_.isShown(kPanel)) m_.retakeScreen->setVisible(true);
}

void MainRetake::retakeTile() {
  const bool panelOpen = m_.retakeScreen && m_.isShown(kPanel);
  // The pointer is copied because hideRetakeScreen lets go of the panel before the raid loop reads
  // the tile's ids.
  const std::shared_ptr<Tile> tile = panelOpen ? m_.retakeScreen->tile : m_.battle.battleTile;
  if (!tile) return;
  tile->lost = false;
  m_.boardView.redrawTile(*tile);
  hideRetakeScreen();
  m_.online.sendEmpireSQL();
  for (const auto& raid : m_.raidObjects) {
    // A raid matches by tile ID and board together; the first match loses its tile but stays in
    // the list.
    if (!raid || !raid->tile || raid->tile->ID != tile->ID || raid->tile->BOARD_ID != tile->BOARD_ID) continue;
    raid->tile = nullptr;
    log::debug("RAID TILE CLEARED");
    break;
  }
}

bool MainRetake::retakeSpinning() const { return m_.retakeScreen && m_.retakeScreen->spinning; }

}  // namespace rf
