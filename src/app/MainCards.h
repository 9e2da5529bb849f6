#pragma once
// The cards' share of the document class: it opens and closes the card collection and the boxes
// that open from it (the viking card box, the chest box, the card exchange), answers what they
// report, and follows the player's new cards with the first-find hints: the highlighted cards
// button of the menu bar and the one-time help boxes, each remembered in the save store. It also
// hosts the card pop-up through which other screens show or offer a list of cards.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Events.h"
#include "core/Lifetime.h"
#include "screens/Cards/CardList.h"

namespace rf {

class Main;
class Card;
class CardBox;
class CardListExchange;
class CardListPopup;
class CardScreen;
class ChestBox;

// Save-store keys of the card screens. Their texts never change.
namespace cardKeys {
inline constexpr std::string_view CardsDragged = "CARDS_DRAGGED";
inline constexpr std::string_view CardsDraggedPopup = "CARDS_DRAGGED_POPUP";
inline constexpr std::string_view HelpCards = "help_CARDS";
inline constexpr std::string_view HelpChest = "help_CHEST";
inline constexpr std::string_view HelpBooster = "help_BOOSTER";
inline constexpr std::string_view HelpDeckReady = "help_DECK_READY";
inline constexpr std::string_view HelpDeckMany = "help_DECK_MANY";
inline constexpr std::string_view HelpConsumable = "help_CONSUMABLE";
inline constexpr std::string_view HelpExchange = "help_EXCHANGE";
inline constexpr std::string_view HelpProfession = "help_unitProfession";
inline constexpr std::string_view FirstExchange = "FIRST_EXCHANGE";
}  // namespace cardKeys

class MainCards : public Lifetime {
 public:
  // A deck strip longer than this shows the swipe hint until the player first drags it.
  static constexpr std::uint32_t kSwipeHintCards = 9;
  static constexpr std::size_t kPopupSwipeHintCards = 7;
  static constexpr double kCardBoxFadeSeconds = 0.3;

  explicit MainCards(Main& main) : m_(main) {}

  // The open screens, or null while closed. The card pop-up is kept by the battle's share, which
  // applies its picks.
  std::shared_ptr<CardScreen> cardScreen;
  std::shared_ptr<CardBox> cardBox;
  std::shared_ptr<ChestBox> chestBox;
  std::shared_ptr<CardListExchange> cardListExchange;

  // The card screen and its hints.
  void showCardScreen(Event* event = nullptr, bool tutorialActive = false, std::string_view tutorialType = "");
  void hideCardScreen(Event* event = nullptr);
  void unitsDragged(Event* event = nullptr);
  void showHelpCards(Event* event = nullptr);
  void updateSort(Event* event = nullptr);
  void showChestInfo(Event* event = nullptr);
  void showBoosterInfo(Event* event = nullptr);
  void deckReady(Event* event = nullptr);
  void deckMany(Event* event = nullptr);
  void cardsSaved(Event* event = nullptr);
  void newConsumable(Event* event = nullptr);
  void newBooster(Event* event = nullptr);
  void newChest(Event* event = nullptr);
  void updateArmory(Event* event = nullptr);

  // The chest box.
  void showChestBox(Event* event = nullptr);
  void openChest(Event* event = nullptr);
  void sellChestConfirm(Event* event = nullptr);
  void hideChestBox(Event* event = nullptr);
  // After a sale: the box closes and the card screen lists the chests left.
  void chestSold();

  // The viking card box.
  void showCardBox(Event* event = nullptr, bool tutorial = false);
  void hideCardBox(Event* event = nullptr);
  void editVikingName(Event* event = nullptr);
  void saveVikingName(Event* event = nullptr);
  void invalidVikingName(Event* event = nullptr);
  void resetVikingName(Event* event = nullptr);
  void cureCardConfirm(Event* event = nullptr);
  void cureCardAdvert(Event* event = nullptr);
  void showHelpWeak(Event* event = nullptr);
  void showHelpArmory(Event* event = nullptr);
  void moreEditCards(Event* event = nullptr);
  void moreExchangeCards(Event* event = nullptr);
  void sellCardConfirm(Event* event = nullptr);
  void updateSelectedCard(Event* event = nullptr);
  // Wired to controls no player reaches (the hide switch, selling a deck viking, selling with too
  // few vikings): they do nothing.
  void hideViking(Event* = nullptr) {}
  void sellDeckCard(Event* = nullptr) {}
  void sellMoreCards(Event* = nullptr) {}
  void hideVikingDeck(Event* = nullptr) {}
  // The cure is paid (or watched): the box shows the cured viking at once, and after the delay
  // the heal effect plays on it and the card screen redraws it.
  void cured();
  void healShown();
  // After a sale: the box closes.
  void cardSold();

  // The card exchange.
  void showCardListExchange(Event* event = nullptr);
  void showHelpExchange(Event* event = nullptr);
  void refreshExchange();
  void exchangeCards(Event* event = nullptr);
  void hideCardListExchange(Event* event = nullptr);
  // The exchange went through: the list closes or offers the spares left, and the new card shows.
  void exchangeFinished(const std::shared_ptr<Card>& card);

  // The card pop-up.
  static std::vector<std::shared_ptr<DisplayObject>> convertCardsToGraphics(
      const std::vector<std::shared_ptr<Card>>& cards, const class Player* player);
  void showCardListPopup(const StripItems& views, std::string_view kind = "CARDS", bool selectable = true);
  void unitsDraggedPopup(Event* event = nullptr);

  // Closes a card screen by its display name, as the back key does; false for other names.
  bool closeByName(std::string_view name);

 private:
  bool onceFlag(std::string_view key);
  void checkVideo();
  void wireCardScreen(CardScreen& screen);

  Main& m_;
};

}  // namespace rf
