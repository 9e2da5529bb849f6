// The screen stack, the back key, the input blocker and the popups as a player meets them.
#include "GameFixture.h"

#include "engine/text/TextField.h"
#include "model/Settings.h"
#include "ui/popups/ConfirmBuy.h"
#include "ui/Buttons/CheckBox.h"
#include "ui/lang/LangTool.h"
#include "ui/util/FontManager.h"
#include "ui/popups/GameInfo.h"
#include "ui/popups/SettingsScreen.h"

namespace rf {
namespace {

struct ScreensTest : GameFixture {
  void tap(double x, double y) {
    engine->input().press(x, y);
    engine->input().release(x, y);
    settle();
  }
  // Adds up comparisons, each worth 0 or 1, over the direct children of main(); anything nested
  // deeper is not counted.
  int count(std::string_view name) {
    int n = 0;
    for (const auto& c : main().children()) n += c->name() == name;
    return n;
  }
  // Goes through the real stack, so the back key and the nullify event treat the empty sprite as
  // the screen whose name it bears.
  std::shared_ptr<DisplayObject> fakeScreen(const char* name) {
    auto s = std::make_shared<Sprite>();
    main().stack.open(s, name);
    return s;
  }
};

TEST_F(ScreensTest, DialogsStackCloseThemselvesAndKeepTheTopLayersAbove) {
  startAndPlay();
  for (int i = 0; i < 3; ++i) main().popups.showFeedbackDialog("#success", "#empire_restored");
  EXPECT_EQ(count("dialog"), 3);
  main().save.saveGame();
  // The last child is drawn on top, so blackMass has to stay there after three dialogs were opened
  // and the game saved.
  EXPECT_EQ(main().getChildAt(main().numChildren() - 1)->name(), "blackMass");
  // Only the first dims; the ones above it keep their backdrop clear.
  std::vector<double> backdrops;
  for (const auto& c : main().children()) {
    if (c->name() == "dialog") backdrops.push_back(c->asContainer()->getChildByName("bg")->alpha());
  }
  // Child order is opening order: the first dialog dims with 1, the two above it with 0.
  EXPECT_EQ(backdrops, (std::vector<double>{1, 0, 0}));
  // Waits out the half second in which a new dialog ignores presses.
  run(0.6);
  // The same point is tapped three times and closes one dialog a time, leaving 2, 1 and 0. A press
  // that fell through to the dialog below would drop the count too fast.
  for (int left = 2; left >= 0; --left) {
    tap(640, 470);
    EXPECT_EQ(count("dialog"), left);
  }
}

TEST_F(ScreensTest, ADialogIgnoresPressesForItsFirstHalfSecond) {
  startAndPlay();
  main().popups.showFeedbackDialog("#tutorials", "#tutorials_reward", "6");
  settle();
  tap(640, 470);
  EXPECT_EQ(count("dialog"), 1);
  run(0.6);
  tap(100, 100);  // the backdrop closes it too
  EXPECT_EQ(count("dialog"), 0);
}

TEST_F(ScreensTest, DialogTextsAreLookedUpCapitalisedAndFilled) {
  startAndPlay();
  main().popups.showFeedbackDialog("#tutorials", "#tutorials_reward", "6");
  auto& dialog = main().child<DisplayObjectContainer>("dialog");
  const auto title = dialog.child<TextField>("titleText").text();
  const auto message = dialog.child<TextField>("feedbackText").text();
  EXPECT_EQ(title, FontManager::toFirstCaps(LangTool::lookup("#tutorials")));
  EXPECT_NE(message.find('6'), std::string::npos);
  EXPECT_EQ(message.find("[X]"), std::string::npos);
}

TEST_F(ScreensTest, HelpBoxesTakeTheirKeysAndValuesFromTheTable) {
  startAndPlay();
  const struct {
    const char* type;
    const char* header;
    const char* value;
  } cases[] = {{"PENALTY", "#time_header", ""}, {"HAZARD", "#hazard", "15"}, {"CARDS", "#cards", "30"},
               {"EXCHANGE", "#exchange_header", "4"}};
  for (const auto& c : cases) {
    main().popups.showGameInfo(c.type);
    // The box just opened is the last child. Casting to a reference throws if something else lies
    // on top, so a wrong box cannot pass unnoticed.
    auto& box = dynamic_cast<GameInfo&>(*main().children().back());
    EXPECT_EQ(box.title().text(), FontManager::toFirstCaps(LangTool::lookup(c.header))) << c.type;
    EXPECT_EQ(box.infoText().text().find("[X]"), std::string::npos) << c.type;
    // Rows without a value skip the search, because looking for an empty text succeeds anywhere.
    if (*c.value) {
      EXPECT_NE(box.infoText().text().find(c.value), std::string::npos) << c.type;
    }
    EXPECT_TRUE(box.shownPage().empty()) << c.type;
  }
  main().popups.showGameInfo("SAME_TRIBE");
  // Unlike the types in the table, this one shows a page of its own, named after the type.
  EXPECT_EQ(dynamic_cast<GameInfo&>(*main().children().back()).shownPage(), "SAME_TRIBE");
}

TEST_F(ScreensTest, TheConfirmationSaysWhatIsBoughtAndForHowMuch) {
  startAndPlay();
  const struct {
    const char* item;
    std::uint32_t price;
    const char* shows;
  } cases[] = {{"SELL_CARD", 12500, "Sell viking for 12,500 gold."},
               {"UPGRADE_XP", 2500, "2500"},
               {"EXCHANGE_CARDS", 0, "4"}};
  for (const auto& c : cases) {
    main().currentItem = c.item;
    main().currentPrice = c.price;
    main().popups.showBuyConfirm();
    ASSERT_TRUE(main().confirmBuy) << c.item;
    const auto text = main().confirmBuy->child<TextField>("infoText").text();
    // Searches for a part of the text instead of comparing all of it, since most of the wording
    // comes from the language table.
    EXPECT_NE(text.find(c.shows), std::string::npos) << c.item << ": " << text;
    EXPECT_EQ(text.find("[X]"), std::string::npos) << c.item;
    EXPECT_EQ(text.find("[Y]"), std::string::npos) << c.item;
    // An open box is not replaced by a later request, so it has to be closed before the next row
    // can show its own text.
    main().popups.cancelBuy();
    EXPECT_FALSE(shown("confirmBuy"));
  }
}

TEST_F(ScreensTest, TheMenuBarCountsDownToTheNextIncomeWindow) {
  startAndPlay();
  auto& text = main().menu->child<DisplayObjectContainer>("eventSymbol").child<TextField>("valueText");
  const struct {
    int hour, minute;
    std::string shows;
  } cases[] = {{5, 10, "6h 49m"}, {11, 10, "50m"}, {22, 0, "5h 59m"}, {3, 30, "30m"}};
  // The rows count towards noon and four o'clock: 11:10 plus 50m is 12:00 and 3:30 plus 30m is
  // 4:00. Where hours are shown the text reads a minute less, as 5:10 with 6h 49m.
  for (const auto& c : cases) {
    const auto now = fakes.clock.local();
    // Moves the wall clock by the difference to the wanted time, in milliseconds, and takes off
    // the current seconds to land on a full minute. The step may be negative: from 22:00 to 3:30
    // it is -66,600 seconds.
    fakes.clock.jumpWall(((c.hour - now.hour) * 3600LL + (c.minute - now.minute) * 60LL - now.second) * 1000);
    main().board.updateGlobalTimer();
    const std::string h = LangTool::translateQuick("#h"), m = LangTool::translateQuick("#min");
    std::string expected = c.shows;
    // Runs once at most, because the position is set to npos after the replacement. Searching
    // again could find an h inside the translated unit and never end.
    for (auto at = expected.find('h'); at != std::string::npos; at = std::string::npos) expected.replace(at, 1, h);
    // Takes the last m, as the hour unit put in before it may contain one too.
    expected.replace(expected.rfind('m'), 1, m);
    EXPECT_EQ(text.text(), expected) << c.hour << ":" << c.minute;
  }
}

TEST_F(ScreensTest, TheBackKeyClosesTheFirstOpenScreenOfItsList) {
  startAndPlay();
  // The card box is opened over the card screen, and one press of the back key may close only the
  // box.
  fakeScreen("cardScreen");
  fakeScreen("cardBox");
  EXPECT_TRUE(engine->input().back()) << "the back key never leaves the game";
  EXPECT_FALSE(shown("cardBox"));
  EXPECT_TRUE(shown("cardScreen"));
  // While one of these is shown the back key must leave the card screen alone. Each is removed
  // again at the end of its pass, so the next name is tested by itself.
  for (const char* blocker : {"rewardBox", "miningGame", "tutorialScreen", "loadingArea"}) {
    auto b = fakeScreen(blocker);
    engine->input().back();
    EXPECT_TRUE(shown("cardScreen")) << blocker;
    main().removeChild(b.get());
  }
  // A battle blocks the key through a flag, with no screen involved; clearing it makes the same
  // press work.
  main().isBattle = true;
  engine->input().back();
  EXPECT_TRUE(shown("cardScreen"));
  main().isBattle = false;
  engine->input().back();
  EXPECT_FALSE(shown("cardScreen"));
  EXPECT_TRUE(engine->input().back()) << "with nothing to close it does nothing, and stays";
}

TEST_F(ScreensTest, TheBackKeyClosesTheHighscoresAsTheirCloseButtonDoes) {
  startAndPlay();
  main().highscores.showHighscores();
  ASSERT_TRUE(main().highscores.isOpen());
  engine->input().back();
  EXPECT_FALSE(shown("highscoresScreen"));
  EXPECT_EQ(main().highscores.highscoresScreen, nullptr) << "a closed list takes no more replies";
}

TEST_F(ScreensTest, NullifyRemovesNamedBoxesOnly) {
  startAndPlay();
  auto named = fakeScreen("gameInfo");
  named->dispatch(MainScreens::kNullify, true);
  EXPECT_FALSE(shown("gameInfo"));
  auto unnamed = std::make_shared<Sprite>();
  main().addChild(unnamed);
  unnamed->dispatch(MainScreens::kNullify, true);
  // The sprite without a name has had the same event and still hangs on main(), so the name
  // decides what is removed.
  EXPECT_EQ(unnamed->parent(), &main());
}

TEST_F(ScreensTest, APressOnTheBlockerTurnsInputOffForHalfASecond) {
  startAndPlay();
  main().stack.killMouse();
  EXPECT_FALSE(main().mouseChildren());
  main().stack.killMouse();  // a second press during it changes nothing
  // Brackets the half second: input is still off after 0.4 seconds and on again after 0.6.
  run(0.4);
  EXPECT_FALSE(main().mouseChildren());
  run(0.2);
  EXPECT_TRUE(main().mouseChildren());
  // Over the stage the blocker takes no presses: the menu's items get them.
  EXPECT_NE(engine->input().targetAt(640, 680), nullptr);
  EXPECT_NE(engine->input().targetAt(640, 680)->name(), "mouseKiller");
}

TEST_F(ScreensTest, TheSettingsScreenWritesItsRecordAndReportsInOrder) {
  startAndPlay();
  main().popups.showSettings();
  ASSERT_TRUE(main().settingsScreen);
  auto& screen = *main().settingsScreen;
  std::vector<std::string> heard;
  for (const char* type : {"UPDATE", "UPDATE_SQL", "MUSIC", "CHECK_SOCIAL"}) {
    // Registered with the test as owner, so that one offOwner() call can remove all four. The type
    // is captured by value because the loop variable changes.
    screen.on(type, this, type, [&heard, type](Event&) { heard.emplace_back(type); });
  }
  // Called after the listeners are in place, otherwise an event sent by init would go unheard.
  screen.init(main().settings);
  EXPECT_TRUE(heard.empty()) << "init sends nothing";
  const bool music = main().settings->music;
  screen.box("musicBox").updateChecked();
  EXPECT_EQ(main().settings->music, !music);
  // The order is part of the check: MUSIC comes before the general UPDATE.
  EXPECT_EQ(heard, (std::vector<std::string>{"MUSIC", "UPDATE"}));
  heard.clear();
  screen.box("empireBox").updateChecked();
  EXPECT_EQ(heard, (std::vector<std::string>{"UPDATE", "UPDATE_SQL"}));
  heard.clear();
  screen.box("notifyNightBox").updateChecked();
  EXPECT_EQ(heard, (std::vector<std::string>{"UPDATE"}));
  heard.clear();
  const bool social = main().settings->social;
  screen.box("socialBox").updateChecked();
  EXPECT_EQ(heard, (std::vector<std::string>{"CHECK_SOCIAL"}));
  // The screen itself only sends CHECK_SOCIAL, without an UPDATE; the setting has changed because
  // main() handled that event.
  EXPECT_EQ(main().settings->social, !social) << "the document class decides and writes it";
  EXPECT_EQ(screen.box("refillBox").child("hitBox").width(), SettingsScreen::kWideHitArea);
  EXPECT_LT(screen.box("vibrateBox").child("hitBox").width(), SettingsScreen::kWideHitArea);
  // The handlers hold a reference to the local list heard, which ends with this test while the
  // screen may live on. They have to go first.
  screen.offOwner(this);
}

TEST_F(ScreensTest, ATapOnALabelTogglesItsBox) {
  startAndPlay();
  main().popups.showSettings();
  run(0.6);
  auto& box = main().settingsScreen->box("refillBox");
  const bool before = box.isChecked;
  // The point is given in the box's own coordinates, on its label, and turned into stage
  // coordinates because tap() works on the stage.
  const Point label = box.localToGlobal({250, 32});
  tap(label.x, label.y);
  EXPECT_EQ(box.isChecked, !before);
  // The tap has to reach the settings record as well, not just the box's own mark.
  EXPECT_EQ(main().settings->autoRefill, !before);
}

TEST_F(ScreensTest, TheMenuBarShowsANewPlayersCountersUnformatted) {
  startAndPlay();
  player().gold = 12000;
  main().save.saveGame();
  // No thousands separator here, although the purchase confirmation writes 12500 as "12,500".
  EXPECT_EQ(main().menu->counter("currencyItem").value(), "12000");
  // The cast drops any fraction of a point, so the counter is expected to show whole points.
  EXPECT_EQ(main().menu->counter("apItem").value(), std::to_string(static_cast<int>(player().ap)));
  // The button is addressed as "cards" while its clip is the child "cardsItem"; the clip's label
  // tells which state it is in.
  main().menu->activateButton("cards");
  EXPECT_EQ(main().menu->child<MovieClip>("cardsItem").currentLabel(), "active");
  main().menu->deactivateButton("cards");
  EXPECT_EQ(main().menu->child<MovieClip>("cardsItem").currentLabel(), "default");
  EXPECT_FALSE(main().menu->child("debugBtn").visible());
}

}  // namespace
}  // namespace rf
