// Retaking a lost tile in the running game: a tap on it opens the retake panel with its gold
// price; paying through the purchase confirmation gives it back, declining brings the panel
// back, and a retake clears the tile from the one raid that took it.
#include <gtest/gtest.h>

#include "BoardTestKit.h"
#include "model/Player.h"
#include "model/Social/RaidObject.h"
#include "screens/Tiles/RetakeScreen.h"
#include "ui/popups/ConfirmBuy.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// Turns a shown tile into a lost gold mine with lose(), then follows it through the retake panel
// to a payment in gold or by battle. The cases that open the panel start play first, because
// lose() writes into the running board's record. Gold is taken when the confirmed purchase runs,
// and a battle retake frees the tile in takeTile(), which is called here without a fight.
struct BoardRetakeTest : BoardTestKit {
  RetakeScreen& panel() { return *main().retakeScreen; }
  // Changes the record in place, so the view is initialised again at the end to pick up the new
  // state.
  void lose(int id, double difficulty) {
    tile(id).TYPE = "RESOURCE";
    tile(id).DIFFICULTY = difficulty;
    tile(id).isOwned = true;
    tile(id).lost = true;
    tile(id).scoutingPoints = 12;
    tile(id).objectives = {1, 2};
    view(id).init(view(id).tile, false, main().player);
  }
};

TEST_F(BoardRetakeTest, ThePriceRisesWithTheTier) {
  struct Case {
    double tier;
    double price;
    const char* shown;
  } cases[] = {{1, 200, "200g"}, {2, 675, "675g"}, {3, 2279, "2279g"}, {4, 7688, "7688g"}};
  for (const auto& c : cases) {
    EXPECT_EQ(RetakeScreen::priceOf(c.tier), c.price) << c.tier;
    EXPECT_EQ(RetakeScreen::priceText(c.price), c.shown);
  }
  // Larger sums are rounded to thousands: 12600 reads 13k, while 7688 above is still written out.
  EXPECT_EQ(RetakeScreen::priceText(12600), "13k g");
}

TEST_F(BoardRetakeTest, ATapOnALostTileOpensTheRetakeAndGoldBuysItBack) {
  startAndPlay();
  lose(7, 4);  // tier 2
  // One gold short of the tier 2 price of 675.
  player().gold = 674;
  openTile(7);
  ASSERT_TRUE(shown("retakeScreen"));
  EXPECT_FALSE(shown("invadeScreen"));
  EXPECT_EQ(panel().goldBtn.child<TextField>("textValue").text(), "675g");
  EXPECT_FALSE(panel().goldBtn.mouseEnabled()) << "too little gold";
  EXPECT_TRUE(panel().goldBtn.child("tint").visible());
  EXPECT_FALSE(panel().spinBtn.visible());
  EXPECT_FALSE(panel().spinReel.visible());
  panel().closeBtn.dispatch(popup::kCloseWindow, true);
  run(0.5);
  EXPECT_TRUE(main().boardActive);

  player().gold = 675;
  openTile(7);
  ASSERT_TRUE(panel().goldBtn.mouseEnabled());
  panel().dispatch(RetakeScreen::kPayGold);
  ASSERT_TRUE(shown("confirmBuy"));
  EXPECT_FALSE(panel().visible()) << "hidden under the confirmation, still on the list";
  // shown() asks whether the panel is on the display list, so it holds even while the panel is
  // invisible.
  EXPECT_TRUE(shown("retakeScreen"));
  main().purchases.buyItem();
  main().purchases.hideBuyConfirm();
  run(0.5);
  EXPECT_EQ(player().gold, 0);
  EXPECT_FALSE(tile(7).lost);
  EXPECT_EQ(tile(7).objectives, (std::vector<double>{1, 2}));
  EXPECT_FALSE(shown("retakeScreen"));
  EXPECT_TRUE(main().boardActive);
  EXPECT_FALSE(store().get("board1_tiles").get("tile7").as<Tile>()->lost) << "saved";
}

TEST_F(BoardRetakeTest, DecliningTheConfirmationBringsThePanelBackAndKeepsTheBoardLocked) {
  startAndPlay();
  lose(7, 1);
  // Covers the cheapest price of 200, so the unchanged sum at the end proves that declining took
  // nothing.
  player().gold = 500;
  openTile(7);
  panel().dispatch(RetakeScreen::kPayGold);
  main().confirmBuy->child("bg").dispatch(popup::kCloseWindow);
  run(0.1);
  EXPECT_FALSE(shown("confirmBuy"));
  EXPECT_TRUE(panel().visible());
  EXPECT_FALSE(main().boardActive);
  EXPECT_TRUE(tile(7).lost);
  EXPECT_EQ(player().gold, 500);
}

TEST_F(BoardRetakeTest, ABattleRetakeStartsFromThePanelAndClearsOnlyItsRaid) {
  startAndPlay();
  lose(7, 1);
  // The raid gets a fresh Tile, not the board's record, so it can be matched by board and id but
  // not by pointer.
  auto raid = [&](int board, int id) {
    auto r = std::make_shared<RaidObject>();
    r->tile = std::make_shared<Tile>(id);
    r->tile->BOARD_ID = board;
    main().raidObjects.push_back(r);
    return r;
  };
  // The order matters: a search by id alone would stop at this raid of board 2 and never reach the
  // right one.
  auto otherBoard = raid(2, 7);
  auto first = raid(1, 7);
  auto second = raid(1, 7);
  player().ap = 10;
  openTile(7);
  MouseEvent press(events::MouseDown, {0, 0});
  panel().invadeBtn.dispatch(press);
  EXPECT_TRUE(shown("refillScreen")) << "too few points ask for more";
  main().stack.close("refillScreen");
  // The battle costs 25 points: 10 were too few, and 30 leave 5.
  player().ap = 30;
  panel().invadeBtn.dispatch(press);
  run(0.1);
  EXPECT_FALSE(shown("retakeScreen"));
  // An ordinary tile has objectives 1 to 3; the retake is fought as number 4.
  EXPECT_EQ(main().battle.currentObjective, 4);
  EXPECT_EQ(player().ap, 5);
  main().invasion.takeTile(nullptr);
  EXPECT_FALSE(tile(7).lost);
  EXPECT_TRUE(otherBoard->tile);
  EXPECT_FALSE(first->tile);
  EXPECT_TRUE(second->tile) << "only the first raid of the tile";
}

}  // namespace
}  // namespace rf
