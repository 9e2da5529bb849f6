#pragma once
// The ladder of one board and tribe: five captains fought in turn. The captain to fight shows
// its invade button, those beaten their checkmark, those above the blank look. A press on the
// captain to fight sends "FIGHT_CAPTAIN" (with `selectedCaptain` set) or, with too few invasion
// points, "MORE_AP"; presses on the others do nothing. The recommended box, shown to players with
// many vikings, holds the tick that the battle preparation takes over.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class Player;
class CaptainPortrait;

class CaptainScreen : public MovieClip {
 public:
  static constexpr std::string_view kFightCaptain = "FIGHT_CAPTAIN";
  static constexpr std::string_view kMoreAp = "MORE_AP";
  static constexpr std::uint32_t kSteps = 5;

  // A board unlocked but never shown has no ladder state yet: no count, and nothing to fight.
  struct Ladder {
    std::string unitType;
    double boardID = 1;
    std::optional<std::uint32_t> numDefeated;
  };

  CaptainScreen();

  void init(const Ladder& ladder, std::shared_ptr<Player> owner) { update(ladder, std::move(owner)); }
  void update(const Ladder& ladder, std::shared_ptr<Player> owner);
  void challenge(CaptainPortrait& portrait);

  CaptainPortrait& captain(std::uint32_t step);
  MovieClip& recommendedBox;
  // Whether the recommended tick is set.
  bool recommended() const;

  std::uint32_t selectedCaptain = 0;
  double boardID = 1;
  std::string unitType;
  std::optional<std::uint32_t> numDefeated;
  std::shared_ptr<Player> player;
};

}  // namespace rf
