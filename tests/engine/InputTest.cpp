/*
 * Drives the engine's input with simulated presses, pinches, keys and typing, and checks which
 * object receives each and how it reacts. Panels are filled sprites placed on the stage, where
 * later ones cover earlier ones. Listeners on the stage see events bubbling up from whichever
 * object was hit, so a single one is enough to record the target. Text field tests start with a
 * press, since typing goes to the focused field.
 */
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayEvents.h"
#include "engine/display/DisplayPath.h"
#include "engine/display/Sprite.h"
#include "engine/text/TextField.h"

namespace rf {
namespace {

// pressAt() returns whatever the test's own listener stored in last; if no listener hears the
// press, the earlier value remains.
struct Input : EngineFixture {
  std::shared_ptr<Sprite> panel(const std::string& name, double x, double y, double w, double h) {
    auto s = std::make_shared<Sprite>();
    s->setName(name);
    s->graphics().beginFill(0x333333);
    // Drawn from the local origin and then positioned, so children placed in a panel count from
    // its top left corner.
    s->graphics().drawRect(0, 0, w, h);
    s->setPosition(x, y);
    return s;
  }
  std::string pressAt(double x, double y) {
    engine.input().press(x, y);
    engine.input().release(x, y);
    return last;
  }
  std::string last;
};

TEST_F(Input, PressesLandOnTheTopmostObjectThatTakesThem) {
  auto below = engine.stage().addChild(panel("below", 0, 0, 200, 200));
  auto cover = engine.stage().addChild(panel("cover", 0, 0, 100, 100));
  auto button = cover->addChild(panel("button", 10, 10, 20, 20));
  engine.stage().on(events::MouseDown, &engine.stage(), "t",
                    [&](Event& e) { last = static_cast<DisplayObject*>(e.target)->name(); });
  struct Case {
    bool coverEnabled, coverChildren, coverVisible;
    double x, y;
    const char* lands;
  } cases[] = {
      {true, true, true, 15, 15, "button"},  {true, true, true, 50, 50, "cover"},
      {true, true, true, 150, 150, "below"}, {true, true, true, 500, 500, "stage"},
      {false, true, true, 50, 50, "below"},   // takes no input: lets it through
      {false, true, true, 15, 15, "button"},  // but its children still do
      {true, false, true, 15, 15, "cover"},   // children's presses are its own
      {false, false, true, 15, 15, "below"},  // neither
      {true, true, false, 15, 15, "below"},   // hidden
  };
  // Each case sets all three flags again, so no case depends on what the one before it left
  // behind.
  for (const Case& c : cases) {
    cover->setMouseEnabled(c.coverEnabled);
    cover->setMouseChildren(c.coverChildren);
    cover->setVisible(c.coverVisible);
    EXPECT_EQ(pressAt(c.x, c.y), c.lands) << c.x << "," << c.y << " " << c.coverEnabled << c.coverChildren;
  }
}

TEST_F(Input, ClickNeedsPressAndReleaseOnOneObjectAndShapesHitByShape) {
  auto a = engine.stage().addChild(panel("a", 0, 0, 50, 50));
  auto disc = engine.stage().addChild(std::make_shared<Shape>());
  disc->setName("disc");
  disc->graphics().beginFill(0xFFFFFF);
  disc->graphics().drawCircle(200, 200, 50);
  std::vector<std::string> clicks;
  engine.stage().on(events::Click, &engine.stage(), "t",
                    [&](Event& e) { clicks.push_back(static_cast<DisplayObject*>(e.target)->name()); });
  // Pressing one object and releasing over another clicks neither, so this pair leaves no entry.
  // The point (155, 155) is about 64 from the disc's centre, beyond its radius of 50, and the
  // click falls through to the stage.
  engine.input().press(10, 10);
  engine.input().release(300, 300);
  engine.input().press(10, 10);
  engine.input().release(20, 20);
  engine.input().press(155, 155);  // inside the disc's box, outside the disc
  engine.input().release(155, 155);
  EXPECT_EQ(clicks, (std::vector<std::string>{"a", "stage"}));
}

TEST_F(Input, PinchCarriesFactorAndFocusAndBackKeyReportsHandling) {
  auto board = engine.stage().addChild(panel("board", 0, 0, 1280, 720));
  // Starts with values that differ from the pinch sent below, so a listener that never ran would
  // show. The handler copies the event out, to be read after the dispatch is over.
  PinchEvent seen{{0, 0}, 0, PinchPhase::End};
  board->on(events::Pinch, board.get(), "t", [&](Event& e) { seen = static_cast<PinchEvent&>(e); });
  engine.input().pinch(300, 200, 1.25);
  EXPECT_EQ(seen.scale, 1.25);
  EXPECT_EQ(seen.stageX, 300);
  EXPECT_EQ(seen.stageY, 200);
  // back() reports whether a listener claimed the key by preventing its default: nobody has yet,
  // and once the stage listener exists the same call returns true.
  EXPECT_FALSE(engine.input().back());
  engine.stage().on(events::KeyDown, &engine.stage(), "back", [](Event& e) {
    auto& k = static_cast<KeyEvent&>(e);
    if (k.key == Key::Back) k.preventDefault();
  });
  EXPECT_TRUE(engine.input().back());
}

TEST_F(Input, TextFieldTakesFocusTypingLimitAndEnter) {
  auto field = engine.stage().addChild(std::make_shared<TextField>());
  field->setType(TextFieldType::Input);
  field->setSize(200, 30);
  field->setMaxChars(5);
  int enters = 0, changes = 0;
  field->on(events::Enter, field.get(), "t", [&](Event&) { ++enters; });
  field->on(events::Change, field.get(), "t", [&](Event&) { ++changes; });
  engine.input().text("ignored");  // no focus yet
  pressAt(10, 10);
  ASSERT_EQ(engine.stage().focus(), field.get());
  engine.input().text("Åsa\n");  // line breaks are not typed into one-line fields
  // Three characters are in the field, so the limit of 5 lets in only "Th". The limit and the
  // caret count characters, not bytes: "Å" takes two bytes in UTF-8 but counts as one.
  engine.input().text("Thorsdottir");
  EXPECT_EQ(field->text(), "ÅsaTh");
  EXPECT_EQ(field->caretIndex(), 5);
  engine.input().key(Key::Backspace);
  engine.input().key(Key::Enter);
  EXPECT_EQ(field->text(), "ÅsaT");
  EXPECT_EQ(enters, 1);
  // The two accepted texts and the backspace each send one change; the text typed without focus
  // and the Enter key send none.
  EXPECT_EQ(changes, 3);
  pressAt(600, 600);
  EXPECT_EQ(engine.stage().focus(), nullptr);
}

TEST_F(Input, PathsNameObjectsAndPressesTellWhetherTheyReachThem) {
  auto screen = engine.stage().addChild(panel("shop", 0, 0, 400, 400));
  auto row = screen->addChild(panel("row2", 0, 100, 400, 50));
  auto buy = row->addChild(panel("buy", 300, 10, 80, 30));
  // Paths start below the stage and join names with dots; a step that matches no child gives null,
  // also when it comes after a valid object.
  EXPECT_EQ(findPath(engine.stage(), "shop.row2.buy"), buy.get());
  EXPECT_EQ(findPath(engine.stage(), "shop.row3.buy"), nullptr);
  EXPECT_EQ(findPath(engine.stage(), "shop.row2.buy.more"), nullptr);
  EXPECT_EQ(pathOf(*buy), "shop.row2.buy");
  // On the stage the button spans 300 to 380 by 110 to 140, so (340, 125) is its middle. The popup
  // added later spans 200 to 500 by 0 to 300 and takes that point.
  EXPECT_TRUE(engine.input().reaches(*buy, 340, 125));
  EXPECT_TRUE(engine.input().reaches(*screen, 340, 125));  // inside it
  auto popup = engine.stage().addChild(panel("popup", 200, 0, 300, 300));
  EXPECT_FALSE(engine.input().reaches(*buy, 340, 125));  // covered
}

TEST_F(Input, CaretBlinksWithoutWakingEveryFrame) {
  auto field = engine.stage().addChild(std::make_shared<TextField>());
  field->setType(TextFieldType::Input);
  field->setSize(200, 30);
  pressAt(10, 10);
  EXPECT_TRUE(field->caretShown());
  // A blinking caret must not count as animation, or the engine would wake for every frame; it
  // asks for one wake-up at the next blink instead.
  EXPECT_FALSE(engine.animating());
  EXPECT_DOUBLE_EQ(engine.nextWakeMs(), clock.nowMs() + TextField::kBlinkSeconds * 1000);
  run(510);
  EXPECT_FALSE(field->caretShown());
  engine.input().text("a");  // typing shows it again at once
  EXPECT_TRUE(field->caretShown());
  // The test's own reference has to go first, or the field would survive its removal from the
  // stage. The last run passes the times when it would have blinked, and must do so without
  // touching the destroyed field.
  field.reset();
  engine.stage().removeChildren();  // the field goes with its blinking
  run(2000);
}

}  // namespace
}  // namespace rf
