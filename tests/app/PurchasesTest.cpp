// The purchase confirmation and what a "yes" pays and applies, item by item.
#include "GameFixture.h"

#include "core/Random.h"
#include "engine/text/TextField.h"
#include "model/Cards/BoosterCard.h"
#include "model/LevelManager.h"
#include "ui/lang/LangTool.h"
#include "ui/util/NumberManager.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/UnitCard.h"
#include "model/ModelServices.h"
#include "model/UpgradeItem.h"
#include "ui/popups/ConfirmBuy.h"
#include "ui/popups/PopupKit.h"

namespace rf {
namespace {

// Plays purchases through a running game and checks what they cost and change. A test starts play,
// sets the player's gold, points or cards, then opens the confirmation with ask() and answers it
// with press(). Both shownText() and press() work on main().confirmBuy, so a box has to be open
// before either is called. Card and chest sales also need boxViking or boxChest set first, because
// ask() carries just an item code and a price. The mixed-tier exchange skips the box and calls
// finishExchange() with scripted random draws.
struct PurchasesTest : GameFixture {
  void ask(std::string item, std::uint32_t price) {
    main().currentItem = std::move(item);
    main().currentPrice = price;
    main().purchases.showBuyConfirm();
  }
  std::string shownText() { return popup::field(*main().confirmBuy, "infoText").text(); }
  void press(std::string_view button) {
    // A failed ASSERT leaves press() alone, not the calling test. It keeps the next line from
    // following a null box, while the caller goes on to its own checks.
    ASSERT_TRUE(main().confirmBuy);
    main().confirmBuy->child(button).dispatch(events::MouseDown);
    settle();
  }
};

TEST_F(PurchasesTest, TheConfirmationFillsItsTextFromTheItemTable) {
  startAndPlay();
  auto& p = main().purchases;
  // Replaces [X] first and touches [Y] when a second value is given, so one helper serves texts
  // with one or two placeholders.
  auto fill = [](std::string key, std::string x, std::string y = "") {
    std::string text = popup::fill(LangTool::lookup(key), "[X]", x);
    return y.empty() ? text : popup::fill(text, "[Y]", y);
  };
  // The price does not always reach the text: 12500 becomes "12,500" and 9999 stays "9999", but
  // EXCHANGE_CARDS shows 4 whatever price it gets, here 77, and FB_RESTORE turns an XP of 0 into
  // level 1.
  struct Case {
    const char* code;
    std::uint32_t price;
    std::string expected;
  } cases[] = {
      {"RETAKE_TILE", 12500, fill("#confirm_retake", "12,500")},
      {"RETAKE_TILE", 9999, fill("#confirm_retake", "9999")},
      // What one level really pays: the gold upgrade adds 5 % to the gold rate, not 8.
      {"UPGRADE_GOLD", 270, fill("#confirm_gold", "270", "5")},
      {"UPGRADE_UNIT2", 200, fill("#confirm_viking2", "200", "2")},
      {"UPGRADE_XP", 200, fill("#confirm_xp", "200", "5")},
      {"EXCHANGE_CARDS", 77, fill("#confirm_exchange", "4")},
      {"SELL_CARD", 35, "Sell viking for 35 gold."},
      {"FB_RESTORE", 0, fill("#confirm_restore", "1")},
  };
  for (const auto& c : cases) EXPECT_EQ(p.confirmationText(c.code, c.price), c.expected) << c.code;
  // A restore shows the level the XP gives, never the XP.
  const double xp = LevelManager::getLevel("player", 0).maxXp * 3;
  const auto level = LevelManager::getLevel("player", xp).lvl;
  // Guards the example itself: at level 1 the next check would expect the same text as the table's
  // row for 0 XP and prove nothing new.
  EXPECT_GT(level, 1);
  EXPECT_EQ(p.confirmationText("FB_RESTORE", static_cast<std::uint32_t>(xp)),
            fill("#confirm_restore", NumberManager::applyDecimals(level)));
  EXPECT_FALSE(MainPurchases::isPaidItem("FREE_LUNCH"));
}

TEST_F(PurchasesTest, YesBuysWhatItsBoxShowedEvenWhenAnotherAskCameMeanwhile) {
  startAndPlay();
  player().gold = 1000;
  ask("UPGRADE_XP", 200);
  const std::string text = shownText();
  // A restore offer arrives under the open box: it neither replaces the box nor its purchase.
  ask("FB_RESTORE", 99999);
  // The second ask() has already overwritten currentItem and currentPrice, so an unchanged text
  // shows that the open box keeps its own purchase.
  EXPECT_EQ(shownText(), text);
  press("yesBtn");
  EXPECT_FALSE(shown("confirmBuy"));
  EXPECT_EQ(player().upgradeXP, 1u);
  EXPECT_EQ(player().gold, 800 + 40) << "the price, and the tutorial task's 40 gold back";
  // ask() left FB_RESTORE here; finding UPGRADE_XP again means that the answer put the box's own
  // item back before buying.
  EXPECT_EQ(main().currentItem, "UPGRADE_XP");
  EXPECT_FALSE(shown("loadingArea"));
}

TEST_F(PurchasesTest, DeclineByNoOrBesideTheBoxBuysNothing) {
  startAndPlay();
  player().gold = 1000;
  for (const char* way : {"noBtn", "bg"}) {
    ask("UPGRADE_GOLD", 200);
    run(0.6);
    if (std::string_view(way) == "bg") {
      // The backdrop is answered with the close event rather than a MouseDown, so it cannot go
      // through press().
      main().confirmBuy->child("bg").dispatch(popup::kCloseWindow);
      settle();
    } else {
      press(way);
    }
    EXPECT_FALSE(shown("confirmBuy")) << way;
    // Checked apart from the display list: the pointer has to be cleared too, as a box that is
    // merely hidden would still be reachable through it.
    EXPECT_FALSE(main().confirmBuy) << way;
  }
  EXPECT_EQ(player().upgradeGOLD, 0u);
  EXPECT_EQ(player().gold, 1000);
  // A restore must be answered: its backdrop takes no presses.
  ask("FB_RESTORE", 0);
  EXPECT_FALSE(main().confirmBuy->child("bg").mouseEnabled());
}

TEST_F(PurchasesTest, EveryUpgradePaysItsGoldAndRaisesItsLevel) {
  startAndPlay();
  struct Case {
    const char* type;
    // A pointer to member lets one loop read a different level field of the player for each row.
    std::uint32_t Player::*level;
  } cases[] = {{"XP", &Player::upgradeXP},           {"GOLD", &Player::upgradeGOLD},
               {"UNIT1", &Player::upgradeUNIT1},     {"UNIT2", &Player::upgradeUNIT2},
               {"UNIT3", &Player::upgradeUNIT3},     {"RESOURCE", &Player::upgradeRESOURCE},
               {"BOOSTER", &Player::upgradeBOOSTER}};
  for (const auto& c : cases) {
    // Gold is set again on each pass so that the rows do not depend on one another: 500 - 270
    // leaves 230, and the XP row ends at 230 + 40 = 270.
    player().gold = 500;
    // The price travels in the UpgradeItem, and the call ends with an open confirmation, which the
    // press below answers.
    main().purchases.upgradeItem(UpgradeItem(c.type, 1.05, 1, 270));
    press("yesBtn");
    EXPECT_EQ(player().*c.level, 1u) << c.type;
    // The first XP upgrade also completes a tutorial task, which pays 40 gold.
    EXPECT_EQ(player().gold, std::string_view(c.type) == "XP" ? 270 : 230) << c.type;
  }
  // The XP upgrade completes its tutorial task, once.
  const auto pending = store().get("pendingTutorials").list();
  // Counts entries equal to 5 after all seven upgrades, so a second entry added by a later upgrade
  // would fail as surely as a missing one.
  EXPECT_EQ(std::count_if(pending.begin(), pending.end(), [](const Value& v) { return v.real() == 5; }), 1);
}

TEST_F(PurchasesTest, AChestSoldLiftsThePointsPastAHundredAndRestsTheCycle) {
  startAndPlay();
  auto chest = std::make_shared<ChestCard>();
  player().cards->addCard(chest);
  player().ap = 95;
  // Taking 0 points leaves the 95 as they are. The assertion after it makes sure the timer runs
  // before the sale, without which finding it stopped later would mean nothing.
  main().points.decreaseAp(0);
  ASSERT_TRUE(main().apTimer && main().apTimer->running());
  main().purchases.boxChest = chest;
  ask("SELL_CHEST", 20);
  press("yesBtn");
  // The price of a chest is paid out in points, not gold: 95 + 20 = 115, with no cut at 100.
  EXPECT_EQ(player().ap, 115);
  EXPECT_FALSE(main().apTimer->running());
  EXPECT_EQ(main().apTick, 0);
  EXPECT_TRUE(player().cards->chestCards.empty());
}

TEST_F(PurchasesTest, ASoldVikingFreesItsBoosterAndACureClearsItsWeakness) {
  startAndPlay();
  auto viking = std::make_shared<UnitCard>();
  auto booster = std::make_shared<BoosterCard>();
  viking->boosterCard = booster;
  // The link is held on both sides, by pointer in the viking and by GUID in the booster. The sale
  // has to reset the booster's side to "-1", or it would name a card that is gone.
  booster->boostedCardID = viking->GUID;
  player().cards->addCard(viking);
  const double gold = player().gold;
  main().purchases.boxViking = viking;
  ask("SELL_CARD", 35);
  press("yesBtn");
  EXPECT_EQ(booster->boostedCardID, "-1");
  EXPECT_EQ(player().gold, gold + 35);
  const auto cards = player().cards->getAllCards();
  // Compares shared pointers, so it looks for this very card and not for one with equal values.
  EXPECT_EQ(std::find(cards.begin(), cards.end(), viking), cards.end());

  auto weak = std::make_shared<UnitCard>();
  weak->deadCount = 3;
  weak->deadTime = 1000;
  player().crystals = 5;
  // The weak viking is never added to the player's cards; the cure works on boxViking alone.
  main().purchases.boxViking = weak;
  ask("CURE_CARD", 1);
  press("yesBtn");
  EXPECT_EQ(weak->deadCount, 0u);
  EXPECT_EQ(weak->deadTime, -1);
  // The cure is paid in crystals: 5 - 1 = 4.
  EXPECT_EQ(player().crystals, 4);
}

TEST_F(PurchasesTest, AnExchangeOfMixedTiersDrawsTheHigherTierByItsChance) {
  startAndPlay();
  struct Case {
    double chanceRoll;
    // With a chance of 50 the roll has to be below one half: 0.49 gives tier 3, while 0.50 exactly
    // stays at tier 2.
    double expectedTier;
  } cases[] = {{0.49, 3}, {0.50, 2}};
  for (const auto& c : cases) {
    std::vector<std::shared_ptr<UnitCard>> four;
    for (int i = 0; i < 4; ++i) {
      four.push_back(std::make_shared<UnitCard>());
      player().cards->addCard(four.back());
    }
    // A copy taken after the four cards are added, so it holds still while the exchange changes
    // the player's cards.
    const auto before = player().cards->getAllCards();
    auto& p = main().purchases;
    p.exchangeSelection = four;
    p.exchangeTier = 2;
    p.exchangeChance = 50;
    // The chance roll, the tribe, then draws that make no rarer card.
    ScriptedRandom rules({c.chanceRoll, 0.0, 0.999, 0.0, 0.999});
    // The scope is declared after the random source it points to and is therefore destroyed first.
    // Both live for one pass, so the next row starts its own sequence from the beginning.
    ModelServices::Scope scope(&rules);
    p.finishExchange();
    const auto after = player().cards->getAllCards();
    // Four cards go and one comes, a net loss of three.
    EXPECT_EQ(after.size(), before.size() - 3) << c.chanceRoll;
    std::vector<std::shared_ptr<Card>> made;
    for (const auto& card : after) {
      if (std::find(before.begin(), before.end(), card) == before.end()) made.push_back(card);
    }
    // Has to be an ASSERT, because made[0] is read next.
    ASSERT_EQ(made.size(), 1u) << c.chanceRoll;
    EXPECT_EQ(made[0]->tier, c.expectedTier) << c.chanceRoll;
    for (const auto& v : four) EXPECT_EQ(std::find(after.begin(), after.end(), v), after.end());
  }
}

}  // namespace
}  // namespace rf
