#pragma once
// The captain ladders' share of the document class: opening a board's ladder of one tribe from
// the empire overview, paying for a fight (asked once ever), and starting the fight against the
// captain, whose strength grows with the board and the step.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/Events.h"
#include "core/Lifetime.h"

namespace rf {

class Main;
class Player;
class CaptainScreen;

class MainCaptains : public Lifetime {
 public:
  static constexpr std::string_view kConfirmed = "CAPTAIN_CONFIRMED";
  static constexpr std::string_view kHelpRecommended = "help_recommended";
  static constexpr std::string_view kFightItem = "FIGHT_CAPTAIN";

  explicit MainCaptains(Main& main) : m_(main) {}

  void showCaptainsMouse(Event& event);
  void captainsReady(double boardID, std::uint32_t tribe);
  // The tribe as its number ("2") or as "UNIT2".
  void showCaptains(double boardID, std::string tribe);
  void updateCaptains(double boardID, const std::string& tribe);
  void hideCaptains(Event* event = nullptr);
  void fightCaptainConfirm(Event* event = nullptr);
  void fightCaptain(Event* event = nullptr);
  void showHelpRecommended(Event* event = nullptr);

  std::shared_ptr<CaptainScreen> captainScreen;
  // The captain of the fight under way, which the battle flow reads.
  double captainBoardID = 1;
  std::string captainType;
  double captainDifficulty = 0;
  std::shared_ptr<Player> captainOpponent;

 private:
  Main& m_;
};

}  // namespace rf
