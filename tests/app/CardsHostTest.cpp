// The card collection on the real game: opening and closing it from the menu bar, its hints, the
// chest box, the viking card box and the card exchange as the document class hosts them.
#include "GameFixture.h"

#include "engine/display/Stage.h"
#include "engine/text/TextField.h"
#include "model/Cards/BoosterCard.h"
#include "model/Cards/CardCollection.h"
#include "model/Cards/ChestCard.h"
#include "model/Cards/UnitCard.h"
#include "model/LevelManager.h"
#include "model/ModelServices.h"
#include "model/TimeManager.h"
#include "model/Reward.h"
#include "model/rules/GAMERULES.h"
#include "screens/Cards/ArmoryBox.h"
#include "screens/Cards/BoosterGraphics.h"
#include "screens/Cards/XpMeter.h"
#include "screens/Cards/CardBox.h"
#include "screens/Cards/CardEvents.h"
#include "screens/Cards/CardGraphics.h"
#include "screens/Cards/CardList.h"
#include "screens/Cards/CardListCollection.h"
#include "screens/Cards/CardListExchange.h"
#include "screens/Cards/CardListPopup.h"
#include "screens/Cards/CardSorting.h"
#include "screens/Cards/CardScreen.h"
#include "screens/Cards/ChestBox.h"
#include "screens/GameScreens/RewardBox.h"
#include "ui/Buttons/ButtonEvents.h"
#include "ui/MenuItems/Hints.h"
#include "ui/popups/ConfirmBuy.h"
#include "ui/popups/GameInfo.h"
#include "ui/scroll/IOSScrollArea.h"

namespace rf {
namespace {

// Plays the card collection through the running game: the cases change the player's cards, open a
// screen or box, and send it the events its buttons and lists would send. MainCards owns the open
// screens and drops them at closing, while the cards themselves belong to the player. A handler
// reads what the screen has selected, so selectedChest or selectedCard is set before the event is
// dispatched. What must survive is checked after restart(), which leaves just what was saved.
struct CardsHostTest : GameFixture {
  MainCards& cards() { return main().cards; }
  // Dereferences the open screen, so it may be called between opening and closing only; the
  // pointer is empty otherwise.
  CardScreen& screen() { return *cards().cardScreen; }

  // More vikings by a reward, as the game adds them: they join the deck while it holds fewer than 30.
  void addVikings(int n, double tier = 1) {
    std::vector<std::shared_ptr<Card>> made;
    for (int i = 0; i < n; ++i) made.push_back(GAMERULES::getUnit("UNIT1", tier, true));
    // The six leading amounts are zero, so the vikings are all this reward brings.
    Reward reward(0, 0, 0, 0, 0, 0, made);
    player().parseReward(reward);
  }
  std::size_t vikings() { return player().cards->unitCards.size(); }
  void openFromMenu() {
    main().menu->child("cardsItem").dispatch(events::MouseDown);
    settle();
  }
  void close(EventDispatcher& box) {
    Event e{std::string(buttonEvents::CloseWindow), true};
    box.dispatch(e);
    settle();
  }
  void yes() {
    // A failed ASSERT leaves this helper but not the test that called it, so the caller carries on
    // with its own checks.
    ASSERT_TRUE(main().confirmBuy);
    main().confirmBuy->child("yesBtn").dispatch(events::MouseDown);
    settle();
  }
  void back() {
    engine->input().back();
    settle();
  }
  // A higher index lies further to the front, which is how the tests compare what covers what.
  int indexOf(std::string_view name) { return main().getChildIndex(main().getChildByName(name)); }
  HelpSwiper& swiper() { return screen().child<HelpSwiper>("helpSwiper"); }
  // Picks the first offered spare in the exchange, as a tap does.
  void chooseSpare() {
    auto& offer = cards().cardListExchange->cardList.horizontal;
    ASSERT_GT(offer.numChildren(), 0);
    // The first child is a new card at each call, because a chosen spare leaves the front of the
    // offer. Repeated calls therefore choose different spares.
    Event e{std::string(cardEvents::CardSelected), true};
    offer.getChildAt(0)->dispatch(e);
  }
};

TEST_F(CardsHostTest, TheFirstOpeningHintsAtTheSwipeAndTheCollectionOnce) {
  startAndPlay();
  // The hint needs more vikings than this limit, so a smaller starting collection would make the
  // checks below meaningless.
  ASSERT_GT(player().cards->unitCards.size(), MainCards::kSwipeHintCards);
  openFromMenu();
  ASSERT_TRUE(shown("cardScreen"));
  EXPECT_EQ(indexOf("cardScreen"), indexOf("menu") + 1) << "directly above the menu bar";
  EXPECT_TRUE(swiper().visible());
  EXPECT_TRUE(shown("gameInfo"));
  EXPECT_EQ(flag("help_CARDS"), "OK");
  // Stands in for a finger on the list: this event alone ends the hint and stores that swiping was
  // learnt.
  Event drag{std::string(scrollEvents::DraggingCheck), true};
  screen().unitCardList.scrollArea.dispatch(drag);
  run(0.5);
  EXPECT_FALSE(swiper().visible());
  EXPECT_EQ(flag("CARDS_DRAGGED"), "OK");
  close(screen().closeBtn);
  EXPECT_FALSE(shown("cardScreen"));
  EXPECT_FALSE(cards().cardScreen);
  // The help box outlives the collection, so it is closed by hand; otherwise the last check would
  // find the old one.
  main().stack.close("gameInfo");
  openFromMenu();
  EXPECT_FALSE(swiper().visible()) << "the swipe was learnt";
  EXPECT_FALSE(shown("gameInfo"));
}

TEST_F(CardsHostTest, NineVikingsShowNoSwipeHintAndTheTutorialShowsNoHelp) {
  startAndPlay();
  while (vikings() > MainCards::kSwipeHintCards) player().cards->removeCard(*player().cards->unitCards.back());
  // The deck stores GUIDs, not cards, so it is rebuilt from the vikings that remain after the
  // removal.
  player().cardDeck.clear();
  for (const auto& unit : player().cards->unitCards) player().cardDeck.push_back(unit->GUID);
  openFromMenu();
  EXPECT_FALSE(swiper().visible());
  cards().hideCardScreen();
  main().stack.close("gameInfo");
  // Forgets that the help was seen. Its absence below is then due to the tutorial and not to the
  // first opening.
  main().save.set("help_CARDS", Value{});
  // Gives the chest help a reason to appear, so that its missing flag says something.
  player().cards->addCard(std::make_shared<ChestCard>());
  addVikings(30);  // 39: more than a deck, so the swap help may still show
  // The second argument opens the collection as the tutorial does.
  cards().showCardScreen(nullptr, true, "CURE");
  EXPECT_FALSE(swiper().visible());
  EXPECT_FALSE(main().save.has("help_CARDS"));
  EXPECT_FALSE(main().save.has("help_CHEST"));
  EXPECT_EQ(flag("help_DECK_READY"), "OK") << "the deck's help boxes still can";
}

TEST_F(CardsHostTest, ClosingSavesTheDeckAndTheSortIsKept) {
  startAndPlay();
  addVikings(25);  // 35 vikings, 30 in the deck
  openFromMenu();
  screen().sortingUnits.dispatch(events::MouseDown);
  EXPECT_EQ(flag("CARD_SORT"), "TYPE");
  // Swap one viking out and another in: the full deck is stored at once, saved at the close.
  screen().swapBtn.dispatch(events::MouseDown);
  auto* out = dynamic_cast<CardGraphics*>(screen().unitCardList.horizontal.getChildAt(0));
  Event tap{std::string(cardEvents::CardSelected), true};
  out->dispatch(tap);
  run(0.3);
  auto* in = dynamic_cast<CardGraphics*>(screen().unitCardListOther.horizontal.getChildAt(1));
  // Both GUIDs are copied before the second tap, so the later checks depend neither on these views
  // nor on the screen, which is gone after the restart.
  const std::string joined = in->card->GUID;
  const std::string left = out->card->GUID;
  in->dispatch(tap);
  run(0.3);
  EXPECT_TRUE(player().isCardInDeck(joined));
  EXPECT_FALSE(player().isCardInDeck(left));
  back();  // the back key closes it as the close button does
  EXPECT_FALSE(shown("cardScreen"));
  // Throws away the state in memory, so the deck and the sort found below come from the save.
  restart();
  run(1);
  EXPECT_TRUE(player().isCardInDeck(joined));
  EXPECT_FALSE(player().isCardInDeck(left));
  // One out and one in: the swap must leave the deck at its full 30.
  EXPECT_EQ(player().cardDeck.size(), 30u);
  openFromMenu();
  EXPECT_EQ(screen().unitSort, "TYPE");
}

TEST_F(CardsHostTest, TheSavedDeckToastNamesNoMissingText) {
  startAndPlay();
  // Drops what the start has logged, so the loop judges the lines written for the toast alone.
  logged.clear();
  main().cards.cardsSaved();
  EXPECT_TRUE(shown("toaster"));
  // A text key without an entry shows up in the log as "not found".
  for (const auto& line : logged) EXPECT_EQ(line.find("not found"), std::string::npos) << line;
}

TEST_F(CardsHostTest, NewBoostersAndChestsLightTheCardsButtonUntilTheirHelpWasSeen) {
  startAndPlay();
  auto& item = main().menu->child<MovieClip>("cardsItem");
  Reward boosters;
  boosters.CARDS = {std::make_shared<BoosterCard>()};
  boosters.CARDS[0]->TYPE = "BOOSTER";
  player().parseReward(boosters);
  // Frame 2 is the lit state of the button and frame 1 the plain one.
  EXPECT_EQ(item.currentFrame(), 2) << "active";
  openFromMenu();
  EXPECT_EQ(item.currentFrame(), 1);
  EXPECT_EQ(flag("help_BOOSTER"), "OK");
  // Its help box shows a sample booster beside a sample viking.
  auto& help = main().child<GameInfo>("gameInfo");
  EXPECT_EQ(help.shownPage(), "BOOSTER");
  auto& page = help.child<MovieClip>("items");
  EXPECT_EQ(page.child<BoosterGraphics>("cardBooster").card->effectType, "ATK");
  EXPECT_TRUE(page.child<CardGraphics>("cardGraphics").unitCard);
  cards().hideCardScreen();
  // The same reward again, but help_BOOSTER is now set, so the button stays plain.
  player().parseReward(boosters);
  EXPECT_EQ(item.currentFrame(), 1) << "the booster help was seen";
  Reward consumables;
  consumables.CONSUMABLES = {"HEAL_ALL"};
  for (int i = 0; i < 2; ++i) player().parseReward(consumables);
  int dialogs = 0;
  // Counts by name, since shown() could not tell one dialog from two.
  for (const auto& c : main().children()) dialogs += c->name() == "dialog";
  EXPECT_EQ(dialogs, 1) << "only the first consumable explains itself";
}

TEST_F(CardsHostTest, AnOpenedChestIsAppliedShownAndSavedAndTheBackKeyKeepsItClosed) {
  startAndPlay();
  auto chest = std::make_shared<ChestCard>();
  chest->tier = 1;
  chest->reward = std::make_shared<Reward>(250);
  chest->reward->CARDS = {std::make_shared<BoosterCard>()};
  chest->reward->CARDS[0]->TYPE = "BOOSTER";
  player().cards->addCard(chest);
  const double gold = player().gold;
  openFromMenu();
  // The event carries no chest: its handler takes the one selected on the screen.
  screen().selectedChest = chest;
  screen().dispatch(cardScreenEvents::ChestSelected);
  ASSERT_TRUE(shown("chestBox"));
  // The back key during the opening closes the box and the chest stays as it was.
  cards().chestBox->openBtn.dispatch(events::MouseDown);
  back();
  // Two seconds are enough for an opening to finish, as the second try below shows. Nothing having
  // happened by then means the back key really cancelled it.
  run(2);
  EXPECT_FALSE(shown("chestBox"));
  EXPECT_FALSE(shown("rewardBox"));
  EXPECT_EQ(player().cards->chestCards.size(), 1u);
  // The selection survived the closed box, so the event alone opens the same chest again.
  screen().dispatch(cardScreenEvents::ChestSelected);
  cards().chestBox->openBtn.dispatch(events::MouseDown);
  run(2);
  EXPECT_FALSE(shown("chestBox"));
  ASSERT_TRUE(shown("rewardBox"));
  EXPECT_TRUE(main().child<RewardBox>("rewardBox").isChest());
  EXPECT_EQ(player().gold, gold + 250);
  EXPECT_TRUE(player().cards->chestCards.empty());
  EXPECT_EQ(player().cards->boosterCards.size(), 1u);
  // The screen keeps its own strips beside the player's collection, and both must follow the
  // opening.
  EXPECT_EQ(screen().chestCards.size(), 0u);
  EXPECT_EQ(screen().boosterCards.size(), 1u);
  // The collection is still open here, so the gold cannot owe its saving to closing the screen.
  restart();
  EXPECT_EQ(player().gold, gold + 250) << "saved with the opening";
  EXPECT_TRUE(player().cards->chestCards.empty());
}

TEST_F(CardsHostTest, ASoldChestPaysPointsAndLeavesTheStrip) {
  startAndPlay();
  auto chest = std::make_shared<ChestCard>();
  chest->tier = 3;
  player().cards->addCard(chest);
  player().ap = 90;
  openFromMenu();
  screen().selectedChest = chest;
  screen().dispatch(cardScreenEvents::ChestSelected);
  cards().chestBox->sellBtn.dispatch(events::MouseDown);
  yes();
  // A chest of tier 3 pays 240 points: 90 + 240 = 330.
  EXPECT_EQ(player().ap, 330);
  EXPECT_FALSE(shown("chestBox"));
  EXPECT_TRUE(screen().chestCards.empty());
}

TEST_F(CardsHostTest, TheCardBoxRenamesUpgradesAndCures) {
  startAndPlay();
  openFromMenu();
  auto* view = dynamic_cast<CardGraphics*>(screen().unitCardList.horizontal.getChildAt(0));
  // The box edits the view selected here, and that same view must later show the new name.
  screen().selectedCard = view;
  screen().dispatch(cardScreenEvents::EditCard);
  ASSERT_TRUE(shown("cardBox"));
  auto& box = *cards().cardBox;
  // Shares ownership of the viking, so its fields can be read here whatever the box does.
  auto unit = box.card;
  const std::string oldName = unit->unitName;
  struct Case {
    std::string typed;
    std::string name;
    bool dialog;
  };
  // The name button works in two steps: the first press empties the field and gives it the focus,
  // the second takes the typed text and releases the focus. Nothing typed keeps the old name, and
  // letters outside ASCII must come through whole.
  for (const auto& c : {Case{"", oldName, false}, Case{"Ásbjörn", "Ásbjörn", false}}) {
    box.nameBtn.dispatch(events::MouseDown);
    EXPECT_EQ(box.nameField().text(), "") << "rename empties the field";
    EXPECT_EQ(engine->stage().focus(), &box.nameField());
    box.nameField().setText(c.typed);
    box.nameBtn.dispatch(events::MouseDown);
    EXPECT_EQ(unit->unitName, c.name);
    EXPECT_EQ(engine->stage().focus(), nullptr);
  }
  EXPECT_EQ(view->nameText.text(), "Ásbjörn") << "the collection redraws the viking";

  player().gold = 1000;
  // The gold was set behind the box's back, so the box is refreshed before its buttons are used.
  box.refresh();
  box.armoryBox.atkItem.btn.dispatch(events::MouseDown);  // the first also completes the armoury task
  EXPECT_EQ(unit->weaponLvl, 1u);
  EXPECT_EQ(box.armoryBox.atkCost, GAMERULES::getUnitArmoryCost(*unit, "weapon")) << "refreshed for the next level";
  EXPECT_EQ(main().save.get(keys::TutorialsCompleted).list().back().real(), 7);
  const double gold = player().gold;
  // Read before the press, because a purchase replaces the cost with that of the next level. Gold
  // is also measured anew, after the weapon and its task are settled.
  const std::uint32_t price = box.armoryBox.armorCost;
  box.armoryBox.armorItem.btn.dispatch(events::MouseDown);
  EXPECT_EQ(unit->armorLvl, 1u);
  EXPECT_EQ(player().gold, gold - price);

  unit->deadCount = 3;
  // The viking fell just now, so no waiting time has passed that could count towards its recovery.
  unit->deadTime = TimeManager::getTotalHours();
  // Without crystals the cure leads to the offer of more instead of the confirmation.
  player().crystals = 0;
  box.refresh();
  ASSERT_TRUE(box.cureBtn.visible());
  box.cureBtn.child("crystalBtn").dispatch(events::MouseDown);
  EXPECT_TRUE(shown("moreCrystals"));
  main().popups.hideMoreCrystals();
  player().crystals = 5;
  box.cureBtn.child("crystalBtn").dispatch(events::MouseDown);
  yes();
  EXPECT_EQ(unit->deadCount, 0u);
  // One crystal of the five pays for the cure.
  EXPECT_EQ(player().crystals, 4);
  EXPECT_FALSE(box.cureBtn.visible());
  restart();
  // The local unit is the object from before the restart; its GUID finds the one that was loaded.
  EXPECT_EQ(player().cards->getCardByID(unit->GUID)->unitName, "Ásbjörn");
  EXPECT_EQ(player().cards->getCardByID(unit->GUID)->weaponLvl, 1u);
}

TEST_F(CardsHostTest, ClosingTheCureTutorialsBoxClosesTheCollection) {
  startAndPlay();
  cards().showCardScreen(nullptr, true, "CURE");
  // showCardBox() takes no card, so the viking is selected first.
  screen().selectedCard = dynamic_cast<CardGraphics*>(screen().unitCardList.horizontal.getChildAt(0));
  cards().showCardBox(nullptr, true);
  // In the tutorial the cure is labelled free and its price text is hidden.
  EXPECT_TRUE(cards().cardBox->freeText.visible());
  EXPECT_FALSE(cards().cardBox->cureBtn.child("textValue").visible());
  close(cards().cardBox->child("closeBtn"));
  EXPECT_FALSE(shown("cardBox"));
  EXPECT_FALSE(shown("cardScreen"));
}

TEST_F(CardsHostTest, AnExchangeTradesFourSparesForOneAndOnlyTheFirstAsks) {
  startAndPlay();
  addVikings(30);  // 40 vikings, 10 spares
  openFromMenu();
  screen().exchangeBtn.dispatch(events::MouseDown);
  ASSERT_TRUE(shown("cardListExchange"));
  // Good for the choosing and the first trade; after that the exchange is read from its owner
  // again.
  auto& exchange = *cards().cardListExchange;
  EXPECT_EQ(exchange.allCards.size(), 10u);
  chooseSpare();
  chooseSpare();
  exchange.exchangeBtn.dispatch(events::MouseDown);
  EXPECT_TRUE(shown("dialog")) << "two more to choose";
  // Makes five taps with the two above, of which four count.
  for (int i = 0; i < 3; ++i) chooseSpare();
  EXPECT_EQ(exchange.selectedCards.size(), 4u) << "a fifth tap does nothing";
  // Copied before the trade, which empties the selection.
  std::vector<std::string> given;
  for (const auto& card : exchange.selectedCards) given.push_back(card->GUID);
  exchange.exchangeBtn.dispatch(events::MouseDown);
  ASSERT_TRUE(main().confirmBuy) << "the first exchange asks";
  yes();
  // Four go and one comes: 40 - 4 + 1 = 37. The new card may be a viking or a booster, so both are
  // counted.
  EXPECT_EQ(vikings() + player().cards->boosterCards.size(), 37u);
  // The GUID is compared as well, so a lookup that answers with some other card does not count as
  // the given one still being held.
  for (const auto& guid : given) EXPECT_FALSE(player().cards->getCardByID(guid) && player().cards->getCardByID(guid)->GUID == guid);
  EXPECT_TRUE(shown("rewardBox"));
  ASSERT_TRUE(shown("cardListExchange")) << "37 still leave enough spares";
  EXPECT_TRUE(cards().cardListExchange->selectedCards.empty());
  main().stack.close("rewardBox");
  for (int i = 0; i < 4; ++i) chooseSpare();
  cards().cardListExchange->exchangeBtn.dispatch(events::MouseDown);
  EXPECT_FALSE(main().confirmBuy) << "later exchanges do not ask";
  // At most 37 vikings are left after the first trade; four fewer and perhaps one new make 34, or
  // less when a trade gave a booster.
  EXPECT_LE(vikings(), 34u);
}

TEST_F(CardsHostTest, TheExchangedTierFollowsTheAverageOfTheFour) {
  startAndPlay();
  struct Case {
    std::vector<double> tiers;
    std::uint32_t tier;
    double chance;
  };
  // The tier is the whole part of the average and the chance its fraction in percent: 1, 2, 2, 2
  // average 1.75, so tier 1 with 75.
  const Case cases[] = {{{1, 1, 1, 1}, 1, 0}, {{1, 1, 2, 2}, 1, 50}, {{1, 2, 2, 2}, 1, 75}, {{3, 3, 3, 3}, 3, 0}};
  main().save.set("FIRST_EXCHANGE", keys::No);
  addVikings(30);
  cards().showCardListExchange();
  for (const auto& c : cases) {
    auto& exchange = *cards().cardListExchange;
    exchange.selectedCards.clear();
    // The selection is filled directly with vikings the player does not own, which is enough
    // because no trade is carried out.
    for (double tier : c.tiers) {
      auto unit = GAMERULES::getUnit("UNIT2", tier, true);
      exchange.selectedCards.push_back(unit);
    }
    // Only the tier is asked for here: the trade itself is tested above.
    main().save.set("FIRST_EXCHANGE", Value{});
    cards().exchangeCards();
    EXPECT_EQ(main().purchases.exchangeTier, c.tier);
    EXPECT_EQ(main().purchases.exchangeChance, c.chance);
    // Cancelling leaves the exchange open for the next set of tiers and no purchase waiting.
    main().purchases.cancelBuy();
  }
}

TEST_F(CardsHostTest, TheCardPopupHintsAtTheSwipeUntilOneDrag) {
  startAndPlay();
  auto views = [this](std::size_t n) {
    std::vector<std::shared_ptr<Card>> made;
    for (std::size_t i = 0; i < n; ++i) made.push_back(GAMERULES::getUnit("UNIT3", 1, true));
    return MainCards::convertCardsToGraphics(made, &player());
  };
  // Looks the popup up at each call, so it reads the one opened last.
  auto hint = [this] { return dynamic_cast<HelpSwiper&>(main().battle.cardListPopup->helpSwiper).visible(); };
  cards().showCardListPopup(views(8), "ALLIES");
  EXPECT_FALSE(hint());
  cards().showCardListPopup(views(7));
  EXPECT_FALSE(hint());
  // Eight cards bring the hint where seven did not, and eight allies did not either.
  cards().showCardListPopup(views(8), "CARDS", false);
  EXPECT_TRUE(hint());
  Event drag{std::string(scrollEvents::DraggingCheck), true};
  main().battle.cardListPopup->cardList.scrollArea.dispatch(drag);
  // The popup remembers the drag under its own key, apart from the collection's CARDS_DRAGGED.
  EXPECT_EQ(flag("CARDS_DRAGGED_POPUP"), "OK");
  close(main().battle.cardListPopup->closeBtn);
  EXPECT_FALSE(shown("cardListPopup"));
  // Eight cards again, but the stored drag now keeps the hint away.
  cards().showCardListPopup(views(8));
  EXPECT_FALSE(hint());
}

TEST_F(CardsHostTest, TheMenuBarsLevelBadgeShowsTheWholeLevel) {
  startAndPlay();
  const auto level = LevelManager::getLevel("player", 0);
  // maxXp is the upper end of level 1, so one point more is the least that counts as level 2.
  player().xp = level.maxXp + 1;  // just into level 2
  // The points were written directly into the player, so the menu bar is told to redraw.
  main().board.updateTextBoxes();
  auto& badge = main().menu->levelItem().child<XpMeter>("xpMeter");
  EXPECT_EQ(badge.lvlText.text(), "2");
  EXPECT_EQ(badge.currentFrame(), 1) << "hardly any of level 2 gained";
  // Half of level 2's own target on top of level 1's end, which puts the meter on frame 10.
  player().xp = level.maxXp + LevelManager::getLevel("player", level.maxXp + 1).target / 2;
  main().board.updateTextBoxes();
  EXPECT_EQ(badge.currentFrame(), 10) << "half way";
}

}  // namespace
}  // namespace rf
