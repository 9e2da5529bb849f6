// Bounds are kept between reads; every kind of change below a measured object must show in its
// next reading, also inside hidden children and across a move between two measured trees.
#include <gtest/gtest.h>

#include <functional>

#include "EngineFixture.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace rf {
namespace {

std::shared_ptr<Shape> box(double w, double h) {
  auto s = std::make_shared<Shape>();
  s->graphics().beginFill(0);
  s->graphics().drawRect(0, 0, w, h);
  s->graphics().endFill();
  return s;
}

// root > row > card (hidden) > mark, text, picture; root > other
struct Tree {
  std::shared_ptr<Sprite> root = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> row = std::make_shared<Sprite>();
  std::shared_ptr<Sprite> card = std::make_shared<Sprite>();
  std::shared_ptr<Shape> mark = box(10, 10);
  std::shared_ptr<TextField> text = std::make_shared<TextField>();
  std::shared_ptr<Bitmap> picture = std::make_shared<Bitmap>(Image::create(20, 10));
  std::shared_ptr<Sprite> other = std::make_shared<Sprite>();

  Tree() {
    root->addChild(row);
    root->addChild(other);
    row->addChild(box(50, 40));
    row->addChild(card);
    card->setX(60);
    card->setVisible(false);
    card->addChild(mark);
    card->addChild(text);
    card->addChild(picture);
    text->setSize(0, 0);
  }
};

struct Change {
  const char* what;
  std::function<void(Tree&)> apply;
  double width, height;  // of the root afterwards
};

using BoundsCache = EngineFixture;

TEST_F(BoundsCache, EveryChangeBelowShowsInTheNextReading) {
  const Change changes[] = {
      {"nothing", [](Tree&) {}, 80, 40},
      {"a hidden mark redrawn",
       [](Tree& t) {
         t.mark->graphics().beginFill(0);
         t.mark->graphics().drawRect(0, 0, 100, 70);
       },
       160, 70},
      {"a hidden card moved", [](Tree& t) { t.card->setX(200); }, 220, 40},
      {"a mark moved inside it", [](Tree& t) { t.mark->setY(50); }, 80, 60},
      {"the card scaled", [](Tree& t) { t.card->setScale(3); }, 120, 40},
      {"a longer picture", [](Tree& t) { t.picture->setImage(Image::create(90, 10)); }, 150, 40},
      {"a cut of the picture", [](Tree& t) { t.picture->setSourceRect(Rect{0, 0, 5, 5}); }, 70, 40},
      {"a wider text box", [](Tree& t) { t.text->setSize(120, 30); }, 180, 40},
      {"the card taken out", [](Tree& t) { t.row->removeChild(t.card.get()); }, 50, 40},
      {"a card added to the other", [](Tree& t) { t.other->addChild(box(5, 300)); }, 80, 300},
      {"the row masked by the card", [](Tree& t) { t.row->setMask(t.card); }, 50, 40},
  };
  for (const auto& c : changes) {
    Tree t;
    ASSERT_DOUBLE_EQ(t.root->width(), 80) << c.what;  // measured once before the change
    ASSERT_DOUBLE_EQ(t.card->width(), 20);
    c.apply(t);
    EXPECT_DOUBLE_EQ(t.root->width(), c.width) << c.what;
    EXPECT_DOUBLE_EQ(t.root->height(), c.height) << c.what;
  }
}

TEST_F(BoundsCache, AnObjectMovedBetweenTwoMeasuredTreesLeavesOneAndJoinsTheOther) {
  Tree a, b;
  ASSERT_DOUBLE_EQ(a.root->width(), 80);
  ASSERT_DOUBLE_EQ(b.root->width(), 80);
  b.other->setX(300);
  ASSERT_DOUBLE_EQ(b.root->width(), 80);  // an empty sprite adds nothing
  b.other->addChild(a.card);              // the card leaves a's row for b's other
  EXPECT_DOUBLE_EQ(a.root->width(), 50);
  EXPECT_DOUBLE_EQ(b.root->width(), 380);  // from 0 to 300 + 60 + 20
  a.card->removeFromParent();
  EXPECT_DOUBLE_EQ(b.root->width(), 80);
}

}  // namespace
}  // namespace rf
