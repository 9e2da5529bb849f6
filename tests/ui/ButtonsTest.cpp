/*
 * Presses the buttons and toggles through the engine's pointer input and checks the events they
 * send and the picture they show. Counters on the stage see what bubbles up to it, while counters
 * on a button also see what stays there. Tests that build a new button for each case empty the
 * stage first, so that the button of the case before cannot take the tap or add to the count.
 */
#include "KitFixture.h"
#include "engine/text/TextField.h"
#include "ui/Buttons/ButtonClose.h"
#include "ui/Buttons/ButtonPurchase.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/Buttons/CostButton.h"
#include "ui/Buttons/TapButton.h"
#include "ui/Buttons/Toggles.h"

namespace rf {
namespace {

using ButtonsTest = KitFixture;

TEST_F(ButtonsTest, TheCloseButtonCountsATapUnlessItWasCarriedOrDragged) {
  struct Case {
    const char* what;
    // How far the button itself and the finger move between press and release. The two have
    // separate limits.
    double widgetDx, widgetDy, pointerDx, pointerDy;
    bool nested;
    bool closes;
  };
  // Both limits are inclusive and hold on either axis and in either direction: a button carried by
  // 5 still closes and one carried by 6 does not, a finger may slide 40 but not 41. A nested
  // button sends nothing to the stage even on a still tap.
  const Case cases[] = {
      {"a still tap", 0, 0, 0, 0, false, true},
      {"carried 5 by a scroll", 5, 0, 0, 0, false, true},
      {"carried 6 by a scroll", 6, 0, 0, 0, false, false},
      {"carried 6 down", 0, -6, 0, 0, false, false},
      {"a slide of 40", 0, 0, 40, 0, false, true},
      {"a slide of 41", 0, 0, 41, 0, false, false},
      {"a slide of 41 down", 0, 0, 0, 41, false, false},
      {"nested", 0, 0, 0, 0, true, false},
  };
  for (const auto& c : cases) {
    engine.stage().removeChildren();
    auto button = make<ButtonClose>("ButtonClose");
    button->isNested = c.nested;
    auto closes = count(engine.stage(), {"CLOSE_WINDOW"});
    button->setPosition(100, 100);
    engine.input().press(110, 110);
    // Moves the button while the finger is down, as a scrolling list would.
    button->setPosition(100 + c.widgetDx, 100 + c.widgetDy);
    engine.input().move(110 + c.pointerDx, 110 + c.pointerDy);
    engine.input().release(110 + c.pointerDx, 110 + c.pointerDy);
    EXPECT_EQ(closes->count, c.closes ? 1 : 0) << c.what;
  }
}

TEST_F(ButtonsTest, ACloseButtonOnScrolledContentSendsNothing) {
  struct Case {
    double scrolled;
    bool closes;
  };
  const Case cases[] = {{5, true}, {6, false}, {-6, false}};
  for (const auto& c : cases) {
    engine.stage().removeChildren();
    auto content = engine.stage().addChild(std::make_shared<Sprite>());
    // Taken straight from the clip library so that it can be placed inside the content and not
    // directly on the stage.
    auto button = std::dynamic_pointer_cast<ButtonClose>(engine.clips().make("ButtonClose"));
    content->addChild(button);
    auto closes = count(engine.stage(), {"CLOSE_WINDOW"});
    engine.input().press(20, 20);
    // The button's own position within its parent stays the same here. The movement shows only in
    // stage coordinates, so a check on the button's x and y alone would miss it.
    content->setY(c.scrolled);  // the list moved its content under the finger
    engine.input().release(20, 20);
    EXPECT_EQ(closes->count, c.closes ? 1 : 0) << c.scrolled;
  }
}

TEST_F(ButtonsTest, AFingerThatSlidesAwayAndBackStillCloses) {
  auto button = make<ButtonClose>("ButtonClose");
  auto closes = count(engine.stage(), {"CLOSE_WINDOW"});
  engine.input().press(10, 10);
  engine.input().move(300, 300);
  // Only the place of release counts: 20 across and 2 down from the press is within the limit, and
  // the trip to 300 is forgotten.
  engine.input().move(30, 12);
  engine.input().release(30, 12);
  EXPECT_EQ(closes->count, 1);
  // A release without a press of its own must not close a second time.
  engine.input().release(10, 10);  // not armed any more
  EXPECT_EQ(closes->count, 1);
}

TEST_F(ButtonsTest, TheBackdropClosesOnlyOnceItHasBeenOnTheStage) {
  auto backdrop = std::dynamic_pointer_cast<BackScreen>(engine.clips().make("BackScreen"));
  ASSERT_TRUE(backdrop);
  auto closes = count(*backdrop, {"CLOSE_WINDOW"});
  // The events are dispatched by hand because a backdrop that is off the stage cannot be reached
  // by pointer input.
  MouseEvent down(events::MouseDown, {10, 10}), up(events::MouseUp, {10, 10});
  backdrop->dispatch(down);
  backdrop->dispatch(up);
  EXPECT_EQ(closes->count, 0);
  // The same gesture works once the backdrop has been added, so the silence before was due to its
  // not having been on the stage.
  engine.stage().addChild(backdrop);
  tap(10, 10);
  EXPECT_EQ(closes->count, 1);
}

TEST_F(ButtonsTest, CostButtonsShowTheirCostAndState) {
  auto ap = make<ButtonAP>("ButtonAP");
  auto raid = make<ButtonRAID>("ButtonRAID");
  auto& apCost = ap->child<TextField>("apCost");
  auto& raidCost = raid->child<TextField>("apCost");
  // The raid button draws its cost twice, in apCost and apCostBack, so both texts must change and
  // hide together.
  auto& raidBack = raid->child<TextField>("apCostBack");
  // A cost of 0 is shown as an empty text, not as "0".
  ap->init("INVADE", 0);
  EXPECT_EQ(apCost.text(), "");
  EXPECT_EQ(ap->currentFrame(), 1);  // stays on its first frame until told
  raid->init("RAID", 25);
  EXPECT_EQ(raidCost.text(), "25");
  EXPECT_EQ(raidBack.text(), "25");
  EXPECT_FALSE(raid->child("glow").visible());

  // Disabling changes the flag, the frame label and the text colour together, and enable must undo
  // all of them, including the hidden costs.
  raid->disable();
  EXPECT_FALSE(raid->isEnabled);
  EXPECT_EQ(raid->currentLabel(), "disabled");
  EXPECT_EQ(raidCost.textColor(), ButtonAP::kDisabledColor);
  EXPECT_FALSE(raidCost.visible());
  EXPECT_FALSE(raidBack.visible());
  raid->enable();
  EXPECT_TRUE(raid->isEnabled);
  EXPECT_EQ(raid->currentLabel(), "active");
  EXPECT_EQ(raidCost.textColor(), ButtonAP::kActiveColor);
  EXPECT_TRUE(raidCost.visible() && raidBack.visible());

  ap->disable();
  EXPECT_TRUE(apCost.visible());  // only the raid button hides its cost
  auto taps = count(engine.stage(), {"SOUND_TAP"});
  tap(ap->x() + 20, ap->y() + 20);  // a disabled button still sounds; the owner decides
  EXPECT_EQ(taps->count, 1);
}

TEST_F(ButtonsTest, HelpSendsTheTapSoundThenHelpOnItselfOnly) {
  auto help = make<ButtonHelp>("ButtonHelp");
  auto onButton = count(*help, {"SOUND_TAP", "HELP"});
  auto onStage = count(engine.stage(), {"SOUND_TAP", "HELP"});
  tap(10, 10);
  EXPECT_EQ(onButton->order, (std::vector<std::string>{"SOUND_TAP", "HELP"}));
  // HELP does not bubble, so an owner has to listen on the button itself; a listener on the stage
  // hears only the tap sound.
  EXPECT_EQ(onStage->order, (std::vector<std::string>{"SOUND_TAP"}));
}

TEST_F(ButtonsTest, APanelTakesPressesOnItsChildrenItself) {
  auto panel = make<ButtonPanel>("ButtonPanel");
  EXPECT_FALSE(panel->child("tint").visible());
  // A point over the inner button resolves to the panel, so the inner button gets no press of its
  // own and cannot answer the tap a second time.
  EXPECT_EQ(engine.input().targetAt(20, 20), panel.get());
  auto taps = count(engine.stage(), {"SOUND_TAP"});
  tap(20, 20);
  EXPECT_EQ(taps->count, 1);  // the inner button adds no second sound
}

TEST_F(ButtonsTest, TickBoxesFlipAndReportUnlessDisabled) {
  auto box = make<CheckBox>("CheckBox");
  auto checked = count(engine.stage(), {"CHECKED"});
  tap(10, 10);
  EXPECT_TRUE(box->isChecked);
  EXPECT_EQ(box->currentLabel(), "checked");
  EXPECT_EQ(checked->count, 1);
  // Setting the state from code is silent, so a screen can fill in a stored value without setting
  // off its own CHECKED handler.
  box->setChecked(false);
  EXPECT_EQ(box->currentLabel(), "default");
  EXPECT_EQ(checked->count, 1);  // setChecked never reports
  // Being disabled blocks the tap altogether: neither the state nor the count changes.
  box->isDisabled = true;
  tap(10, 10);
  EXPECT_FALSE(box->isChecked);
  EXPECT_EQ(checked->count, 1);
}

TEST_F(ButtonsTest, AutoRollReportsOnlyWhenItTurnsOnAndIgnoresPressesWhileDisabled) {
  auto toggle = make<AutoRoll>("AutoRoll");
  auto active = count(*toggle, {"AUTO_ACTIVE"});
  EXPECT_FALSE(toggle->child("tint").visible());
  toggle->toggle();
  EXPECT_TRUE(toggle->isActive);
  EXPECT_EQ(toggle->currentLabel(), "active");
  toggle->toggle();
  EXPECT_EQ(toggle->currentLabel(), "default");
  // Two calls, one event: turning on reports and turning off does not.
  EXPECT_EQ(active->count, 1);
  toggle->disable();
  EXPECT_TRUE(toggle->child("tint").visible());
  tap(20, 20);
  EXPECT_FALSE(toggle->isActive);
  toggle->enable();
  tap(20, 20);
  EXPECT_TRUE(toggle->isActive);
  // The toggle has been turned on twice in all, once by toggle and once by a tap. The tap made
  // while it was disabled adds nothing.
  EXPECT_EQ(active->count, 2);
}

TEST_F(ButtonsTest, TheRecommendedToggleFlipsOnEachPressAndSendsNothing) {
  auto toggle = make<ButtonRecommended>("ButtonRecommended");
  auto any = count(engine.stage(), {"SOUND_TAP", "CHECKED"});
  tap(10, 10);
  EXPECT_TRUE(toggle->isSelected);
  EXPECT_EQ(toggle->currentLabel(), "active");
  tap(10, 10);
  EXPECT_FALSE(toggle->isSelected);
  EXPECT_EQ(any->count, 0);
}

TEST_F(ButtonsTest, AHeldButtonShowsItsPressedPictureUntilReleasedOrLeft) {
  auto button = make<ButtonLarge>("ButtonLarge");
  auto& up = button->child("bg");
  auto& down = button->child("down");
  EXPECT_TRUE(up.visible() && !down.visible());
  engine.input().press(10, 10);
  EXPECT_TRUE(!up.visible() && down.visible());
  engine.input().release(10, 10);
  EXPECT_TRUE(up.visible() && !down.visible());
  engine.input().press(10, 10);
  // Leaving the button restores the raised picture at once, before the finger is lifted.
  engine.input().move(600, 600);  // slid off
  EXPECT_TRUE(up.visible() && !down.visible());
  engine.input().release(600, 600);

  // Clears away the first button, which would otherwise share the same corner of the stage with
  // the panel.
  engine.stage().removeChildren();
  auto panel = make<ButtonPanel>("ButtonPanel");
  auto& inner = panel->child<DisplayObjectContainer>("btn");
  engine.input().press(20, 20);
  EXPECT_TRUE(inner.child("down").visible());  // the panel's press shows the inner button pressed
  engine.input().release(20, 20);
  EXPECT_FALSE(inner.child("down").visible());
}

TEST_F(ButtonsTest, ABuyButtonAsksForGoldOnlyWhenDisabledForWantOfIt) {
  struct Case {
    const char* what;
    // A plain function pointer is enough, since the lambdas in the table capture nothing.
    void (*arrange)(ButtonPurchase&);
    int asks;
  };
  // disable without an argument means that gold is lacking, and only then does a tap send
  // MORE_GOLD. disable(false) and setMax also switch the button off, but more gold would not help
  // there.
  const Case cases[] = {
      {"never enabled or disabled", [](ButtonPurchase&) {}, 0},
      {"enabled", [](ButtonPurchase& b) { b.enable(); }, 0},
      {"disabled for gold", [](ButtonPurchase& b) { b.disable(); }, 1},
      {"disabled otherwise", [](ButtonPurchase& b) { b.disable(false); }, 0},
      {"at the top level", [](ButtonPurchase& b) { b.setMax(); }, 0},
  };
  for (const auto& c : cases) {
    engine.stage().removeChildren();
    auto button = make<ButtonPurchase>("ButtonPurchase");
    button->init(12500);
    // The price is shown with a comma between thousands.
    EXPECT_EQ(button->child<TextField>("priceText").text(), "12,500");
    c.arrange(*button);
    auto asks = count(engine.stage(), {"MORE_GOLD"});
    tap(20, 20);
    EXPECT_EQ(asks->count, c.asks) << c.what;
    // The tint marks a button that was switched off on purpose. A fresh one must show no tint
    // whatever isEnabled says, so it is excluded by name.
    EXPECT_EQ(button->child("tint").visible(),
              !button->isEnabled && std::string(c.what) != "never enabled or disabled");
  }
  auto maxed = make<ButtonPurchase>("ButtonPurchase");
  // setMax works without a price having been set by init, and puts its own word in the price's
  // place.
  maxed->setMax();
  EXPECT_EQ(maxed->child<TextField>("priceText").text(), "MAXED");
  EXPECT_FALSE(maxed->isEnabled);
}

}  // namespace
}  // namespace rf
