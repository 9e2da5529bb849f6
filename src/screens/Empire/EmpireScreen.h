#pragma once
// The empire overview: the three boards side by side as small board views, each with its owned
// tiles and the hazards fully scouted, its captains entry, and a locked look for a board not yet
// opened. The same screen shows another player's empire, with that player's name and without
// captains. A tap on a small board sends the bubbling "CHANGE_BOARD" from that board's
// `EmpireObjects`, whose `boardID` says which one.
#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Value.h"
#include "engine/clips/MovieClip.h"

namespace rf {

class Player;
class Collection;
class Captains;

// One small board with its captains entry.
class EmpireObjects : public MovieClip {
 public:
  static constexpr std::string_view kChangeBoard = "CHANGE_BOARD";

  EmpireObjects();

  void setUnlocked(bool open);
  // The board the player stands on is framed in gold.
  void setCurrent(bool current);
  // The locked look says how many more tiles the board waits for.
  void showMissing(double tiles);

  Collection& board;
  Captains& captains;
  double boardID = 1;
  bool unlocked = false;
};

// The three small boards.
class Boards : public MovieClip {
 public:
  static constexpr std::uint32_t kBoards = 3;

  Boards();

  EmpireObjects& board(std::uint32_t n);
  // Binds the tiles of board n's stored map to its small board's views.
  void initTiles(std::uint32_t n, const Value& tiles);

  bool isUser = false;
  std::shared_ptr<Player> player;
};

class EmpireScreen : public MovieClip {
 public:
  static constexpr std::string_view kBackground = "BACKGROUND.jpg";

  EmpireScreen();

  // `maps` holds "board1_tiles" to "board3_tiles"; `viewing` is set for another player's empire.
  void init(std::shared_ptr<Player> owner, const Value& maps, bool viewing);

  Boards& boards;

 private:
  std::shared_ptr<DisplayObject> background_;
};

}  // namespace rf
