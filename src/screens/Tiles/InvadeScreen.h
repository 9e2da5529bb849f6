#pragma once
// The tile panel: the one place where the player acts on a single tile of the own board. It shows
// the tile, its name once known, its three objectives and its income, and offers scouting, the
// invasion for the chosen objective, food for barracks and gold mines, a barracks' switch from
// cards to gold, and the tile's help. It never changes the board itself: it sends named events
// ("SCOUT", "INVADE", "MORE_AP", "MORE_FOOD", "SAME_TRIBE", "CLOSE_WINDOW") and its owner acts.
// Food and the income switch change the shown record at once and set `tileUpdated`.
#include <cstdint>
#include <memory>

#include "engine/clips/MovieClip.h"

namespace rf {

class Tile;
class Player;
class TileGraphics;
class TextField;
class Objectives;
class IncomeItems;
class ButtonAP;
class ButtonRecommended;

class InvadeScreen : public MovieClip {
 public:
  static constexpr const char* kScout = "SCOUT";
  static constexpr const char* kInvade = "INVADE";
  static constexpr const char* kMoreAp = "MORE_AP";
  static constexpr const char* kMoreFood = "MORE_FOOD";
  static constexpr const char* kSameTribe = "SAME_TRIBE";
  static constexpr double kFadeSeconds = 0.25;
  static constexpr double kSwitchTint = 0.5;

  InvadeScreen();

  TileGraphics& tileGraphics;
  TextField& headerText;
  Objectives& objectives;
  IncomeItems& incomeItems;
  MovieClip& scoutBtn;
  ButtonAP& invadeBtn;
  DisplayObject& checkmarkInvade;
  MovieClip& plusBtn;
  MovieClip& minusBtn;
  MovieClip& cancelBtn;
  DisplayObject& helpCancelBtn;
  DisplayObject& helpIncomeBtn;
  MovieClip& recommendedBox;
  DisplayObject& closeBtn;

  std::shared_ptr<Tile> tile;
  bool tileUpdated = false;
  bool isScouting = false;
  bool foodPlusEnabled = false;
  bool foodMinusEnabled = false;
  std::uint32_t foodCost = 1;
  std::uint32_t foodCostOld = 1;
  std::uint32_t foodAdded = 0;
  bool inited = false;

  void init(std::shared_ptr<Tile> record, bool scouting, std::shared_ptr<Player> owner, bool tutorial = false);
  void checkAP();
  void updateIncome();
  void increaseFood();
  void decreaseFood();
  void toggleCancel();
  void fadeIn();
  bool recommendedSelected() const;
  // The tile help box's title and text, as the help box shows them.
  std::string helpTitle() const;
  std::string helpText() const;

 private:
  void doInvade();
  void doScout();
  void checkFoodPoints();
  void showFoodBar();
  void showCancelLook();
  void checkSameTribe();

  std::shared_ptr<Player> player_;
};

}  // namespace rf
