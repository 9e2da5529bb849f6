/*
 * Drives a scroll area with simulated presses, moves and clock steps, then checks where the
 * content ends up and which events reach the parent sprite. The fixture puts content and area side
 * by side in one list: build binds them, drag moves the pointer one frame at a time, and ticks
 * lets the momentum run after the release. Content at 0 rests on its start, and scrolling left or
 * up makes its position negative. Tests that loop over cases empty the list and build again, so a
 * case never inherits the position of the one before.
 */
#include <stdexcept>

#include "KitFixture.h"
#include "ui/scroll/IOSScrollArea.h"
#include "ui/scroll/IOSScrollThumb.h"

namespace rf {
namespace {

// One step of the clock by this amount is one momentum step, which lets the tests below count
// coasting in whole ticks.
constexpr double kTickMs = IOSScrollArea::kMomentumMs;

// A list clip: content of the given size under an area of the given size, both at (0, 0).
struct ScrollFixture : KitFixture {
  std::shared_ptr<Sprite> list = engine.stage().addChild(std::make_shared<Sprite>());
  std::shared_ptr<Sprite> content;
  std::shared_ptr<IOSScrollArea> area;
  std::shared_ptr<Counter> events;

  // Content must have its name and be in the list before item looks it up, and the area must be
  // its sibling by then, since a name that is not found makes item throw.
  void build(const char* symbol, int type, double areaW, double areaH, double contentW, double contentH,
             double screenHeight = -1) {
    content = list->addChild(std::make_shared<Sprite>());
    content->setName("content");
    content->graphics().beginFill(0x336699);
    content->graphics().drawRect(0, 0, contentW, contentH);
    content->graphics().endFill();
    area = std::dynamic_pointer_cast<IOSScrollArea>(engine.clips().make(symbol));
    ASSERT_TRUE(area);
    list->addChild(area);
    // The area is fitted by scale: a wanted width of 400 over a designed width of w gives the
    // scale 400 / w.
    area->setScaleX(areaW / area->width());
    area->setScaleY(areaH / area->height());
    area->type(type);
    area->item("content");
    area->init(false, screenHeight);
    // Each build gets a counter that starts at zero. Counters from earlier builds stay registered
    // on the list but only add to their own totals.
    events = count(*list, {"TOP", "MIDDLE", "BOTTOM", "DRAGGING_CHECK"});
  }

  // Presses at (50, 50), then holds the pointer at each offset for one frame.
  void drag(std::vector<Point> offsets, bool release = true) {
    engine.input().press(50, 50);
    // Offsets count from the press point, not from the previous offset, so -30 followed by -60 is
    // a steady speed of 30 per frame.
    for (Point p : offsets) {
      engine.input().move(50 + p.x, 50 + p.y);
      frames(1);
    }
    if (release) {
      // The release repeats the last offset, so letting go adds no movement that could change the
      // speed. Without offsets it happens at the press point.
      Point last = offsets.empty() ? Point{0, 0} : offsets.back();
      engine.input().release(50 + last.x, 50 + last.y);
    }
  }
  void ticks(int n) {
    for (int i = 0; i < n; ++i) run(kTickMs);
  }
  int thumbs() const {
    int n = 0;
    // The cast gives null for other children, so the comparison adds 1 for a thumb and 0 for the
    // rest.
    for (const auto& c : list->children()) n += dynamic_cast<IOSScrollThumb*>(c.get()) != nullptr;
    return n;
  }
};

TEST_F(ScrollFixture, AFlickCoastsWithFallingSpeedAndTheReleaseSpeedRules) {
  struct Case {
    double perFrame;
    double coasted;
    int ticksToStop;
  };
  // Speed 30 coasts 28 + 26 + ... + 0 = 210 in 15 ticks; 2.9 is no speed; 3 moves 1 and back.
  const Case cases[] = {{-30, -210, 15}, {-2.9, 0, 1}, {-3, 0, 2}, {-6, -6, 3}};
  // Each tick takes 2 off the speed and then moves by what is left. Speed 6 moves 4, 2 and 0,
  // which is 6 in 3 ticks; speed 3 moves 1 and then -1, ending where it was released.
  for (const auto& c : cases) {
    list->removeChildren();
    build("IOSScrollArea2", IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100);
    drag({{c.perFrame, 0}, {2 * c.perFrame, 0}});
    double released = content->x();
    EXPECT_DOUBLE_EQ(released, 2 * c.perFrame);
    // Five ticks more than needed show that the content stays put once it has stopped.
    ticks(c.ticksToStop + 5);
    EXPECT_NEAR(content->x(), released + c.coasted, 1e-9) << c.perFrame;
  }
}

TEST_F(ScrollFixture, ContentBeyondTheStartComesBackAndIsPlacedOnItsRest) {
  // A pull held still settles at two thirds of the finger's travel beyond the edge.
  struct Case {
    double pull;
    std::vector<double> afterTicks;
  };
  // A pull of 45 settles at 30 and is home after one tick. A pull of 150 settles at 100, then goes
  // back by 20, by 40, and over the remaining 40 at the third tick.
  const Case cases[] = {{45, {0}}, {150, {80, 40, 0}}};
  for (const auto& c : cases) {
    list->removeChildren();
    build("IOSScrollArea2", IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100);
    // Sixty frames at one offset give the position time to converge on its limit, and the finger
    // is at rest when it lets go.
    std::vector<Point> hold(60, Point{c.pull, 0});
    drag(hold);
    EXPECT_NEAR(content->x(), c.pull * 2 / 3, 1e-6);
    for (double expected : c.afterTicks) {
      ticks(1);
      EXPECT_NEAR(content->x(), expected, 1e-6) << "pull " << c.pull;
    }
    // The earlier checks allow a small error; this one does not, because the last step must set
    // the rest position itself instead of adding up to nearly 0.
    EXPECT_EQ(content->x(), 0);  // exactly on the rest
  }
}

TEST_F(ScrollFixture, AFastFlickAcrossTheStartIsCutToATwentieth) {
  build("IOSScrollArea2", IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100);
  drag({{-250, 0}, {-150, 0}, {-50, 0}});  // released 50 inside at speed 100
  // Speed 100 drops to 98, which carries the content from -50 across the start to 48.
  ticks(1);
  EXPECT_NEAR(content->x(), 48, 1e-9);
  ticks(1);
  EXPECT_NEAR(content->x(), 32.9, 1e-9);  // 98 / 20 - 20 = -15.1
  ticks(1);
  EXPECT_EQ(content->x(), 0);
}

TEST_F(ScrollFixture, APressDuringAReturnPlacesContentBeyondTheStartOnItsRest) {
  // The third momentum step would bring the content home by itself, so the press comes after the
  // first, while it is still 80 out.
  build("IOSScrollArea2", IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100);
  drag(std::vector<Point>(60, Point{150, 0}));
  ticks(1);
  ASSERT_NEAR(content->x(), 80, 1e-6);
  engine.input().press(200, 50);
  // No clock step lies between the press and this check: the press itself moves the content.
  EXPECT_EQ(content->x(), 0);
  ticks(5);
  EXPECT_EQ(content->x(), 0);  // the momentum stopped with the press
}

TEST_F(ScrollFixture, ContentBeyondTheFarEndStaysOnAPressAndIsPulledBack) {
  build("IOSScrollArea2", IOSScrollArea::HORIZONTAL, 400, 100, 1000, 100);
  // The finger goes 60 past the range of 1000 - 400 = 600, and two thirds of that, 40, remain as
  // overshoot.
  drag(std::vector<Point>(60, Point{-660, 0}));  // range 600: 40 beyond the far end
  EXPECT_NEAR(content->x(), -640, 1e-6);
  engine.input().press(50, 50);
  // Unlike at the start edge, a press here leaves the content where it is; the pull back comes
  // with the ticks after the release.
  EXPECT_NEAR(content->x(), -640, 1e-6);
  engine.input().release(50, 50);
  ticks(10);
  EXPECT_EQ(content->x(), -600);  // placed on the end rest
}

TEST_F(ScrollFixture, APressOutsideTheAreaStartsNoHold) {
  build("IOSScrollArea4", IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100);
  // The filled sprite gives the second press something to land on. It is a child of the list but
  // lies at y 200 to 300, below the area's 0 to 100.
  auto outside = list->addChild(std::make_shared<Sprite>());
  outside->graphics().beginFill(0);
  outside->graphics().drawRect(0, 200, 100, 100);
  outside->graphics().endFill();
  drag({{-30, 0}, {-60, 0}});
  ASSERT_EQ(events->count, 1);  // a release with the content 60 to the left
  engine.input().press(50, 250);
  engine.input().move(0, 250);
  frames(3);
  engine.input().release(0, 250);
  EXPECT_EQ(events->count, 1);
  double x = content->x();
  ticks(20);
  EXPECT_EQ(content->x(), x);  // the press on the parent only stopped the first flick's momentum
}

TEST_F(ScrollFixture, DraggingCheckNeedsReportDragAndTheContentWellToTheLeft) {
  struct Case {
    const char* symbol;
    double x;
    int sent;
  };
  // The limit is strict: -11 sends the event and -10 does not. Of the symbols listed, only
  // IOSScrollArea3 and IOSScrollArea4 send it.
  const Case cases[] = {{"IOSScrollArea4", -11, 1},
                        {"IOSScrollArea3", -11, 1},
                        {"IOSScrollArea4", -10, 0},
                        {"IOSScrollArea2", -11, 0},
                        {"IOSScrollArea", -11, 0}};
  for (const auto& c : cases) {
    list->removeChildren();
    build(c.symbol, IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100);
    content->setX(c.x);
    tap(50, 50);  // press and release in one frame: nothing moves
    EXPECT_EQ(content->x(), c.x);
    EXPECT_EQ(events->count, c.sent) << c.symbol << " at " << c.x;
  }
}

TEST_F(ScrollFixture, VerticalEventsFollowTheContentsOwnY) {
  struct Case {
    double screenHeight;
    double y;
    const char* event;
  };
  // With a screen height of 597 the content can travel 1000 - 597 = 403, so -403 is BOTTOM and
  // -402 still MIDDLE. With -1 as the height, TOP still arrives near the start, but -300 brings no
  // event.
  const Case cases[] = {
      {597, -1, "TOP"}, {597, -402, "MIDDLE"}, {597, -403, "BOTTOM"}, {-1, -1, "TOP"}, {-1, -300, nullptr}};
  for (const auto& c : cases) {
    list->removeChildren();
    build("IOSScrollArea", IOSScrollArea::VERTICAL, 400, 597, 400, 1000, c.screenHeight);
    engine.input().press(50, 50);
    engine.input().move(50, 50 + c.y);
    frames(1);
    EXPECT_EQ(content->y(), c.y);
    if (c.event) {
      ASSERT_FALSE(events->order.empty());
      // Only the latest event is compared, as more than one may have been sent by now.
      EXPECT_EQ(events->order.back(), c.event) << c.y;
    } else {
      EXPECT_TRUE(events->order.empty());
    }
    engine.input().release(50, 50 + c.y);
  }
}

TEST_F(ScrollFixture, AHorizontalAreaSendsNoVerticalEvents) {
  // IOSScrollArea2 sends no DRAGGING_CHECK, so the total must be zero although the content travels
  // far to the left. The screen height is given to show that it does not bring vertical events to
  // a horizontal area.
  build("IOSScrollArea2", IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100, 597);
  drag({{-100, -100}, {-200, -300}});
  ticks(30);
  EXPECT_EQ(content->y(), 0);
  EXPECT_EQ(events->count, 0);
}

TEST_F(ScrollFixture, TwoAxesShareTheEndOfMomentumUnlessDragsAreReported) {
  // y is released at speed 4 (stops at its second tick), x at speed 30.
  struct Case {
    const char* symbol;
    double xCoasted;
  };
  // In the first symbol the y axis stops at tick 2 and ends x with it, after 28 + 26. In
  // IOSScrollArea4 x runs its full 210. The range of 1600 is large enough that no edge interferes.
  const Case cases[] = {{"IOSScrollArea", -28 - 26}, {"IOSScrollArea4", -210}};
  for (const auto& c : cases) {
    list->removeChildren();
    build(c.symbol, 3, 400, 400, 2000, 2000);
    drag({{-30, -4}, {-60, -8}});
    ticks(40);
    EXPECT_NEAR(content->x(), -60 + c.xCoasted, 1e-9) << c.symbol;
    EXPECT_NEAR(content->y(), -8 - 2, 1e-9) << c.symbol;
  }
}

TEST_F(ScrollFixture, ThumbsAreMadeOncePerAxisAndStayHidden) {
  build("IOSScrollArea2", IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100);
  EXPECT_EQ(thumbs(), 1);  // binding by name makes the thumbs of the type's axes
  area->updateList();
  area->updateList();
  EXPECT_EQ(thumbs(), 2);  // and updateList one more, once
  drag({{-50, 0}, {-100, 0}});
  IOSScrollThumb* t = area->thumb(0);
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->visible());
  // Thumb length is the area's length times the visible share of the content.
  EXPECT_DOUBLE_EQ(t->baseLength(), 400.0 * 400 / 2000);  // 80
}

TEST_F(ScrollFixture, ADisabledAreaIgnoresPressesUntilTheNextInit) {
  build("IOSScrollArea2", IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100);
  area->init(true);
  drag({{-50, 0}, {-100, 0}});
  EXPECT_EQ(content->x(), 0);
  area->init(false);
  drag({{-50, 0}, {-100, 0}});
  // Read before the next tick, so no coasting is added to the 100 dragged.
  EXPECT_EQ(content->x(), -100);
}

TEST_F(ScrollFixture, LeavingTheStageEndsAHoldWithoutMomentum) {
  build("IOSScrollArea2", IOSScrollArea::HORIZONTAL, 400, 100, 2000, 100);
  drag({{-50, 0}, {-100, 0}}, false);
  // The pointer is still down here at a speed of 50 per frame. Had the later release started
  // momentum, the first tick alone would have moved the content by 48.
  auto kept = list->removeFromParent();
  engine.input().release(0, 50);
  ticks(20);
  EXPECT_EQ(content->x(), -100);
}

TEST_F(ScrollFixture, BadTypesAndNamesAreRefusedWithTheirMessages) {
  build("IOSScrollArea", IOSScrollArea::VERTICAL, 400, 400, 400, 1000);
  // These are the values just outside 1 to 3, and a negative one.
  for (int bad : {0, 4, -1}) {
    try {
      area->type(bad);
      ADD_FAILURE() << bad;
    } catch (const std::invalid_argument& e) {
      EXPECT_STREQ(e.what(), "Type must be 1, 2, or 1 | 2 (eg. 3)");
    }
  }
  // A refused value must leave the earlier type in place.
  EXPECT_EQ(area->type(), IOSScrollArea::VERTICAL);
  try {
    area->item("contnet");
    ADD_FAILURE();
  } catch (const std::invalid_argument& e) {
    EXPECT_STREQ(e.what(), "contnet is not a valid DisplayObject");
  }
}

TEST_F(ScrollFixture, ADesignedAreaBindsTheSiblingItsParamsName) {
  // The item is listed once before the area and once after it, so the binding may not depend on
  // the order of children.
  const char* orders[] = {
      R"({"children": [{"name": "rows", "kind": "shape", "rect": [0, 0, 400, 900], "fill": "#102030"},
                       {"name": "scroll", "symbol": "IOSScrollArea", "params": {"item": "rows"}}]})",
      R"({"children": [{"name": "scroll", "symbol": "IOSScrollArea", "params": {"item": "rows"}},
                       {"name": "rows", "kind": "shape", "rect": [0, 0, 400, 900], "fill": "#102030"}]})"};
  for (const char* json : orders) {
    engine.clips().addSymbol("TestList", json);
    auto designed = std::dynamic_pointer_cast<MovieClip>(engine.clips().make("TestList"));
    auto& scroll = designed->child<IOSScrollArea>("scroll");
    EXPECT_EQ(scroll.item(), designed->getChildByName("rows"));
    EXPECT_TRUE(designed->getChildByName("rows")->mask());  // it clips, even without init
  }
  engine.clips().addSymbol("TestList", R"({"children": [
      {"name": "scroll", "symbol": "IOSScrollArea", "params": {"item": "rowz"}},
      {"name": "rows", "kind": "shape", "rect": [0, 0, 400, 900], "fill": "#102030"}]})");
  // Making the clip with an unknown name succeeds; the name is refused when the clip is added to
  // the stage.
  auto misdesigned = engine.clips().make("TestList");
  EXPECT_THROW(engine.stage().addChild(misdesigned), std::invalid_argument);
}

}  // namespace
}  // namespace rf
