// The dice tray (at rest, dimmed, mid-throw), the power meter at each stage and the reserve
// drawer side by side. As a test it proves they can be built and drawn; with
// RUNEFELL_GALLERY_IMAGES (pictures as raw RGBA, see gallery.sh) it draws them with the shipped
// art into RUNEFELL_GALLERY_OUT for a look.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "../GalleryFiles.h"
#include "../Cards/CardsFixture.h"
#include "engine/render/CpuRenderer.h"
#include "screens/Battle/BattleClasses.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/PowerMeter.h"
#include "screens/Dice/DiceArea.h"
#include "screens/Dice/DiceBattle.h"
#include "screens/Dice/DiceClasses.h"

namespace rf {
namespace {

using gallery::env;
using gallery::readFile;
using gallery::writeShot;

// The index holds a path, width and height per picture, parted by white space, so a path cannot
// contain spaces. Reading stops at the first entry that does not parse, and a missing index loads
// nothing. Each .rgba file must hold w * h * 4 bytes.
void loadRawPictures(const std::string& folder, MemoryImages& images) {
  std::ifstream index(folder + "/index.txt");
  std::string path;
  int w = 0, h = 0;
  while (index >> path >> w >> h) {
    const std::string bytes = readFile(folder + "/" + path + ".rgba");
    auto image = Image::create(w, h, 2.0);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) {
        // Rows follow each other without padding, four bytes a pixel: in a picture 10 wide, pixel
        // 3,2 starts at byte (2 * 10 + 3) * 4 = 92.
        const auto* p = reinterpret_cast<const std::uint8_t*>(bytes.data()) + (std::size_t(y) * w + x) * 4;
        image->setStraight(x, y, Rgba{p[0], p[1], p[2], p[3]});
      }
    }
    images.add(path, image);
  }
}

struct BattleGallery : CardsFixture {
  BattleGallery() {
    if (const std::string folder = env("RUNEFELL_GALLERY_IMAGES"); !folder.empty()) loadRawPictures(folder, images);
    // The test makes its widgets by symbol name, so their classes are registered here first.
    registerDiceClasses(engine.clips());
    registerBattleClasses(engine.clips());
  }
  // The label maker is reached without an object and so outlasts the fixture; clearing it keeps it
  // from carrying over into the next test.
  ~BattleGallery() override { CardGraphics::eventLabelMaker() = nullptr; }
};

TEST_F(BattleGallery, TraysMetersAndDrawerDraw) {
  auto table = std::make_shared<Sprite>();
  table->graphics().beginFill(0x3b2a1e);
  table->graphics().drawRect(0, 0, 1280, 720);
  table->graphics().endFill();
  engine.stage().addChild(table);

  // One tray for each state: the first stays at rest, the second is disabled, the third is thrown
  // near the end.
  const double trayXs[] = {120, 400, 680};
  std::vector<std::shared_ptr<DiceArea>> trays;
  for (double x : trayXs) {
    auto tray = engine.clips().makeAs<DiceArea>("dice_area");
    tray->setPosition(x, 120);
    table->addChild(tray);
    trays.push_back(tray);
  }
  trays[1]->disable();

  // An empty meter, two values between, and 199 beside 200 to show the last step up to the top
  // one.
  const double powers[] = {0, 60, 140, 199, 200};
  std::vector<std::shared_ptr<PowerMeter>> meters;
  for (int i = 0; i < 5; ++i) {
    auto m = engine.clips().makeAs<PowerMeter>("battle_power_meter");
    // Three to a row: the first three at y 40, the other two at y 170 with x 900 and 1020. The
    // veiled meter then takes the free sixth place at 1140,170.
    m->setPosition(900 + (i % 3) * 120, 40 + (i / 3) * 130);
    table->addChild(m);
    m->init(powers[i]);
    meters.push_back(m);
  }
  auto veiled = engine.clips().makeAs<PowerMeter>("battle_power_meter");
  veiled->setPosition(1140, 170);
  veiled->disable();
  table->addChild(veiled);
  frames(40);

  auto drawer = engine.clips().makeAs<CardListBattle>("battle_card_list");
  std::vector<std::shared_ptr<UnitCard>> reserve;
  for (const char* tribe : {"UNIT1", "UNIT2", "UNIT3", "UNIT1", "UNIT2"}) {
    auto u = unit(1, tribe);
    u->alive = true;
    reserve.push_back(u);
  }
  drawer->init(reserve, nullptr);
  table->addChild(drawer);
  drawer->setY(400);
  drawer->toggleFactions(true, "UNIT2");
  cosmetic.set({0.3, 0.9});
  trays[2]->roll(6);
  // Few enough frames that the die is still in the air when the picture is taken, which the check
  // on isAnimating relies on.
  frames(3);

  EXPECT_EQ(trays[0]->die().numChildren(), 1) << "a face at rest";
  EXPECT_TRUE(trays[2]->die().isAnimating);
  // The same size as the backdrop drawn on the table, so the fill covers the whole picture.
  Image out(1280, 720);
  drawInto(out, engine.stage());
  writeShot("battle-widgets", out);
  // Drawing touched pixels where the trays are.
  EXPECT_GT(out.pixel(130, 130).a, 0);
}

}  // namespace
}  // namespace rf
