// The captain ladders in the running game: which captain a ladder offers, the cost of a fight
// and its one confirmation, and the fight's start.
#include "GameFixture.h"

#include "engine/display/DisplayEvents.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/UnitCard.h"
#include "screens/Empire/CaptainPortrait.h"
#include "screens/Empire/CaptainScreen.h"
#include "screens/Empire/Captains.h"
#include "screens/Empire/EmpireScreen.h"
#include "ui/Buttons/CostButton.h"
#include "ui/popups/ConfirmBuy.h"

namespace rf {
namespace {

// Opens a captain ladder over the empire overview, presses its portraits and checks what a fight
// costs and starts. The count in captainsDefeated, kept under board and tribe as in 1_UNIT2,
// decides which of the five steps is offered. A press on that step first needs enough points, then
// passes a confirmation asked once per save, and only then takes the points and leads to the
// prepare screen. offers() turns the ladder's look into five letters so that a whole ladder is
// compared at once.
struct EmpireCaptainsTest : GameFixture {
  // Accepts the tribe as "2" or as "UNIT2"; both are used below. The overview must not be open
  // already when this is called, so tests that reopen a ladder over it call showCaptains()
  // themselves.
  void openLadder(double board, std::string tribe) {
    main().empire.showEmpire();
    settle();
    main().stack.close("gameInfo");
    main().captains.showCaptains(board, std::move(tribe));
    settle();
    ASSERT_TRUE(shown("captainScreen"));
  }
  CaptainScreen& ladder() { return *main().captains.captainScreen; }
  // What each of the five portraits offers: 'x' beaten, 'F' the fight, '.' not reachable.
  std::string offers() {
    std::string out;
    for (std::uint32_t i = 0; i < 5; ++i) {
      const auto& p = ladder().captain(i);
      // The fight button is looked at first, so a portrait showing both it and the checkmark would
      // read as F. The blank cover must show on exactly the portraits that have neither.
      const char c = p.invadeBtn.visible() ? 'F' : p.checkmark.visible() ? 'x' : '.';
      EXPECT_EQ(p.blankBg.visible(), c == '.') << i;
      out += c;
    }
    return out;
  }
  // Goes to the portrait and not to its fight button, so steps that show no button can be pressed
  // too.
  void press(std::uint32_t step) {
    ladder().captain(step).dispatch(events::MouseDown);
    settle();
  }
};

TEST_F(EmpireCaptainsTest, ALadderOffersTheNextCaptainOnly) {
  startAndPlay();
  struct Case {
    double beaten;
    // The number beaten is also the index of the captain offered: with 1 beaten, index 1 has the
    // fight. With 5 the index is past the last portrait, so nothing is offered.
    const char* offers;
  } cases[] = {{0, "F...."}, {1, "xF..."}, {4, "xxxxF"}, {5, "xxxxx"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offers);
    player().captainsDefeated["1_UNIT2"] = c.beaten;
    openLadder(1, "2");
    EXPECT_EQ(ladder().unitType, "UNIT2");
    EXPECT_EQ(offers(), c.offers);
    main().captains.hideCaptains();
    EXPECT_EQ(main().empire.empireScreen->boards.board(1).captains.unit(2).child("checkmark").visible(), c.beaten == 5)
        << "the overview marks a ladder beaten to its top";
    main().empire.hideEmpire();
    settle();
  }
  // A press on a captain beaten or out of reach does nothing.
  player().captainsDefeated["1_UNIT2"] = 1;
  openLadder(1, "UNIT2");
  press(0);
  press(3);
  EXPECT_FALSE(main().isCaptain);
  EXPECT_FALSE(shown("confirmBuy"));
  EXPECT_FALSE(shown("refillScreen"));
}

TEST_F(EmpireCaptainsTest, ABoardNeverShownOffersNoFightYet) {
  startAndPlay();
  // Only the list of unlocked boards is set. The player never enters board 2, which is when a
  // board gets its captainsDefeated entries, so this differs from a ladder with an entry of 0,
  // which offers its first captain.
  player().unlockedBoards = {1, 2};
  openLadder(2, "1");
  EXPECT_EQ(offers(), ".....");
  press(0);
  EXPECT_FALSE(main().isCaptain);
  EXPECT_FALSE(shown("confirmBuy"));
}

TEST_F(EmpireCaptainsTest, TheFirstFightIsConfirmedOnceAndEachCostsItsPoints) {
  startAndPlay();
  // One short of the 25 points a fight costs.
  player().ap = 24;
  openLadder(1, "3");
  EXPECT_FALSE(ladder().captain(0).invadeBtn.isEnabled);
  press(0);
  EXPECT_TRUE(shown("refillScreen")) << "too few points open the refill box";
  EXPECT_FALSE(shown("confirmBuy"));
  main().popups.hideRefillScreen();
  settle();

  // The look was set at opening; a press tests the points held now.
  player().ap = 60;
  press(0);
  ASSERT_TRUE(shown("confirmBuy"));
  EXPECT_EQ(store().get("CAPTAIN_CONFIRMED").text(), "OK") << "set before any answer";
  main().confirmBuy->child("noBtn").dispatch(events::MouseDown);
  settle();
  EXPECT_FALSE(main().isCaptain);
  // Declining costs nothing, yet it uses up the question: the next press starts the fight
  // directly.
  EXPECT_EQ(player().ap, 60);

  press(0);
  EXPECT_FALSE(shown("confirmBuy")) << "asked once ever";
  EXPECT_TRUE(main().isCaptain);
  // 60 held less 25 for the fight.
  EXPECT_EQ(player().ap, 35);
  EXPECT_EQ(main().captains.captainBoardID, 1);
  EXPECT_EQ(main().captains.captainType, "UNIT3");
  EXPECT_EQ(main().captains.captainDifficulty, 0);
  ASSERT_TRUE(main().captains.captainOpponent);
  EXPECT_EQ(main().captains.captainOpponent->upgradeBOOSTER, 2u);
  EXPECT_FALSE(shown("captainScreen"));
  EXPECT_FALSE(shown("empireScreen")) << "the overview closed for the fight";
  EXPECT_TRUE(shown("prepareScreen"));
  EXPECT_TRUE(main().isBattle);
}

TEST_F(EmpireCaptainsTest, AYesOnTheConfirmationPaysAndStartsTheFight) {
  startAndPlay();
  // Exactly the cost, the smallest amount that still starts a fight; it leaves 0.
  player().ap = 25;
  player().captainsDefeated["1_UNIT1"] = 2;
  openLadder(1, "1");
  press(2);
  ASSERT_TRUE(shown("confirmBuy"));
  main().confirmBuy->child("yesBtn").dispatch(events::MouseDown);
  settle();
  EXPECT_EQ(player().ap, 0);
  EXPECT_TRUE(main().isCaptain);
  EXPECT_EQ(main().captains.captainDifficulty, 2);
}

TEST_F(EmpireCaptainsTest, TheRecommendedBoxAndItsHelpShowAboveTheLadderForLargeArmies) {
  startAndPlay();
  openLadder(1, "1");
  EXPECT_FALSE(ladder().recommendedBox.visible());
  main().captains.hideCaptains();

  // Added on top of the cards the new game gave, so the army has more than 30 units whatever it
  // started with.
  for (int i = 0; i < 31; ++i) player().cards->unitCards.push_back(std::make_shared<UnitCard>());
  main().captains.showCaptains(1, "1");
  EXPECT_TRUE(ladder().recommendedBox.visible());
  ASSERT_TRUE(shown("gameInfo"));
  // A higher child index is drawn later and so lies on top.
  EXPECT_GT(main().getChildIndex(main().getChildByName("gameInfo")), main().getChildIndex(&ladder()))
      << "the help opens above the ladder";
  EXPECT_EQ(store().get("help_recommended").text(), "OK");
  main().stack.close("gameInfo");
  main().captains.hideCaptains();
  main().captains.showCaptains(1, "1");
  EXPECT_FALSE(shown("gameInfo")) << "once ever";
  ladder().recommendedBox.child("helpBtn").dispatch(events::MouseDown);
  settle();
  EXPECT_TRUE(shown("dialog"));
}

}  // namespace
}  // namespace rf
