// The picture caches: batches in order, skipping and freeing, failures that must not hang.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Log.h"
#include "engine/services/fakes/FakeAssetLoader.h"
#include "ui/Bitmaps/AvatarCollection.h"
#include "ui/Bitmaps/CaptainBitmaps.h"
#include "ui/Bitmaps/SheetCollection.h"
#include "ui/Bitmaps/TileCollection.h"
#include "ui/Bitmaps/TitleBitmaps.h"
#include "ui/Bitmaps/VikingCollection.h"

namespace rf {
namespace {

PixelImage picture(int w = 2, int h = 2) {
  PixelImage p;
  p.width = w;
  p.height = h;
  // Four bytes per pixel, all 255: a 2 by 2 picture takes 16 bytes. The cast comes first so that
  // the product is computed as size_t and not as int.
  p.rgba.assign(static_cast<std::size_t>(w) * h * 4, 255);
  return p;
}

// Gives each test empty caches, a fake loader and a log that is captured. The caches are static
// and outlive a test, so SetUp resets them, while TearDown detaches whatever points into the
// fixture. Nothing arrives by itself: a requested picture reaches its cache when the fake loader
// is polled.
class ImageCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BitmapLoader::setService(&assets);
    TileCollection::reset();
    AvatarCollection::reset();
    CaptainBitmaps::reset();
    TitleBitmaps::reset();
    SheetCollection::reset();
    // Installed after the resets, so whatever they may log is not in the captured lines. The
    // previous sink is kept for TearDown.
    old = log::setSink([this](log::Level, std::string_view line) { logged.emplace_back(line); });
    // Batches and single loads announce themselves with different events, so they are counted
    // apart. The fixture is the owner, which lets TearDown drop both handlers at once.
    TileCollection::events().on(TileCollection::kImagesLoaded, this, "b", [this](Event&) { ++batches; });
    TileCollection::events().on(TileCollection::kImageReady, this, "s", [this](Event&) { ++singles; });
  }
  void TearDown() override {
    TileCollection::events().offOwner(this);
    log::setSink(old);
    // The loader is a member of the fixture and dies with it, so the static pointer must not
    // outlast it.
    BitmapLoader::setService(nullptr);
  }
  void settle() {
    // Polls until a round delivers nothing, which also covers loads that a callback started during
    // an earlier round.
    while (assets.poll() > 0) {
    }
  }
  FakeAssetLoader assets;
  std::vector<std::string> logged;
  log::Sink old;
  int batches = 0, singles = 0;
};

TEST_F(ImageCacheTest, TileBatchLoadsEachKeyOnceInTextOrder) {
  for (const char* k : {"FARM_1", "UNIT1_1", "VILLAGE_2"}) assets.putImage(std::string("images/tiles/") + k + ".png", picture());
  int done = 0;
  // One key is given twice and the order is mixed; the requests below must come out sorted and
  // without the repeat.
  TileCollection::loadBitmapKeys({"UNIT1_1", "FARM_1", "UNIT1_1", "VILLAGE_2"}, [&] { ++done; });
  settle();
  EXPECT_EQ(assets.requested(),
            (std::vector<std::string>{"images/tiles/FARM_1.png", "images/tiles/UNIT1_1.png", "images/tiles/VILLAGE_2.png"}));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(batches, 1);
  ASSERT_TRUE(TileCollection::getBitmap("FARM_1"));
  EXPECT_EQ(TileCollection::getBitmap("FARM_1")->image()->density(), BitmapLoader::kArtDensity);

  // All cached: the completion and the event come before the call returns.
  TileCollection::loadBitmapKeys({"FARM_1"}, [&] { ++done; }, false);
  // There is no settle before this check, so a callback that waited for a poll would fail it.
  EXPECT_EQ(done, 2);
  EXPECT_EQ(batches, 2);
  // The last argument was false. With the default, UNIT1_1 would have been dropped for not being
  // in the new list.
  EXPECT_TRUE(TileCollection::hasBitmap("UNIT1_1")) << "no removals asked";
}

TEST_F(ImageCacheTest, PicturesAreDecodedSideBySideAndEachFileIsReadOnce) {
  for (const char* k : {"A_1", "B_1", "C_1"}) assets.putImage(std::string("images/tiles/") + k + ".png", picture());
  assets.putImage("images/vikings.png", picture(4, 4));
  // A group decoded ahead of its batch: the batch reads nothing more and completes at once.
  SheetCollection::decodeAhead();
  settle();
  // The baseline for the counts below, taken once decodeAhead has finished its reading.
  const auto reads = assets.requested().size();
  int sheets = 0;
  SheetCollection::loadBitmaps([&] { ++sheets; });
  // The callback has run although nothing was polled since the call.
  EXPECT_EQ(sheets, 1);
  EXPECT_EQ(assets.requested().size(), reads);
  ASSERT_TRUE(SheetCollection::has("vikings"));

  // Every file of a batch is asked for before the first result comes back.
  int tiles = 0;
  TileCollection::loadBitmapKeys({"C_1", "A_1", "B_1"}, [&] { ++tiles; });
  // Checked before settle: all three requests are out while no result has been delivered.
  EXPECT_EQ(assets.requested().size(), reads + 3);
  settle();
  EXPECT_EQ(tiles, 1);
  // Still one, since the sheet batch raises no tile event.
  EXPECT_EQ(batches, 1);
  for (const char* k : {"A_1", "B_1", "C_1"}) EXPECT_TRUE(TileCollection::hasBitmap(k)) << k;
  EXPECT_EQ(assets.requested().size(), reads + 3) << "each file read once";

  // A batch given up leaves nothing behind: the next one reads its file again and completes.
  assets.putImage("images/tiles/D_1.png", picture());
  TileCollection::loadBitmapKeys({"D_1"}, [&] { ADD_FAILURE() << "a batch given up completed"; });
  // The reset comes while D_1 is still under way. Its result arrives in the settle below and must
  // neither run the old callback nor count for the next batch.
  TileCollection::reset();
  settle();
  int done = 0;
  TileCollection::loadBitmapKeys({"D_1"}, [&] { ++done; });
  settle();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(TileCollection::hasBitmap("D_1"));
  // Three tiles and D_1 twice make five reads: the abandoned result is not reused.
  EXPECT_EQ(assets.requested().size(), reads + 5);
}

TEST_F(ImageCacheTest, RemovalsFreeUnwantedTilesAndEmptyTheirViews) {
  for (const char* k : {"FARM_1", "UNIT1_1"}) assets.putImage(std::string("images/tiles/") + k + ".png", picture());
  TileCollection::loadBitmapKeys({"FARM_1", "UNIT1_1"}, nullptr);
  settle();
  // This view is held across the next batch to see what becomes of its picture.
  auto shown = TileCollection::getBitmap("UNIT1_1");
  ASSERT_TRUE(shown->image());
  // The new list lacks UNIT1_1, so it is removed. FARM_1 is cached already, which is why no settle
  // is needed before the checks.
  TileCollection::loadBitmapKeys({"FARM_1"}, nullptr);
  EXPECT_TRUE(TileCollection::hasBitmap("FARM_1"));
  EXPECT_FALSE(TileCollection::hasBitmap("UNIT1_1"));
  // The view object survives because the test holds it, but its image is gone. Code that keeps a
  // view must expect an empty image after a batch.
  EXPECT_FALSE(shown->image()) << "a freed picture must not be kept alive by its views";
  logged.clear();
  // A miss returns null and logs the key together with the second argument.
  EXPECT_FALSE(TileCollection::getBitmap("UNIT1_1", 7));
  EXPECT_EQ(logged, (std::vector<std::string>{"NULL BITMAP: UNIT1_1,7"}));
}

TEST_F(ImageCacheTest, UnreadablePicturesAndBadKeysAreSkippedAndTheBatchCompletesOnce) {
  assets.putImage("images/tiles/UNIT1_1.png", picture());
  int done = 0;
  // BROKEN_1 has no picture in the loader and fails when read. The key with dots is turned down
  // earlier, as no requested path contains them. Both count as finished, otherwise the batch would
  // wait forever.
  TileCollection::loadBitmapKeys({"BROKEN_1", "../../secret", "UNIT1_1"}, [&] { ++done; });
  settle();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(TileCollection::hasBitmap("UNIT1_1"));
  EXPECT_FALSE(TileCollection::hasBitmap("BROKEN_1"));
  for (const auto& path : assets.requested()) EXPECT_EQ(path.find(".."), std::string::npos) << path;
  // Looks for the key anywhere in a line, so the wording of the messages is free to change.
  const auto mentions = [&](const char* what) {
    return std::any_of(logged.begin(), logged.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
  };
  EXPECT_TRUE(mentions("BROKEN_1"));
  EXPECT_TRUE(mentions("../../secret"));
}

TEST_F(ImageCacheTest, SingleTileLoadsEachAnnounceAndDoNotDisturbABatch) {
  for (const char* k : {"A_1", "B_1", "C_1"}) assets.putImage(std::string("images/tiles/") + k + ".png", picture());
  int done = 0;
  // This batch removes tiles outside its list by default, yet A_1 and B_1, loaded while it is
  // pending, must still be there at the end.
  TileCollection::loadBitmapKeys({"C_1"}, [&] { ++done; });
  TileCollection::loadCurrentImage("A_1");
  TileCollection::loadCurrentImage("B_1");
  settle();
  // Two and not three: the tile of the batch does not raise the single event.
  EXPECT_EQ(singles, 2);
  EXPECT_EQ(done, 1);
  for (const char* k : {"A_1", "B_1", "C_1"}) EXPECT_TRUE(TileCollection::hasBitmap(k)) << k;
}

TEST_F(ImageCacheTest, AvatarsUseTheDoubledSeparatorPathAndClearKeepsTheOneInUse) {
  AvatarCollection::allNames = {"Avatar_1", "Avatar_2"};
  assets.putImage("images/avatars/Avatar_1.png", picture());
  assets.putImage("images/avatars/Avatar_2.png", picture());
  int done = 0;
  AvatarCollection::loadAvatars([&] { ++done; });
  settle();
  EXPECT_EQ(done, 1);
  EXPECT_TRUE(AvatarCollection::hasBitmap("Avatar_2"));
  // Names Avatar_2 as the one in use, followed by the list of avatars.
  AvatarCollection::PlayerAvatars p{"Avatar_2", {"Avatar_1", "Avatar_2"}};
  AvatarCollection::loadAvatar("Avatar_2", [&] { ++done; }, &p);
  EXPECT_EQ(done, 2) << "a cached avatar calls back at once";
  // Takes no argument, so which avatar to spare comes from what the earlier loadAvatar call left
  // behind.
  AvatarCollection::clearAvatars();
  EXPECT_FALSE(AvatarCollection::hasBitmap("Avatar_1"));
  EXPECT_TRUE(AvatarCollection::hasBitmap("Avatar_2"));
}

TEST_F(ImageCacheTest, CaptainsLoadOnceUntilRemoved) {
  for (const auto& f : CaptainBitmaps::kFiles) assets.putImage(std::string("images") + f.path, picture());
  std::vector<std::string> calls;
  // The string is handed back to the callback, which lets the test tell the three calls apart.
  CaptainBitmaps::loadBitmaps([&](const std::string& a) { calls.push_back(a); }, "first");
  settle();
  const auto reads = assets.requested().size();
  CaptainBitmaps::loadBitmaps([&](const std::string& a) { calls.push_back(a); }, "second");
  // Checked without a settle: the second call answers from the cache before it returns, and the
  // next check shows that it read nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(assets.requested().size(), reads);
  CaptainBitmaps::removeBitmaps();
  EXPECT_FALSE(CaptainBitmaps::has("BOSSES"));
  CaptainBitmaps::removeBitmaps();  // not loaded: nothing happens
  CaptainBitmaps::loadBitmaps([&](const std::string& a) { calls.push_back(a); }, "third");
  settle();
  EXPECT_EQ(calls.back(), "third");
  // After a removal the pictures have to be read again, so the count of requests must grow.
  EXPECT_GT(assets.requested().size(), reads);
}

TEST_F(ImageCacheTest, TitleReloadsIntoANewTableWithoutEmptyingOldViews) {
  for (const auto& f : TitleBitmaps::kFiles) assets.putImage(std::string("images") + f.path, picture());
  TitleBitmaps::loadBitmaps(nullptr);
  settle();
  auto bg = TitleBitmaps::getBitmap("BACKGROUND1.jpg");
  // Loading again while loaded is allowed here. The view taken before must keep its image, unlike
  // a tile view, which is emptied when its tile is removed.
  TitleBitmaps::loadBitmaps(nullptr);
  settle();
  EXPECT_TRUE(bg->image());
  TitleBitmaps::removeBitmaps();
  EXPECT_FALSE(TitleBitmaps::has("BUTTON_PLAY.png"));
  // After the removal a lookup gives null.
  EXPECT_FALSE(TitleBitmaps::getBitmap("BACKGROUND2.jpg"));
}

}  // namespace
}  // namespace rf

namespace rf {
namespace {

TEST(VikingCollection, NamesAPortraitByTribeProfessionGenderAndTier) {
  const struct {
    const char* type;
    const char* profession;
    int gender, tier;
    const char* name;
  } rows[] = {{"UNIT1", "Z_DEFAULT", 0, 1, "UNIT1_M_1"},
              {"UNIT2", "CHIEFTAIN", 1, 3, "UNIT2_CHIEFTAIN_F_3"},
              {"UNIT3", "SHAMAN", 1, 2, "SHAMAN_F_2"},
              {"UNIT1", "BERSERKER", 0, 3, "BERSERKER_M_3"}};
  for (const auto& r : rows) {
    UnitCard card;
    card.unitType = r.type;
    card.profession = r.profession;
    card.gender = r.gender;
    card.tier = r.tier;
    EXPECT_EQ(VikingCollection::getBitmapString(card), r.name);
  }
}

TEST(TileCollection, TilesWithOneImageKeyCountOnce) {
  auto a = std::make_shared<Tile>(1, "FARM", 1);
  auto b = std::make_shared<Tile>(2, "FARM", 1);
  auto c = std::make_shared<Tile>(3, "UNIT1", 1);
  // The first two tiles differ only in their first argument and so share a key. Three tiles give
  // two keys, and FARM comes first although UNIT1 was passed first.
  const auto keys = TileCollection::convertObjects({c, a, b});
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_LT(keys[0], keys[1]);
  EXPECT_EQ(keys[0], a->getBitmapString());
}

}  // namespace
}  // namespace rf
