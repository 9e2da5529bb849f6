#pragma once
// The world board's share of the document class as far as the shell needs it: building and
// showing the board, its counters on the menu bar, the loading screen and the calls that the
// lifecycle, saving and back key make into the board, and the developer's debug bar. The board
// itself lives in its own shares (BoardShare, MainEmpire, MainIncome ...), to which these hand over.
#include <string>
#include <vector>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class Tile;

class MainBoard : public Lifetime {
 public:
  struct NextEvent {
    bool known = false;
    double hours = 0;
    double minutes = 0;
  };

  explicit MainBoard(Main& main) : m_(main) {}

  // Shown counters: the level badge (or its top look) and the five counters of the menu bar.
  void updateTextBoxes();
  void showLoadingScreen(const std::string& type = "DEFAULT", bool showBg = false);
  void hideLoadingScreen();

  void initBoard(double boardID);
  void showBoard();
  void hideBoard();
  void completeBoard();
  void setBoardVisible(bool visible);
  void setBoardInput(bool on);
  std::vector<std::string> startupTileKeys() const;
  void countOwnedTiles();
  void resetEvent();
  void updateGlobalTimer();
  NextEvent checkGlobalEvent();
  void resumeScouting(double minutes);
  void deactivateTraining();
  std::string getNextTraining() const;
  void resumeClouds();
  void pauseClouds();
  void updateAlly(Tile& tile);
  void navigateBackFromUser();
  bool retakeSpinning() const;
  void closeByName(std::string_view name);
  void stopMoveBoard(Event* event = nullptr);
  void showEmpireMouse(Event* event = nullptr);
  void showDebug(Event* event = nullptr);
  void hideDebug(Event* event = nullptr);

 private:
  Main& m_;
};

}  // namespace rf
