#pragma once
// The player's card collection and the one place where the battle deck is edited. The deck's
// vikings and the spare ones lie in two strips, boosters and chests in two smaller ones. The
// player sorts the vikings, opens one or a chest, moves vikings between deck and spares (swap
// mode) and attaches boosters (boost mode). The deck is stored only when it is complete: 30
// vikings, or all of them when there are fewer.
//
// A viking's view is made only when its place on a strip comes within reach of the visible
// area, and kept for as long as the screen lists the same player (`viewOf`): a collection of
// hundreds opens with a screenful of views. Marks, tints, arrows and boost looks are given to a
// view when it is made, from the state the screen is in.
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/clips/MovieClip.h"
#include "engine/text/TextField.h"

namespace rf {

class BoosterCard;
class BoosterGraphics;
class CardGraphics;
class CardList;
class CardListMedium;
class CardSorting;
class ChestCard;
class ChestGraphics;
class CheckBox;
class Player;
class UnitCard;

namespace cardScreenEvents {
inline constexpr std::string_view DeckReady = "DECK_READY";
inline constexpr std::string_view DeckMany = "DECK_MANY";
inline constexpr std::string_view BoosterFound = "BOOSTER_FOUND";
inline constexpr std::string_view ChestFound = "CHEST_FOUND";
inline constexpr std::string_view SortUpdated = "SORT_UPDATED";
inline constexpr std::string_view CardsSaved = "CARDS_SAVED";
inline constexpr std::string_view EditCard = "EDIT_CARD";
inline constexpr std::string_view ChestSelected = "CHEST_SELECTED";
inline constexpr std::string_view BeginExchange = "BEGIN_EXCHANGE";
inline constexpr std::string_view MoreCardsExchange = "MORE_CARDS_EXCHANGE";
inline constexpr std::string_view MoreCardsSwap = "MORE_CARDS_SWAP";
inline constexpr std::string_view SoundTap = "SOUND_TAP";    // bubbles
inline constexpr std::string_view SoundCard = "SOUND_CARD";  // bubbles
}  // namespace cardScreenEvents

class CardScreen : public MovieClip {
 public:
  static constexpr double kSwapSeconds = 0.2;
  static constexpr double kSpareTint = 0.3;

  CardScreen();
  ~CardScreen() override;

  CardList& unitCardList;
  CardList& unitCardListOther;
  CardListMedium& boosterCardList;
  CardListMedium& chestCardList;
  CardSorting& sortingUnits;
  TextField& selectText;
  MovieClip& swapBtn;
  MovieClip& exchangeBtn;
  CheckBox& boosterBox;
  CheckBox& hiddenBox;
  DisplayObject& closeBtn;

  Player* player = nullptr;
  // Every viking of the player in the current sort order, hidden ones included.
  std::vector<std::shared_ptr<UnitCard>> unitCards;
  // The views made since the last init, by the viking's GUID.
  std::unordered_map<std::string, std::shared_ptr<CardGraphics>> unitCardsGraphics;
  std::vector<std::shared_ptr<BoosterGraphics>> boosterCards;
  std::vector<std::shared_ptr<ChestGraphics>> chestCards;
  bool isBoosting = false;
  std::shared_ptr<BoosterCard> selectedBooster;
  BoosterGraphics* selectedBoosterGfx = nullptr;
  bool swapActive = false;
  bool swapAnimating = false;
  std::shared_ptr<CardGraphics> swappingCard;
  std::string swapTarget;
  CardGraphics* selectedCard = nullptr;
  std::shared_ptr<ChestCard> selectedChest;
  std::string unitSort;
  bool tutorialActive = false;
  std::string tutorialType;

  void init(Player& player, std::string_view sorting = "", bool tutorialActive = false,
            std::string_view tutorialType = "");
  void initUnitCards(bool reset = true, bool tempDeck = false);
  void updateBoosters();
  void updateChests();
  void refreshCardGraphics(const UnitCard& unit);
  std::vector<std::string> getSelectedUnits() const;
  void updateSelectedCards(bool sort = false, bool tempDeck = false, bool init = false);
  void endBoost(bool refresh = true);
  void updateBoosterCards();

  // The order of a sort ("DATE", "TYPE", "TIER", "LEVEL", "PROFESSION", or "CURE").
  static void sortUnits(std::vector<std::shared_ptr<UnitCard>>& units, std::string_view sort);

 private:
  std::size_t unitCount() const;
  // The one place views are asked for: the viking's view, made and bound on first asking.
  std::shared_ptr<CardGraphics> viewOf(const std::shared_ptr<UnitCard>& unit);
  // The view of a viking as a strip makes it: its place's tint and the screen's arrows and
  // boost look.
  std::shared_ptr<CardGraphics> placedView(const std::shared_ptr<UnitCard>& unit, bool inDeck);
  CardGraphics* listedViewOf(std::string_view guid) const;
  bool isListed(std::string_view guid) const;
  template <class F>
  void forEachView(F&& f) const {
    for (const auto& [guid, view] : unitCardsGraphics) f(*view);
  }
  void setDimming();
  void setArrows();
  bool deckFull() const;
  void onUnitTapped(Event& e);
  void onBoosterTapped(Event& e);
  void onChestTapped(Event& e);
  void onSorting(Event& e);
  void onSwapPress(Event& e);
  void onExchangePress(Event& e);
  void onAdded(Event& e);
  void onRemoved(Event& e);
  void swapUnit(CardGraphics& view);
  void landSwap();
  void boostUnit(CardGraphics& view);
};

}  // namespace rf
