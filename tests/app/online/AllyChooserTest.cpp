// The ally chooser of the tile panel: the rows it offers and what a pick does to the tiles of
// this board and of a board not shown.
#include <gtest/gtest.h>

#include "app/BoardTestKit.h"
#include "app/MainSave.h"
#include "model/Social/FriendObject.h"
#include "screens/Cards/CardListPopup.h"
#include "screens/Social/UserItems.h"
#include "screens/Tiles/AllyItem.h"
#include "screens/Tiles/InvadeScreen.h"

namespace rf {
namespace {

// Starts each test on board 1 with tiles 3 and 4 owned and no allies. A test adds its own allies,
// opens the chooser through a tile's panel and picks a row.
struct AllyChooserTest : BoardTestKit {
  void SetUp() override {
    startAndPlay();
    for (const char* key : {"help_scouting", "help_SAME_TRIBE", "help_more_income", "help_recommended"}) {
      store().set(key, "OK");
    }
    own(3);
    own(4);
  }
  std::shared_ptr<FriendObject> ally(const std::string& name, std::int32_t xp = 0) {
    auto f = std::make_shared<FriendObject>();
    // The id is built from name and experience, so two allies called Bera stay distinct as
    // G-Bera-10 and G-Bera-40. Two with the same name and experience would share an id.
    f->playerGUID = "G-" + name + "-" + std::to_string(xp);
    f->playerName = name;
    f->xp = xp;
    // The list and the caller hold the same object, so a test sees a change of station through the
    // pointer it was given.
    main().friendObjects.push_back(f);
    return f;
  }
  void own(int id) {
    tile(id).isOwned = true;
    tile(id).scoutingPoints = 12;
    tile(id).objectives = {1, 2, 3};
    // Comes last, so that the view is built from the tile as changed above.
    view(id).init(view(id).tile, false, main().player);
  }
  InvadeScreen& panel() { return *main().invadeScreen; }
  // Opens the tile's panel and presses its ally slot.
  void chooseFor(int id) {
    // A panel already open for this tile is used again, which keeps its unsaved changes in play.
    // One for another tile is closed first.
    if (!main().invadeScreen || panel().tile.get() != &tile(id)) {
      main().tiles.hideInvadeScreen(true);
      run(0.1);
      main().tiles.showInvadeScreen(view(id).tile);
      run(0.1);
    }
    press(panel().tileGraphics.allyItem);
  }
  std::vector<UserItemAlly*> rows() {
    std::vector<UserItemAlly*> out;
    // No chooser gives an empty list, so a test can call this without checking for the popup.
    if (!main().battle.cardListPopup) return out;
    for (const auto& item : main().battle.cardListPopup->cardList.items) {
      if (auto* row = dynamic_cast<UserItemAlly*>(item.get())) out.push_back(row);
    }
    return out;
  }
  void pick(const std::shared_ptr<FriendObject>& f) {
    for (auto* row : rows()) {
      if (row->friendObject == f) {
        row->dispatch(kAllySelected, true);
        run(0.1);
        // Leaves at once, because the pick closes the chooser and the remaining row pointers may
        // no longer be valid.
        return;
      }
    }
    // A missing row is reported here; otherwise the test would go on as if the pick had been made.
    ADD_FAILURE() << "no row for " << f->playerName;
  }
  // Board and tile as one value, so a single comparison checks both. An ally who is free has (-1,
  // -1).
  static std::pair<int, int> station(const FriendObject& f) { return {f.boardID, f.tileID}; }
};

TEST_F(AllyChooserTest, WithoutAlliesTheSlotAnswersWithADialog) {
  chooseFor(3);
  EXPECT_EQ(dialogText(), q("#allies_text2"));
  EXPECT_FALSE(shown("cardListPopup"));
}

TEST_F(AllyChooserTest, ATapOnTheSlotsSignOpensTheChooser) {
  ally("Arn");
  main().tiles.showInvadeScreen(view(3).tile);
  run(0.5);
  auto& slot = panel().tileGraphics.allyItem;
  const Rect box = slot.getBounds(&engine->stage());
  // Goes by position on the stage, unlike chooseFor(), which presses the slot object itself. It
  // fails if something covers the sign or the sign takes no hits.
  tap({box.x + box.width / 2, box.y + box.height / 2});
  EXPECT_TRUE(shown("cardListPopup"));
}

// Names run downwards: Cnut, Bera, Bera, Arn. Experience decides only between the two Beras, 40
// before 10, so Arn comes last of the free allies despite his 50. Dag would lead by name, but he
// is stationed and goes to the end.
TEST_F(AllyChooserTest, FreeAlliesComeFirstEachGroupByNameDownwardsThenByExperience) {
  auto bera = ally("Bera", 10), arn = ally("Arn", 50), cnut = ally("Cnut", 5), bera2 = ally("Bera", 40);
  auto stationedAlly = ally("Dag", 0);
  stationedAlly->boardID = 2;
  stationedAlly->tileID = 9;
  chooseFor(3);
  ASSERT_TRUE(shown("cardListPopup"));
  const std::vector<FriendObject*> expected = {cnut.get(), bera2.get(), bera.get(), arn.get(), stationedAlly.get()};
  const auto offered = rows();
  ASSERT_EQ(offered.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(offered[i]->friendObject.get(), expected[i]) << i;
    EXPECT_EQ(offered[i]->child("checkmark").visible(), expected[i] == stationedAlly.get()) << i;
  }
  EXPECT_EQ(main().battle.cardListPopup->extraText.text(), q("#select_ally"));
}

// One slot through its whole life: empty, Arn, Bera in his place, empty again. Tile, ally and
// panel each keep their part of the state, so all three are checked.
TEST_F(AllyChooserTest, APickStationsAnotherReplacesItAndTheSameAgainWithdrawsIt) {
  auto arn = ally("Arn"), bera = ally("Bera");
  chooseFor(3);
  pick(arn);
  EXPECT_FALSE(shown("cardListPopup"));
  EXPECT_EQ(tile(3).friendObject, arn);
  EXPECT_EQ(station(*arn), std::make_pair(1, 3));
  EXPECT_TRUE(panel().tileUpdated);
  EXPECT_TRUE(panel().tileGraphics.allyItem.showsAlly());

  chooseFor(3);
  pick(bera);
  EXPECT_EQ(tile(3).friendObject, bera);
  EXPECT_EQ(station(*arn), std::make_pair(-1, -1)) << "the replaced ally is free again";
  EXPECT_EQ(station(*bera), std::make_pair(1, 3));

  chooseFor(3);
  // The same row as before: picking the ally who is already here takes him off the tile.
  pick(bera);
  EXPECT_FALSE(tile(3).friendObject);
  EXPECT_EQ(station(*bera), std::make_pair(-1, -1));
  EXPECT_FALSE(panel().tileGraphics.allyItem.showsAlly());

  // Kept when the panel closes.
  chooseFor(3);
  pick(arn);
  main().tiles.hideInvadeScreen(true);
  run(0.5);
  // Nothing is saved by hand, so closing the panel must have stored the pick.
  restart();
  run(1);
  ASSERT_EQ(main().friendObjects.size(), 2u);
  // Arn was added first and is still first after loading. He is checked by station and name,
  // because the loaded objects are new ones.
  EXPECT_EQ(station(*main().friendObjects[0]), std::make_pair(1, 3));
  ASSERT_TRUE(main().boardTiles.get("tile3").as<Tile>()->friendObject);
  EXPECT_EQ(main().boardTiles.get("tile3").as<Tile>()->friendObject->playerName, "Arn");
}

// An ally holds one place at a time, so a new station has to clear the old tile, whether it is on
// the board in view or only in another board's stored map.
TEST_F(AllyChooserTest, AnAllyMovesFromAnotherTileAndOnlyItsOldTileLosesIt) {
  auto arn = ally("Arn"), bera = ally("Bera"), cnut = ally("Cnut");
  // Arn on this board's tile 4; Bera and Cnut on board 2, in its stored map.
  chooseFor(4);
  pick(arn);
  Value second{ValueMap{}};
  for (auto [id, f] : {std::pair{7, bera}, std::pair{8, cnut}}) {
    auto t = std::make_shared<Tile>();
    t->ID = id;
    t->isOwned = true;
    // With copies on the tiles, the old station cannot be found by comparing pointers to the
    // friend list.
    t->friendObject = std::make_shared<FriendObject>(*f);  // as a reload keeps it: a copy
    second.set("tile" + std::to_string(id), t);
    // The stations are set by hand to match the stored tiles, as no pick was made on board 2.
    f->boardID = 2;
    f->tileID = id;
  }
  store().set(keys::boardTiles(2), second);

  chooseFor(3);
  pick(arn);
  EXPECT_EQ(tile(3).friendObject, arn);
  EXPECT_FALSE(tile(4).friendObject);
  EXPECT_FALSE(view(4).allyItem.showsAlly()) << "the old tile's view lets go too";

  chooseFor(3);
  pick(bera);
  // Read from the store after the pick, since board 2 is not on screen and its map is the only
  // place where the change can show.
  const Value& stored = store().get(keys::boardTiles(2));
  EXPECT_FALSE(stored.get("tile7").as<Tile>()->friendObject);
  // Cnut's tile on the same board keeps its ally, so the search clears one tile and not the whole
  // map.
  ASSERT_TRUE(stored.get("tile8").as<Tile>()->friendObject);
  EXPECT_EQ(stored.get("tile8").as<Tile>()->friendObject->playerName, "Cnut");
  EXPECT_EQ(station(*bera), std::make_pair(1, 3));
  // Arn held tile 3 until Bera took it, so he ends up free and does not go back to tile 4.
  EXPECT_EQ(station(*arn), std::make_pair(-1, -1));
  EXPECT_EQ(station(*cnut), std::make_pair(2, 8));
}

}  // namespace
}  // namespace rf
