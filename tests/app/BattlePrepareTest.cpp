// The battle preparation in the real game: how many vikings are picked for the player and how
// many are offered in each round for every size of deck, the strip and the strategy slots that
// follow, auto-select, the raid's rules and the strategy popup's offer.
#include <set>

#include "GameFixture.h"
#include "engine/text/TextField.h"
#include "model/Cards/UnitCard.h"
#include "model/Settings.h"
#include "model/Tiles/Tile.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardListPopup.h"
#include "screens/Prepare/CardSelection.h"
#include "screens/Prepare/PrepareScreen.h"
#include "screens/Prepare/StrategySelection.h"
#include "screens/Tiles/MobSetup.h"
#include "ui/lang/LangTool.h"

namespace rf {
namespace {

struct BattlePrepareTest : GameFixture {
  // A deck of exactly `size` new vikings.
  void deckOf(std::size_t size) {
    auto& p = player();
    p.cardDeck.clear();
    for (std::size_t i = 0; i < size; ++i) {
      auto unit = GAMERULES::getUnit("UNIT" + std::to_string(i % 3 + 1), 1, true);
      p.cards->addCard(unit);
      p.cardDeck.push_back(unit->GUID);
    }
  }
  PrepareScreen& open(bool recommended = false) {
    main().battle.showPrepareScreen(recommended);
    settle();
    EXPECT_TRUE(main().battle.prepareScreen);
    return *main().battle.prepareScreen;
  }
  // A real press on a view, through whatever lies above it (the blank pictures of the fixture
  // are small, so at their corner).
  void press(const DisplayObject& view) {
    const auto at = view.localToGlobal({2, 2});
    engine->input().press(at.x, at.y);
    engine->input().release(at.x, at.y);
    settle();
  }
  static std::size_t offered(const PrepareScreen& s) {
    std::size_t n = 0;
    for (auto* slot : {&s.selectList.card0, &s.selectList.card1, &s.selectList.card2}) n += slot->visible();
    return n;
  }
  static std::size_t stripCount(const PrepareScreen& s) {
    return static_cast<std::size_t>(s.unitCardList.horizontal.numChildren());
  }
};

TEST_F(BattlePrepareTest, PicksAndRoundsFollowTheDeckSize) {
  struct Case {
    std::size_t deck, prePicked, rounds, offer;
  };
  const Case cases[] = {{10, 10, 0, 0}, {11, 9, 1, 2},  {12, 9, 1, 2},
                        {20, 5, 5, 2},  {29, 0, 10, 2}, {30, 0, 10, 3}};
  startAndPlay();
  for (const auto& c : cases) {
    SCOPED_TRACE("deck of " + std::to_string(c.deck));
    EXPECT_EQ(PrepareScreen::prePicked(c.deck), c.prePicked);
    deckOf(c.deck);
    auto& screen = open();
    EXPECT_EQ(screen.selectedCards.size(), c.prePicked);
    EXPECT_EQ(stripCount(screen), c.prePicked);
    std::size_t rounds = 0;
    while (screen.choosing()) {
      ASSERT_EQ(offered(screen), c.offer);
      ASSERT_TRUE(screen.tint.mouseEnabled());
      press(screen.selectList.card1);
      ++rounds;
      ASSERT_LE(rounds, 10u);
    }
    run(1);
    EXPECT_EQ(rounds, c.rounds);
    // Ten distinct vikings of the deck, each also in the strip, shown once it landed.
    const std::set<std::string> chosen(screen.selectedCards.begin(), screen.selectedCards.end());
    EXPECT_EQ(chosen.size(), 10u);
    for (const auto& id : chosen) EXPECT_TRUE(player().isCardInDeck(id)) << id;
    EXPECT_EQ(stripCount(screen), 10u);
    for (const auto& item : screen.unitCardList.horizontal.children()) EXPECT_EQ(item->alpha(), 1);
    EXPECT_TRUE(screen.animatingCards.empty());
    // Every offered card left the pool, chosen or not.
    EXPECT_EQ(screen.availableCards.size(), c.deck - 10 - rounds * (c.offer - 1));
    // The strategy slots are up and the ready button takes taps.
    EXPECT_TRUE(screen.strategyList.visible());
    EXPECT_EQ(screen.strategyList.selectedCards.size(), 3u);
    EXPECT_TRUE(screen.readyBtn.mouseEnabled());
    EXPECT_FALSE(screen.readyBtn.child("tint").visible());
    EXPECT_FALSE(screen.tint.visible());
    const auto lineUp = screen.selectedCards;
    main().battle.startBattle();
    EXPECT_FALSE(shown("prepareScreen"));
    EXPECT_EQ(main().battle.battleCards, lineUp);
  }
}

TEST_F(BattlePrepareTest, TheReadyButtonStartsTheBattleWithTheSlotsAndTheLineUp) {
  startAndPlay();
  deckOf(12);
  auto& screen = open();
  // The ready button takes no press while the vikings are chosen.
  press(screen.readyBtn);
  EXPECT_TRUE(shown("prepareScreen"));
  press(screen.selectList.card0);
  ASSERT_FALSE(screen.choosing());
  const auto chosen = screen.selectedCards;
  const auto slots = screen.strategyList.selectedCards;
  press(screen.readyBtn);
  EXPECT_FALSE(shown("prepareScreen"));
  EXPECT_EQ(main().battle.battleCards, chosen);
  EXPECT_EQ(player().strategyCards, slots);
}

TEST_F(BattlePrepareTest, AutoSelectStartsAtOnceExceptInARaid) {
  startAndPlay();
  deckOf(30);
  main().settings->autoSelect = true;
  main().battle.showPrepareScreen();
  settle();
  EXPECT_FALSE(shown("prepareScreen"));
  ASSERT_EQ(main().battle.battleCards.size(), 10u);
  EXPECT_EQ(std::set<std::string>(main().battle.battleCards.begin(), main().battle.battleCards.end()).size(),
            10u);

  main().isRaiding = true;
  auto& raid = open();
  EXPECT_TRUE(raid.choosing());
  EXPECT_EQ(offered(raid), 3u);
  EXPECT_FALSE(raid.mobSetup.visible());
  // No set-up to preview: the panel tells where the defenders come from.
  const auto& note = raid.child<TextField>("noPreview");
  EXPECT_TRUE(note.visible());
  EXPECT_EQ(note.text(), LangTool::translateQuick("#prepare_raid_defenders"));
  EXPECT_NE(note.text().substr(0, 1), "#");
  EXPECT_EQ(flag("raid_quit"), "YES");
}

TEST_F(BattlePrepareTest, ATilePreviewShowsItsDefendersAndAVeilTapPulsesTheOffer) {
  startAndPlay();
  deckOf(20);
  auto tile = std::make_shared<Tile>(7, "GOLD", 2);
  tile->BOARD_ID = 1;
  tile->unitSetup = 3;
  main().battle.battleTile = tile;
  auto& screen = open();
  EXPECT_TRUE(screen.mobSetup.visible());
  EXPECT_EQ(screen.mobSetup.factionDifficulty.currentLabel(), "medium");
  press(screen.tint);
  EXPECT_GT(screen.selectList.card0.scaleX(), 1);
  run(0.7);
  EXPECT_EQ(screen.selectList.card0.scaleX(), 1);
  EXPECT_TRUE(screen.choosing());
}

TEST_F(BattlePrepareTest, TheStrategyPopupOffersUnlockedKindsAndConsumablesNotInASlot) {
  startAndPlay();
  deckOf(10);
  auto& p = player();
  p.consumableCards = {"HEAL_ALL", "STUN_ALL", "HEAL_ALL"};
  auto& screen = open();
  ASSERT_FALSE(screen.choosing());
  auto titles = [&] {
    std::vector<std::string> kinds;
    auto& popup = *main().battle.cardListPopup;
    for (const auto& item : popup.cardList.horizontal.children()) {
      auto* view = dynamic_cast<CardGraphics*>(item.get());
      kinds.push_back(std::dynamic_pointer_cast<StrategyCard>(view->card)->strategyType);
    }
    return kinds;
  };
  press(*screen.strategyList.addedCards[0]);
  ASSERT_TRUE(shown("cardListPopup"));
  const auto unlocked = GAMERULES::getPlayerUnlockedStrategyCards(p.getLevel());
  auto expected = unlocked;
  expected.insert(expected.end(), {"HEAL_ALL", "STUN_ALL", "HEAL_ALL"});
  EXPECT_EQ(titles(), expected);
  // Choosing the first "HEAL_ALL" puts it in the tapped slot; the next offer skips one copy.
  auto& popup = *main().battle.cardListPopup;
  press(*popup.cardList.horizontal.getChildAt(static_cast<int>(unlocked.size())));
  EXPECT_FALSE(shown("cardListPopup"));
  ASSERT_EQ(screen.strategyList.selectedCards[0]->strategyType, "HEAL_ALL");
  EXPECT_TRUE(screen.strategyList.selectedCards[0]->consumable);
  press(*screen.strategyList.addedCards[1]);
  expected = unlocked;
  expected.insert(expected.end(), {"STUN_ALL", "HEAL_ALL"});
  EXPECT_EQ(titles(), expected);
  main().battle.hideCardListPopup();
  EXPECT_FALSE(shown("cardListPopup"));
}

}  // namespace
}  // namespace rf
