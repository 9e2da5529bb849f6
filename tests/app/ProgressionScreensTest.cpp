// The upgrades screen, skill training and the mastery screen as a player meets them.
#include "GameFixture.h"

#include "app/MainTraining.h"
#include "engine/text/TextField.h"
#include "model/rules/GAMERULES.h"
#include "screens/Masteries/MasteryScreen.h"
#include "screens/Training/TrainingItems.h"
#include "screens/Upgrades/Upgrades.h"
#include "ui/Buttons/ButtonPurchase.h"
#include "ui/MenuItems/SkillMeter.h"
#include "ui/Tabs/Tabs.h"
#include "ui/lang/LangTool.h"
#include "ui/popups/ConfirmBuy.h"
#include "ui/popups/Dialog.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// The helpers fetch the screens through main() at each call, so they follow a screen that was
// closed and opened again. upgrades() and masteries() dereference the screen and need it to have
// been opened before.
struct ProgressionScreensTest : GameFixture {
  Upgrades& upgrades() { return *main().upgrades.upgradeScreen; }
  MovieClip& row(std::string_view kind) { return upgrades().child<MovieClip>("item" + std::string(kind)); }
  std::string meterText(std::string_view kind) { return row(kind).child<SkillMeter>("progressMeter").textValue.text(); }
  std::string priceText(std::string_view kind) { return row(kind).child<ButtonPurchase>("btn").child<TextField>("priceText").text(); }
  bool enabled(std::string_view kind) { return row(kind).child<ButtonPurchase>("btn").isEnabled; }
  // A press as the buttons hear it: a mouse event at the target's place, not a bare event.
  static void mouseDown(DisplayObject& target) {
    // The event carries the target's origin in global coordinates. It goes straight to the target,
    // whatever lies above it, and does not bubble, so only the target's own listeners act.
    MouseEvent e(events::MouseDown, target.localToGlobal({0, 0}));
    e.bubbles = false;
    target.dispatch(e);
  }
  void press(DisplayObject& target) {
    mouseDown(target);
    settle();
  }
  // Does nothing to the screen when no help is open, but always runs one second of game time,
  // which a running training counts too.
  void closeHelp() {
    if (auto* box = main().getChildByName("gameInfo")) mouseDown(box->asContainer()->child("close"));
    run(1);
  }
  void openUpgrades() {
    main().upgrades.showUpgrades();
    closeHelp();
  }
  // Unlike mouseDown(), this goes through the engine's input, so what lies on top at that place
  // gets the tap.
  void tap(double x, double y) {
    engine->input().press(x, y);
    engine->input().release(x, y);
    settle();
  }
  // Titles are compared without regard to case or trailing spaces. The cast to unsigned char is
  // needed because std::tolower is undefined for negative values, which bytes above 127 can have.
  static std::string plain(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    for (auto& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
  }
  TrainingItem& trainingRow(std::string_view kind) { return upgrades().trainingItems.item(kind); }
  std::string duration(std::string_view kind) { return trainingRow(kind).child<TextField>("duration").text(); }
  // Returns the last dialog among the children, the one drawn on top, or null when there is none.
  // The shared pointer keeps a closed dialog alive, so a new one can never have the same address
  // and be taken for it.
  std::shared_ptr<Dialog> lastDialog() {
    std::shared_ptr<Dialog> found;
    for (const auto& c : main().children()) {
      if (auto d = std::dynamic_pointer_cast<Dialog>(c)) found = d;
    }
    return found;
  }
  MasteryScreen& masteries() { return *main().masteries.masteryScreen; }
};

TEST_F(ProgressionScreensTest, FirstOpeningStartsAttackTrainingShowsTheHelpAndPointsAtTheStoreWhenShort) {
  startAndPlay();
  // Play has already started the first training; without its stored name, the opening of the
  // screen has to start it.
  store().erase(keys::TrainingID);
  main().upgrades.showUpgrades();
  settle();
  EXPECT_EQ(flag(keys::TrainingID), "ATK");
  EXPECT_EQ(flag(keys::TrainingActive), "YES");
  EXPECT_TRUE(shown("gameInfo"));
  EXPECT_EQ(flag("help_UPGRADES"), "OK");
  closeHelp();
  main().upgrades.hideStoreUpgrades();
  // The flag help_UPGRADES set by the first opening keeps the help away from now on.
  main().upgrades.showUpgrades();
  settle();
  EXPECT_FALSE(shown("gameInfo")) << "the help shows once";
  player().gold = 150;
  // The rows do not watch the gold; after a direct write they must be filled again before the
  // buttons and prices are right.
  main().upgrades.updateUpgradesContent();
  for (auto kind : Upgrades::kKinds) {
    EXPECT_FALSE(enabled(kind)) << kind;
    EXPECT_EQ(priceText(kind), "200") << kind;
  }
  EXPECT_EQ(popup::field(upgrades(), "goldText").text(), "150");
  // A press on a row the player cannot afford is not ignored: it opens no confirmation but makes
  // the gold item pulse for less than a second.
  press(row("XP").child("btn"));
  EXPECT_FALSE(main().confirmBuy) << "a disabled button buys nothing";
  EXPECT_GT(upgrades().child("currencyItem").scaleX(), 1.0) << "the gold item pulses";
  run(1);
  EXPECT_DOUBLE_EQ(upgrades().child("currencyItem").scaleX(), 1.0);
}

TEST_F(ProgressionScreensTest, RowsShowTheEffectThatPaysAndThePriceOfTheNextLevel) {
  startAndPlay();
  struct Case {
    const char* kind;
    std::uint32_t level;
    double gold;
    const char* effect;
    const char* price;
    bool enabled;
  } cases[] = {
      // The gold row shows what the gold rate really gains: 5 % a level.
      {"GOLD", 1, 300, "+5%", "270", true},
      {"UNIT2", 1, 100, "+2%", "270", false},
      {"XP", 13, 9894, "+65%", "9894", true},
      {"RESOURCE", 14, 13356, "+70%", "13,357", false},
      {"UNIT1", 20, 1e6, "+30%", "MAXED", false},
      {"BOOSTER", 20, 0, "+100%", "MAXED", false},
  };
  openUpgrades();
  for (const auto& c : cases) {
    // The level is set by name, as in upgradeGOLD. Gold equal to the price is enough, as 9894
    // shows for XP, while 13356 against 13,357 is one short. The thousands comma is absent from
    // four-digit prices, and a row at level 20 stays disabled however much gold there is.
    player().setLevel(std::string("upgrade") + c.kind, c.level);
    player().gold = c.gold;
    main().upgrades.updateUpgradesContent();
    EXPECT_EQ(meterText(c.kind), c.effect) << c.kind;
    EXPECT_EQ(priceText(c.kind), c.price) << c.kind;
    EXPECT_EQ(enabled(c.kind), c.enabled) << c.kind;
  }
  player().upgradeGOLD = 3;
  EXPECT_EQ(meterText("GOLD"), "+5%") << "not refilled until a purchase or an opening";
  // The expected text comes from the rate the game really pays, so the row cannot promise
  // something else. Rounding is needed because a rate such as 1.15 gives 14.999... in doubles,
  // which a plain cast would cut to 14.
  const double paid = (player().getGoldRate() - 1) * 100;
  main().upgrades.updateUpgradesContent();
  EXPECT_EQ(meterText("GOLD"), std::string("+").append(std::to_string(std::lround(paid))).append("%"));
}

TEST_F(ProgressionScreensTest, TheLastLevelIsBoughtThroughTheConfirmation) {
  startAndPlay();
  // One level below the top of 20, with just enough gold: 60000 - 59892 = 108 is left after the
  // purchase.
  player().upgradeUNIT3 = 19;
  player().gold = 60000;
  openUpgrades();
  EXPECT_EQ(priceText("UNIT3"), "59,892");
  press(row("UNIT3").child("btn"));
  ASSERT_TRUE(main().confirmBuy);
  ASSERT_TRUE(upgrades().upgradeItem);
  // The pending item holds the level that will be reached, not the present one, together with its
  // price.
  EXPECT_EQ(upgrades().upgradeItem->lvl, 20);
  EXPECT_EQ(upgrades().upgradeItem->price, 59892);
  press(main().confirmBuy->child("yesBtn"));
  EXPECT_EQ(player().upgradeUNIT3, 20u);
  EXPECT_DOUBLE_EQ(player().gold, 108);
  EXPECT_EQ(priceText("UNIT3"), "MAXED");
  EXPECT_EQ(meterText("UNIT3"), "+30%");
  EXPECT_FALSE(enabled("UNIT3"));
  // A maxed row is disabled like one that is too dear, but a press on it must not make the gold
  // item pulse.
  press(row("UNIT3").child("btn"));
  EXPECT_FALSE(main().confirmBuy);
  EXPECT_DOUBLE_EQ(upgrades().child("currencyItem").scaleX(), 1.0) << "a maxed row does not ask for gold";
}

TEST_F(ProgressionScreensTest, TheTabsSwitchBetweenUpgradesAndMasteriesAndCloseTheOther) {
  startAndPlay();
  openUpgrades();
  // The masteries tab lies here, the upgrades tab at 538. These are real taps, so they also show
  // that nothing covers the tabs on either screen.
  tap(742, 40);
  EXPECT_FALSE(shown("upgradeScreen"));
  ASSERT_TRUE(shown("masteryScreen"));
  // The board stays active beneath the mastery screen: the screen takes every tap, beside its
  // panel too.
  for (auto [x, y] : {std::pair{30.0, 400.0}, {640.0, 700.0}, {1260.0, 10.0}, {600.0, 250.0}}) {
    // The hit may be any part inside the screen, so the loop climbs its parents. It ends at the
    // mastery screen, or at null when the tap would have gone elsewhere.
    const DisplayObject* hit = engine->input().targetAt(x, y);
    while (hit && hit != main().masteries.masteryScreen.get()) hit = hit->parent();
    EXPECT_TRUE(hit) << x << "," << y;
  }
  tap(538, 40);
  EXPECT_FALSE(shown("masteryScreen"));
  EXPECT_TRUE(shown("upgradeScreen"));
  // The blank test pictures give the close button no area to tap: it sends what a tap sends.
  upgrades().child("closeBtn").dispatch(popup::kCloseWindow, true);
  settle();
  EXPECT_FALSE(shown("upgradeScreen"));
}

TEST_F(ProgressionScreensTest, TimeTexts) {
  struct Case {
    std::uint32_t seconds;
    const char* running;
    const char* list;
  } cases[] = {{7200, "2h0min", "2h0min"}, {148759, "41h19min", "41h"}, {148760, "41h19min", "41h"},
               {42, "42s", "42s"},       {60, "1min", "1min"},          {35999, "9h59min", "9h59min"}};
  // Times are cut, not rounded: 148759 s is 41 h 19 min 19 s and reads 41h19min. Seconds show only
  // below a minute. The list form drops the minutes for 41 hours but still has them at 35999 s,
  // one second under ten hours.
  for (const auto& c : cases) {
    EXPECT_EQ(MainTraining::runningTimeText(c.seconds), c.running) << c.seconds;
    EXPECT_EQ(MainTraining::listTimeText(c.seconds), c.list) << c.seconds;
  }
}

TEST_F(ProgressionScreensTest, TheFirstTrainingRunsOnTheClockAndSwitchingKeepsEachSkillsTime) {
  startAndPlay();
  EXPECT_EQ(main().trainingID, "ATK");
  openUpgrades();
  // The first level takes 7200 s, and closing the help has already run a second of it, so the text
  // is no longer 2h0min.
  EXPECT_EQ(duration("ATK"), "1h59min");
  EXPECT_TRUE(trainingRow("ATK").isTraining);
  // Read only now, since some of the training time has gone by while the screen was opened.
  const std::uint32_t start = main().trainingTimeLeft;
  run(5);
  EXPECT_EQ(main().trainingTimeLeft, start - 5);
  EXPECT_EQ(store().get("trainingTimeLeftATK").real(), start - 5);
  // ATK's remaining time is kept aside: the seven seconds below belong to HP alone, and ATK must
  // go on from this value.
  const std::uint32_t atkLeft = main().trainingTimeLeft;
  mouseDown(upgrades().trainingItems.item("HP"));
  settle();
  EXPECT_EQ(main().trainingID, "HP");
  EXPECT_EQ(flag("training_manual"), "OK");
  run(7);
  mouseDown(upgrades().trainingItems.item("ATK"));
  settle();
  EXPECT_EQ(main().trainingID, "ATK");
  EXPECT_EQ(main().trainingTimeLeft, atkLeft) << "time HP ran does not count for ATK";
  // HP started with its own full 7200 s. The 7193 s left are stored under its name and still shown
  // in its row after the switch back.
  EXPECT_EQ(store().get("trainingTimeLeftHP").real(), 7200 - 7);
  EXPECT_EQ(duration("HP"), "1h59min");
  EXPECT_FALSE(trainingRow("HP").isTraining);
}

TEST_F(ProgressionScreensTest, AnAbsenceLongerThanTheTrainingCompletesItOnceAndNothingStartsNext) {
  startAndPlay();
  ASSERT_EQ(main().trainingID, "ATK");
  // Three hours are one more than the first level needs. The hour left over is lost: the level
  // rises by one and no other training starts with it.
  away(3 * 3600);
  EXPECT_EQ(player().trainingATK, 1u);
  EXPECT_EQ(flag(keys::TrainingActive), "NO");
  // The stored name -1 stands for no training, so the second absence further down has nothing to
  // complete.
  EXPECT_EQ(flag(keys::TrainingID), "-1");
  EXPECT_EQ(store().get("trainingTimeLeftATK").real(), 0);
  EXPECT_TRUE(shown("gameInfo")) << "the first completion is explained";
  EXPECT_TRUE(main().menu->child<menu::Upgrades>("upgradesItem").active());
  closeHelp();
  away(3 * 3600);
  EXPECT_EQ(player().trainingATK, 1u);
  main().upgrades.showUpgrades();
  settle();
  // The menu item was lit by the completion; opening the screen puts it out.
  EXPECT_FALSE(main().menu->child<menu::Upgrades>("upgradesItem").active());
  // The finished training was started by the game, not picked from a row, so the hint to choose
  // one still shows.
  EXPECT_TRUE(upgrades().child("trainingHint").visible()) << "the player has never picked a skill";
  // The second level takes 10080 s. Nothing is running, so the row gives the full time.
  EXPECT_EQ(duration("ATK"), "2h48min");
}

TEST_F(ProgressionScreensTest, CompletingMasteryAndFoodPaysTheirPoints) {
  startAndPlay();
  struct Case {
    const char* kind;
    std::uint32_t level;
    // A pointer to member lets one loop check either kind of points on the player.
    double Player::*points;
    double paid;
    const char* effect;
  } cases[] = {{"MASTERY", 3, &Player::masteryPoints, 4, "+10"}, {"FOOD", 9, &Player::foodPoints, 4, "+22"}};
  openUpgrades();
  for (const auto& c : cases) {
    player().setLevel(std::string("training") + c.kind, c.level);
    const double before = player().*c.points;
    main().training.startTraining(c.kind);
    // Completes the training just started without running the clock: the level rises by one and
    // its points are paid at once.
    main().training.deactivateTraining();
    EXPECT_DOUBLE_EQ(player().*c.points, before + c.paid) << c.kind;
    EXPECT_EQ(player().level(std::string("training") + c.kind), c.level + 1) << c.kind;
    EXPECT_EQ(trainingRow(c.kind).child<SkillMeter>("progressMeter").textValue.text(), c.effect) << c.kind;
  }
  // FOOD went from 9 to 10 in the loop, which is its top level.
  EXPECT_EQ(duration("FOOD"), LangTool::translateQuick("#maxed", false, true));
  EXPECT_FALSE(trainingRow("FOOD").mouseEnabled()) << "a maxed row cannot be picked";
  // With every kind at its top level there is nothing left to train, which is again told by -1.
  for (const auto& kind : GAMERULES::TRAINING_TYPES) player().setLevel("training" + kind, 10);
  EXPECT_EQ(main().training.getNextTraining(), "-1");
}

TEST_F(ProgressionScreensTest, MasteryLevelsCostTheirNumberAndTheFreePointsLimitThem) {
  startAndPlay();
  // masteryPoints is the total earned, and buying does not reduce it. The screen shows the total
  // less the cost of all levels held, where level n costs n points: 4 - 1 = 3 after the first
  // purchase.
  player().masteryPoints = 4;
  main().masteries.showMasteryScreen();
  settle();
  auto& critical = masteries().row("CRITICAL");
  EXPECT_EQ(popup::field(masteries(), "mpText").text(), "4");
  EXPECT_TRUE(critical.canBuy());
  EXPECT_EQ(critical.cost(), 1u);
  press(critical.child("btn"));
  EXPECT_EQ(player().masteryUNIT1_CRITICAL, 1u);
  EXPECT_EQ(popup::field(masteries(), "mpText").text(), "3");
  // Tribe 2 has its own levels.
  auto& tribes = masteries().child<MovieClip>("cardType");
  mouseDown(tribes.child("item2"));
  settle();
  EXPECT_EQ(masteries().selectedViking, 2u);
  // Tribe 1 already has CRITICAL at level 1, where the next would cost 2; a cost of 1 shows that
  // tribe 2 starts from nothing.
  EXPECT_EQ(masteries().row("CRITICAL").cost(), 1u);
  player().masteryUNIT2_MORALE = 3;
  // 1 for tribe 1's CRITICAL, 1 + 2 + 3 = 6 for tribe 2's MORALE at level 3, and 4 free, exactly
  // the price of level 4. The points spent on one tribe count for the other too.
  player().masteryPoints = 1 + 6 + 4;
  // Levels and points written directly reach the rows only through init().
  masteries().init(player());
  EXPECT_EQ(masteries().row("MORALE").cost(), 4u);
  EXPECT_TRUE(masteries().row("MORALE").canBuy());
  press(masteries().row("MORALE").child("btn"));
  EXPECT_EQ(popup::field(masteries(), "mpText").text(), "0");
  for (const auto& kind : GAMERULES::MASTERY_LIST) EXPECT_FALSE(masteries().row(kind).canBuy()) << kind;
  // The levels held now cost 1 + 10 = 11 against a total of 8, so the free points are -3. The
  // screen shows the debt as it is and offers nothing.
  player().masteryPoints = -3 + 1 + 10;
  masteries().init(player());
  EXPECT_EQ(popup::field(masteries(), "mpText").text(), "-3");
  for (const auto& kind : GAMERULES::MASTERY_LIST) {
    EXPECT_FALSE(masteries().row(kind).canBuy()) << kind;
    EXPECT_TRUE(masteries().row(kind).child<MovieClip>("btn").child("tint").visible()) << kind;
  }
}

TEST_F(ProgressionScreensTest, RanksAreAnnouncedAtThreeSixAndEight) {
  startAndPlay();
  // Far more than the 36 points that levels 1 to 8 cost together, so only the level can stop a
  // purchase.
  player().masteryPoints = 1000;
  main().masteries.showMasteryScreen();
  settle();
  struct Case {
    std::uint32_t reached;
    const char* title;
    const char* bonus;
  } cases[] = {{1, nullptr, ""}, {3, "#expert", "8"}, {5, nullptr, ""}, {6, "#master", "20"}, {8, "#grand_master", "34"}};
  for (const auto& c : cases) {
    // Set one below the level to reach, so that the press buys exactly that level and a rank, if
    // any, is announced by a real purchase.
    player().masteryUNIT1_MORALE = c.reached - 1;
    masteries().init(player());
    auto before = lastDialog();
    press(masteries().row("MORALE").child("btn"));
    EXPECT_EQ(player().masteryUNIT1_MORALE, c.reached);
    auto dialog = lastDialog();
    if (!c.title) {
      // Levels 1 and 5 carry no rank: the top dialog must be the same as before the press, or none
      // in both.
      EXPECT_EQ(dialog, before) << c.reached;
      continue;
    }
    // A dialog left open by an earlier case does not count; it must be a new one.
    ASSERT_TRUE(dialog && dialog != before) << c.reached;
    EXPECT_EQ(plain(dialog->titleText().text()), plain(LangTool::translateQuick(c.title))) << c.reached;
    EXPECT_EQ(dialog->feedbackText().text(), popup::fill(LangTool::lookup("#mastery_bonus"), "[X]", c.bonus));
  }
  auto& top = masteries().row("MORALE");
  EXPECT_FALSE(top.canBuy()) << "level 8 is the top whatever the points";
  // The last case left MORALE at level 8, so all eight dots are lit.
  for (int i = 1; i <= 8; ++i) {
    EXPECT_EQ(top.child<MovieClip>("dots").child<MovieClip>("item" + std::to_string(i)).currentLabel(), "active");
  }
}

TEST_F(ProgressionScreensTest, TheMoraleHelpNamesTheTribeAndTheMoraleHit) {
  startAndPlay();
  main().masteries.showMasteryScreen();
  settle();
  // The tribe is chosen before the help is asked for, because the help text names the tribe
  // selected at that moment.
  mouseDown(masteries().child<MovieClip>("cardType").child("item3"));
  settle();
  mouseDown(masteries().child("helpBtnMORALE"));
  settle();
  ASSERT_TRUE(shown("gameInfo"));
  const std::string text = popup::field(*main().getChildByName("gameInfo")->asContainer(), "infoText").text();
  EXPECT_NE(text.find("icelandic"), std::string::npos) << text;
  EXPECT_NE(text.find("+50%"), std::string::npos) << text;
}

}  // namespace
}  // namespace rf
