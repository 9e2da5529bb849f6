#pragma once
// The guided tutorial, the document class's share: nineteen steps that lead a new player through
// the first invasion and battle, food, the tasks box, the first income event and the daily quest,
// and three later steps on curing a weak viking. Each step starts once per save (it counts as
// seen when it starts), covers the game with its overlay and lets only its one control be
// pressed, which does the step's real action. Steps that wait for something else are started by
// the share that owns that moment, through checkTutorials.
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Events.h"
#include "core/Lifetime.h"
#include "engine/display/Geometry.h"

namespace rf {

class Main;
class Tile;
class TutorialScreen;
class DisplayObject;
class BattleScreen;

class MainTutorial : public Lifetime {
 public:
  static constexpr int kTutorialTile = 2;
  static constexpr double kLandLockS = 2;
  static constexpr double kLand2LockS = 1;
  static constexpr double kTakeLandDialogS = 2;
  static constexpr double kDailyEndS = 1.5;
  static constexpr double kMenuBackDelayS = 0.5;
  static constexpr double kMenuBackS = 1;
  static constexpr double kTutorialFood = 3;

  explicit MainTutorial(Main& main) : m_(main) {}

  std::shared_ptr<TutorialScreen> tutorialScreen;
  std::shared_ptr<Tile> tutorialTile;

  void checkTutorials(std::string_view step);
  void resumeTutorial();
  void tutorialInteract(Event* event = nullptr);
  // The player pressed beside the control: the overlay pulses it; nothing else happens.
  void tutorialNotify(Event* = nullptr) {}
  void hideTutorial(Event* event = nullptr);
  void skipTutorial(Event* event = nullptr);
  void removeDaily(Event* event = nullptr);
  // The daily quest's dialog opened over the step "DAILY": only the ring stays, and the step
  // ends when the dialog closes.
  void dailyDialogShown(DisplayObject& dialog);
  // Closing a help box at "INVADE_3" closes the tile panel and moves on to "TUTORIALS".
  void helpBoxClosed();

  // Where the step's control stands, in the document class's space.
  std::optional<Rect> controlBounds(std::string_view step) const;

 private:
  BattleScreen* battleScreen() const;
  void menuTransparent();
  void menuBack();
  void food();
  void freeEvent();

  Main& m_;
  bool cureWaiting_ = false;
};

}  // namespace rf
