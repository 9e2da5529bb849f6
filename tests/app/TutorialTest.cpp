// The guided tutorial in the running game: each step starts once and counts its overlay, only
// the ringed control acts and only after the step's delay, and the steps lead on as their
// controls are pressed.
#include "BoardTestKit.h"

#include <algorithm>

#include "engine/display/Bitmap.h"
#include "model/Player.h"
#include "screens/Battle/BattleScreen.h"
#include "screens/Battle/CardListBattle.h"
#include "screens/Battle/CardsPlaced.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Tiles/InvadeScreen.h"
#include "ui/Buttons/CostButton.h"
#include "screens/Tutorials/TutorialScreen.h"
#include "screens/Tutorials/TutorialsBox.h"
#include "ui/MenuItems/Menu.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// Runs the game with the guided tutorial on; the constructor sets the flag, so it is in place
// before a test body starts the game. overlay() is fetched anew on each call because the steps
// replace one another, and step() gives an empty string when no overlay is up.
struct TutorialTest : BoardTestKit {
  TutorialTest() { guidedTutorial = true; }
  TutorialScreen* overlay() { return main().tutorial.tutorialScreen.get(); }
  std::string step() { return overlay() ? overlay()->step : ""; }
  // Counts the overlays among main's children, which shows a second one that overlay() alone would
  // miss.
  int overlays() {
    int n = 0;
    for (const auto& c : main().children()) n += c->name() == "tutorialScreen";
    return n;
  }
  double count() { return store().get("tutorialCount").real(); }
  // Counts taps since the game began, so a test compares the number before and after a press.
  int taps() {
    int n = 0;
    for (const auto& p : fakes.sound.plays()) n += p.name == "TapSound";
    return n;
  }
  // A press on the ring, or beside it, through the real hit testing.
  void pressRing() {
    // A failed ASSERT leaves only this helper and not the test that called it, so the null overlay
    // is not used below.
    ASSERT_TRUE(overlay());
    const Rect r = overlay()->ring();
    tap({r.x + r.width / 2, r.y + r.height / 2});
  }
  void pressBeside() {
    const Rect r = overlay()->ring();
    // Picks the side of the screen away from the ring: a ring at x 300 gets a press at x 40, one
    // at x 100 a press at x 1240.
    tap({r.x > 200 ? 40.0 : 1240.0, 360});
  }
  // Past a step's delay.
  void ready() { run(2.1); }
  void seen(std::initializer_list<const char*> steps) {
    for (const char* s : steps) store().set(std::string("tutorial_") + s, "OK");
  }
};

// Starting LAND does four things at once: it puts up the overlay, marks the step as seen, raises
// the count to 1 and hides the menu bar. The second checkTutorials("LAND") must change none of
// them.
TEST_F(TutorialTest, PlayStartsTheFirstStepOnceAndCountsItsOverlay) {
  startAndPlay();
  EXPECT_EQ(step(), "LAND");
  EXPECT_EQ(main().tutorialStep, "LAND");
  EXPECT_EQ(flag("tutorial_LAND"), "OK") << "seen as it starts";
  EXPECT_EQ(count(), 1);
  EXPECT_EQ(main().menu->alpha(), 0) << "the menu bar stands back";
  main().tutorial.checkTutorials("LAND");
  EXPECT_EQ(overlays(), 1);
  EXPECT_EQ(count(), 1);
  // The ring stands round the real tile.
  const Rect tile = view(MainTutorial::kTutorialTile).getBounds(&main());
  // Both boxes are in main's coordinates, so they can be compared directly; the centres may differ
  // by 1 and the ring must span the tile.
  const Rect ring = overlay()->ring();
  EXPECT_NEAR(ring.x + ring.width / 2, tile.x + tile.width / 2, 1);
  EXPECT_NEAR(ring.y + ring.height / 2, tile.y + tile.height / 2, 1);
  EXPECT_GE(ring.width, tile.width);
}

// Two separate waits are tested: the step's own delay, when no press counts at all, and the 0.8 s
// between two pulses.
TEST_F(TutorialTest, PressesCountAfterTheDelayAndBesideTheRingOnlyPulse) {
  startAndPlay();
  int notified = 0;
  overlay()->on(TutorialScreen::kNotify, this, "n", [&](Event&) { ++notified; });
  pressBeside();
  pressRing();
  EXPECT_EQ(notified, 0);
  EXPECT_EQ(step(), "LAND") << "during the delay the ring does nothing";
  ready();
  pressBeside();
  // The second press follows at once and falls within the 0.8 s, so it adds nothing to the count.
  pressBeside();
  EXPECT_EQ(notified, 1) << "at most one pulse in 0.8 s";
  run(0.8);
  pressBeside();
  EXPECT_EQ(notified, 2);
  EXPECT_FALSE(shown("invadeScreen")) << "a press beside the ring does nothing else";
}

// LAND leads to INVADE once the panel is open, and the invasion leads to PREPARE. Each press goes
// through the ring to the real control below.
TEST_F(TutorialTest, TheFirstStepsLeadToTheInvasion) {
  startAndPlay();
  ready();
  pressRing();
  // The panel opens only after the board's zoom, so the next step needs this time to appear.
  run(0.6);
  ASSERT_TRUE(shown("invadeScreen")) << "the board zoomed to the tile and opened its panel";
  EXPECT_EQ(step(), "INVADE");
  EXPECT_EQ(count(), 2);
  const Rect button = main().invadeScreen->invadeBtn.getBounds(&main());
  EXPECT_NEAR(overlay()->ring().x, button.x - TutorialScreen::kRingMargin, 1) << "the ring follows its control";
  const double ap = player().ap;
  ready();
  // Taken right before the press, so that the difference of one belongs to that press alone.
  const int before = taps();
  pressRing();
  EXPECT_EQ(player().ap, ap) << "the tutorial's invasion is free";
  EXPECT_EQ(step(), "PREPARE");
  EXPECT_EQ(taps(), before + 1) << "the ringed button clicks as it does outside the tutorial";
}

TEST_F(TutorialTest, TheSwapStepsSendTheReservesLastVikingIntoTheFirstColumn) {
  startAndPlay();
  // Each round presses the ring of the step on screen and expects the next: LAND to INVADE, INVADE
  // to PREPARE, PREPARE to BATTLE. The ASSERT stops at the first step that does not follow.
  for (const char* next : {"INVADE", "PREPARE", "BATTLE"}) {
    ready();
    pressRing();
    run(0.6);
    ASSERT_EQ(step(), next);
  }
  // The player's die is hidden until the ring is pressed; the ring shows its picture.
  const auto* ring = overlay()->child("item").asContainer();
  ASSERT_TRUE(ring);
  EXPECT_TRUE(std::any_of(ring->children().begin(), ring->children().end(),
                          [](const auto& c) { return dynamic_cast<const Bitmap*>(c.get()); }));
  ready();
  pressRing();
  // The throw ends in its own time, so this polls in steps of 0.1 s and gives up after 10 s.
  for (int i = 0; i < 100 && step() != "STRATEGY_1"; ++i) run(0.1);
  ASSERT_EQ(step(), "STRATEGY_1") << "the first throw ends in the strategy steps";
  auto* battle = dynamic_cast<BattleScreen*>(main().getChildByName("battleScreen"));
  ASSERT_TRUE(battle);
  for (const char* next : {"STRATEGY_2", "STRATEGY_3"}) {
    ready();
    pressRing();
    ASSERT_EQ(step(), next);
    // The card is measured only at STRATEGY_2. The string_view compares the text, where two const
    // char* would compare addresses.
    if (std::string_view(next) != "STRATEGY_2") continue;
    // The ring fits the viking's card, not the hidden parts a card keeps below its face.
    const Rect card = battle->playerPlaced.card(0).child("unitItems").getBounds(&main());
    EXPECT_LE(overlay()->ring().bottom(), card.bottom() + TutorialScreen::kRingMargin + 1);
  }
  const auto reserve = battle->cardBox.views();
  ASSERT_FALSE(reserve.empty());
  // The last viking of the reserve, remembered before the press because the swap takes that card
  // out of the box.
  const auto fresh = reserve.back()->card;
  ready();
  pressRing();
  EXPECT_EQ(step(), "STRATEGY_4");
  // The swap takes time, so the first column is read a second later.
  run(1);
  EXPECT_EQ(battle->playerPlaced.card(0).card, fresh) << "the viking faced by a stronger tribe went out";
}

// The skip has to be stored between start() and the Play press, since Play is what starts LAND.
// That is why startAndPlay() is not used here.
TEST_F(TutorialTest, NoStepStartsAfterASkipAndNoneCounts) {
  start();
  store().set("tutorial_SKIP", "OK");
  fakes.video.finish();
  run(0.5);
  pressPlay();
  EXPECT_FALSE(overlay());
  EXPECT_EQ(count(), 0);
  EXPECT_EQ(main().menu->alpha(), 1);
}

// Pressing the ring feeds the tile from the player's food. With 10 food the step takes three
// presses, with 0 it takes one, and in both cases INVADE_3 follows, so a player without food is
// not stuck.
TEST_F(TutorialTest, FoodStepsOnEvenWhenAPressAddsNone) {
  startAndPlay();
  main().tutorial.hideTutorial();
  for (const double food : {10.0, 0.0}) {
    // The first round marks both steps as seen. Without erasing the flags they would not start in
    // the second.
    store().erase("tutorial_INVADE_2");
    store().erase("tutorial_INVADE_3");
    player().foodPoints = food;
    // INVADE_2 follows from LAND_2, so that step is set by hand before the panel opens.
    main().tutorialStep = "LAND_2";
    auto& t = tile(MainTutorial::kTutorialTile);
    t.foodPoints = 0;
    t.isOwned = true;
    main().tiles.showInvadeScreen(view(MainTutorial::kTutorialTile).tile, true);
    ASSERT_EQ(step(), "INVADE_2");
    run(0.6);
    int presses = 0;
    // The limit of five keeps a step that never ends from hanging the test.
    while (step() == "INVADE_2" && presses < 5) {
      pressRing();
      ++presses;
    }
    EXPECT_EQ(step(), "INVADE_3") << food;
    EXPECT_EQ(presses, food > 0 ? 3 : 1) << food;
    main().tutorial.hideTutorial();
    main().tiles.hideInvadeScreen(true);
    run(0.6);
  }
}

// Follows a chain in which closing one box starts the next step: INVADE_3 opens the help box,
// closing it leads to TUTORIALS, the tasks box to TUTORIALS_HELP, and closing the objectives to
// EVENT.
TEST_F(TutorialTest, AClosedHelpBoxLeadsToTheTasksAndTheirHelpToTheIncomeEvent) {
  startAndPlay();
  main().tutorial.hideTutorial();
  main().tiles.showInvadeScreen(view(MainTutorial::kTutorialTile).tile);
  main().tutorial.checkTutorials("INVADE_3");
  run(0.6);
  pressRing();
  ASSERT_TRUE(shown("gameInfo"));
  run(0.6);
  // The overlay is not involved here: the close button gets its event directly, as the step goes
  // on when the box closes.
  main().getChildByName("gameInfo")->asContainer()->child("close").dispatch(events::MouseDown);
  run(0.1);
  EXPECT_FALSE(shown("invadeScreen")) << "closing the box closes the panel";
  EXPECT_EQ(step(), "TUTORIALS");
  EXPECT_EQ(main().menu->alpha(), 1) << "a step on the menu bar shows it";
  run(0.6);
  pressRing();
  ASSERT_TRUE(main().tutorialsBox);
  EXPECT_EQ(step(), "TUTORIALS_HELP");
  EXPECT_EQ(main().menu->alpha(), 0);
  run(0.6);
  pressRing();
  ASSERT_TRUE(main().objectivesBox);
  // Closing the objectives also closes the tasks box under them, which leaves the screen free for
  // EVENT.
  main().tutorials.hideObjectivesBox();
  EXPECT_FALSE(main().tutorialsBox);
  EXPECT_EQ(step(), "EVENT");
}

// A cure step asked for while another is on screen is kept and not dropped. Its seen flag must
// wait too, since a step marked as seen does not start any more.
TEST_F(TutorialTest, ACureStepWaitsForTheStepOnScreen) {
  startAndPlay();
  ASSERT_EQ(step(), "LAND");
  main().tutorial.checkTutorials("CURE1");
  EXPECT_EQ(step(), "LAND");
  EXPECT_NE(flag("tutorial_CURE1"), "OK") << "not seen while it waits";
  main().tutorial.hideTutorial();
  run(0.1);
  EXPECT_EQ(step(), "CURE1");
}

TEST_F(TutorialTest, TheCureStepsLeaveTheMenuBarAsTheyFoundIt) {
  startAndPlay();
  main().tutorial.skipTutorial();
  // skipTutorial() brings the menu bar back but also blocks every later step, so its flag is
  // removed to let CURE1 start.
  store().erase("tutorial_SKIP");
  ASSERT_EQ(main().menu->alpha(), 1);
  main().tutorial.checkTutorials("CURE1");
  ASSERT_EQ(step(), "CURE1");
  ready();
  pressRing();
  EXPECT_EQ(step(), "CURE2");
  EXPECT_EQ(main().menu->alpha(), 1) << "the cure steps come after the main line, with the bar back";
}

// The DAILY step ends with the quest's dialog, and the bar must return on both paths: when the
// dialog is dismissed, and when the step was already seen and starts no overlay.
TEST_F(TutorialTest, TheMenuBarComesBackAfterTheDailyQuestEvenIfThatStepWasSeen) {
  startAndPlay();
  main().tutorial.hideTutorial();
  main().tutorial.checkTutorials("DAILY");
  ASSERT_EQ(step(), "DAILY");
  ready();
  main().popups.showFeedbackDialog("#daily_quest", "#daily_quest");
  EXPECT_FALSE(overlay()->child("bg").visible()) << "only the ring stays over the quest's dialog";
  run(0.6);
  main().getChildByName("dialog")->dispatch(popup::kNullify, true);
  run(2);
  EXPECT_FALSE(overlay());
  EXPECT_EQ(main().menu->alpha(), 1);
  // A game stopped during the step: the step is seen, and its next trigger gives the bar back.
  restart();
  // Puts the bar back into the hidden state of the running step, so that only the trigger below
  // can show it again.
  main().menu->setAlpha(0);
  main().tutorial.checkTutorials("DAILY");
  run(2);
  EXPECT_FALSE(overlay());
  EXPECT_EQ(main().menu->alpha(), 1);
}

}  // namespace
}  // namespace rf
