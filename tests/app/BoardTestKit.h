#pragma once
// What the board's tests share: the game started and playing, the shown board's views and
// records, taps through the real hit testing and the text of the open dialog or help box.
#include "GameFixture.h"
#include "engine/text/TextField.h"
#include "model/Tiles/Tile.h"
#include "screens/Tiles/Collection.h"
#include "screens/Tiles/TileGraphics.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/Dialog.h"
#include "ui/popups/GameInfo.h"

namespace rf {

struct BoardTestKit : GameFixture {
  Collection& board() { return *main().boardView.currentBoard; }
  TileGraphics& view(int id) { return *board().tileView(id); }
  Tile& tile(int id) { return *view(id).tile; }
  Point centreOf(int id) { return view(id).localToGlobal({200, 173}); }
  void tap(Point at) {
    engine->input().press(at.x, at.y);
    engine->input().release(at.x, at.y);
    run(0.1);
  }
  // A press as the buttons hear it (the test's pictures are blank, so hit testing cannot
  // find drawn buttons).
  void press(DisplayObject& target) {
    MouseEvent e(events::MouseDown, target.localToGlobal({0, 0}));
    e.bubbles = false;
    target.dispatch(e);
    run(0.05);
  }
  // Taps the tile and waits for the zoom, so that its panel is open.
  void openTile(int id) {
    tap(centreOf(id));
    run(0.6);
  }
  // A tile of the shown board that is reachable and unknown, for the panel to show.
  void makeReachable(int id, double points) {
    tile(id).scoutingPoints = points;
    view(id).updateGraphics();
  }
  std::string dialogText() {
    auto* d = dynamic_cast<Dialog*>(main().getChildByName("dialog"));
    return d ? d->feedbackText().text() : std::string();
  }
  std::string q(std::string_view key) { return LangTool::translateQuick(key); }
  int indexOf(std::string_view name) { return main().getChildIndex(main().getChildByName(name)); }
};

}  // namespace rf
