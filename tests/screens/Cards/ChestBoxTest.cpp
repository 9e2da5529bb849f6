// The chest box: opening takes 1.5 s without taps and then sends "OPEN" once; closing during it
// sends nothing; selling asks at once.
#include "CardsFixture.h"
#include "screens/Cards/ChestBox.h"
#include "screens/Cards/ChestGraphics.h"
#include "ui/Buttons/ButtonEvents.h"

namespace rf {
namespace {

struct ChestBoxTest : CardsFixture {
  std::shared_ptr<ChestBox> box(double tier = 2) {
    auto chest = std::make_shared<ChestCard>();
    chest->tier = tier;
    auto b = make<ChestBox>("ChestBox");
    b->init(chest);
    run(600);  // past the backdrop's first moments on stage
    return b;
  }
  Point centre(const DisplayObject& o) {
    const Rect r = o.getBounds(&engine.stage());
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void press(const DisplayObject& o) {
    const Point p = centre(o);
    tap(p.x, p.y);
  }
};

TEST_F(ChestBoxTest, OpeningGlowsForASecondAndAHalfThenSendsOpenOnce) {
  auto b = box(3);
  EXPECT_EQ(b->chestGfx.bg.currentFrame(), 4);
  auto heard = count(*b, {chestEvents::Open, chestEvents::SoundChest, buttonEvents::CloseWindow});
  press(b->openBtn);
  EXPECT_TRUE(b->opening());
  EXPECT_TRUE(b->glow.visible());
  EXPECT_EQ(b->glow.alpha(), 0);
  press(b->openBtn);  // a second press while opening does nothing
  press(b->child("closeBtn"));
  run(1000);
  EXPECT_NEAR(b->glow.alpha(), 1, 1e-9);
  run(490);
  EXPECT_EQ(heard->count, 1) << "only the chest sound so far";
  run(20);
  EXPECT_EQ(heard->order, (std::vector<std::string>{"SOUND_CHEST", "OPEN"}));
  EXPECT_TRUE(b->mouseChildren());
}

TEST_F(ChestBoxTest, ClosingDuringTheOpeningCancelsIt) {
  auto b = box();
  auto opened = count(*b, {chestEvents::Open});
  press(b->openBtn);
  run(700);
  engine.stage().removeChild(b.get());  // the back key closes the box
  run(2000);
  EXPECT_EQ(opened->count, 0);
  EXPECT_FALSE(b->opening());
}

TEST_F(ChestBoxTest, SellingAsksAtOnce) {
  auto b = box();
  auto sold = count(*b, {chestEvents::Sell, chestEvents::Open});
  press(b->sellBtn);
  EXPECT_EQ(sold->order, (std::vector<std::string>{"SELL"}));
}

}  // namespace
}  // namespace rf
