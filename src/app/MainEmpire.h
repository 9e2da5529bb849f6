#pragma once
// The empire's share of the document class: the overview of the three boards (the player's own
// or another player's), the change of current board, the unlocking of boards 2 and 3 as the
// empire grows, and the clouds that drift over every board view.
#include <cstdint>
#include <memory>
#include <string>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class EmpireScreen;
class CloudCollection;
class Collection;

class MainEmpire : public Lifetime {
 public:
  static constexpr std::string_view kWorldHelp = "world_help";

  explicit MainEmpire(Main& main) : m_(main) {}
  ~MainEmpire() override;
  MainEmpire(const MainEmpire&) = delete;
  MainEmpire& operator=(const MainEmpire&) = delete;

  void showEmpireMouse(Event* event = nullptr);
  void showEmpire(bool isUser = false);
  void empireTilesReady();
  void empireReady();
  void hideEmpireMouse(Event* event = nullptr);
  void hideEmpire(bool removeBitmaps = true, bool isUser = false);
  void hideEmpireReady();
  void changeBoard(Event& event);
  void setGameLevel(double boardID);
  void refreshTileBitmaps();
  // Opens boards 2 and 3 once the empire counts 40 and 100 tiles.
  void countOwnedTiles();
  // Leaves another player's empire for the own board.
  void clearUser(Event* event = nullptr);
  // The loading screen of a change of board no longer waits for the board's pictures.
  void stopWaitingForImages();

  // The clouds: made once at start-up, carried by each new board view.
  void makeClouds();
  void attachClouds(Collection& board);
  void pauseClouds();
  void resumeClouds();

  std::shared_ptr<EmpireScreen> empireScreen;
  std::shared_ptr<CloudCollection> cloudCollection;

 private:
  struct Opening {
    std::shared_ptr<EmpireScreen> screen;
    bool tiles = false;
    bool background = false;
    bool ready() const { return screen && tiles && background; }
  };

  void unlockBoard(double boardID, double difficulty, std::string_view textKey);
  void onImagesLoaded();

  Main& m_;
  Opening opening_;
  std::uint64_t openings_ = 0;  // a later opening's loads supersede an earlier one's
};

}  // namespace rf
