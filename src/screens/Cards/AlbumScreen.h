#pragma once
// The card album: for the tier chosen in the tabs, one row per tribe with a slot per profession
// and a box of complete sets. A slot shows the card of its kind once one was ever collected and
// how many of the next album target the player holds; a kind never collected shows the card's
// back. The album only shows the player's counters; the album check pays out elsewhere.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/clips/MovieClip.h"

namespace rf {

class Card;
class CardGraphics;
class Player;
class TabsTiers;
class UnitCard;

namespace albumEvents {
inline constexpr std::string_view AlbumSelected = "ALBUM_SELECTED";  // bubbles, from a slot
inline constexpr std::string_view AllSelected = "ALL_SELECTED";      // bubbles, from a row
}  // namespace albumEvents

// One slot: the card of a tier, tribe and profession, and its progress towards the next target.
class AlbumItem : public MovieClip {
 public:
  AlbumItem();

  CardGraphics& cardGfx;
  MovieClip& collectedBox;
  std::shared_ptr<UnitCard> unitCard;
  std::uint32_t numCollected = 0;
  std::uint32_t numTarget = 0;
  bool numTotal = false;

  void init(std::uint32_t tier, std::string_view tribe, std::string_view profession, std::uint32_t count);
};

// One tribe's row for one tier: five slots and the box of complete sets.
class AlbumItems : public MovieClip {
 public:
  AlbumItems();

  std::uint32_t Z_DEFAULT = 0;
  std::uint32_t BERSERKER = 0;
  std::uint32_t SHAMAN = 0;
  std::uint32_t ROGUE = 0;
  std::uint32_t CHIEFTAIN = 0;
  std::uint32_t ALL = 0;
  std::uint32_t allCount = 0;
  std::uint32_t allTarget = 0;
  std::string allType;

  void init(std::uint32_t tier, std::string_view tribe, const Player& player);
  // Loads the counters of the tier and tribe, with the given new cards counted in.
  void countCards(std::uint32_t tier, std::string_view tribe, const Player& player,
                  const std::vector<std::shared_ptr<Card>>& newCards = {});
  // The slot counter of a profession (or "ALL").
  std::uint32_t& counter(std::string_view kind);
  AlbumItem& slot(std::string_view profession);
};

class AlbumScreen : public MovieClip {
 public:
  static constexpr std::string_view kSheetImage = "ALBUM.png";
  static constexpr std::string_view kBackgroundFrame = "BACKGROUND";

  AlbumScreen();

  TabsTiers& cardType;
  const Player* player = nullptr;
  std::uint32_t selectedTier = 1;

  void init(const Player& owner);
  void dispose();
  AlbumItems& row(std::string_view tribe);

 private:
  void fillRows();
  void onTier(Event& e);
};

}  // namespace rf
