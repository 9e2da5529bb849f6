#pragma once
// One side's row of four card views in battle, one a column, with a blank view behind each that
// shows the empty slot and plays the death. The row draws the records it is bound to; the turn
// engine decides what is in each column. The card exchange uses the same row in its own mode.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class CardGraphics;
class Player;
class UnitCard;

class CardsPlaced : public MovieClip {
 public:
  static constexpr int kSlots = 4;
  static constexpr double kRestY = 37.75;
  static constexpr double kPlayerLungeY = 0;
  static constexpr double kEnemyLungeY = 74;
  static constexpr double kLungeSeconds = 0.07;
  static constexpr double kReturnSeconds = 0.3;
  static constexpr std::uint32_t EXCHANGE_COST = 4;

  CardsPlaced();

  bool isPlayer = false;
  std::vector<std::shared_ptr<UnitCard>> connectedCards;
  const Player* player = nullptr;
  std::uint32_t numCards = 0;

  CardGraphics& card(int slot) const { return *cards_[static_cast<std::size_t>(slot)]; }
  CardGraphics& blank(int slot) const { return *blanks_[static_cast<std::size_t>(slot)]; }

  void resetConnectedCards();
  void initExchange(const std::vector<std::shared_ptr<UnitCard>>& cards, const Player* owner);
  void init(const std::vector<std::shared_ptr<UnitCard>>& cards, const Player* owner, bool enemy);
  CardGraphics* getPlacedCard(const std::string& guid);
  int getPlacedCardIndex(const std::string& guid) const;
  void animateCard(const std::string& guid, std::string_view attackKind);
  void replaceCard(const std::string& guid, std::shared_ptr<UnitCard> unit, bool switchCards = false);
  std::shared_ptr<UnitCard> getOpposingCard(const DisplayObject& view) const;
  void zoomIcon(const std::string& guid);
  void refreshCards(std::string_view strategyType = "NONE");
  void killAnimations();
  bool hasActiveCard() const;
  void toggleFactions(std::string_view tribe = "-1");
  void moveCardToFront(const std::string& guid);

  // Binds a slot to a record (none leaves it empty) and draws it.
  void bind(int slot, std::shared_ptr<UnitCard> unit);
  // Draws a slot from its record as it stands. It never clears the record's pending XP marks,
  // which belong to the turn engine; the level-up and XP animations play when it says so.
  void drawSlot(int slot);
  // The slot's place at rest in the row.
  Point home(int slot) const;

 private:
  int slotOf(const std::string& guid) const;

  std::array<CardGraphics*, kSlots> cards_{};
  std::array<CardGraphics*, kSlots> blanks_{};
  bool enemy_ = false;
};

}  // namespace rf
