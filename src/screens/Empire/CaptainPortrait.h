#pragma once
// One captain of a ladder: the tribe's ground, the captain's picture in the board's frame, the
// step as a tier mark, and over it the blank look of a captain not yet reachable, the checkmark
// of one beaten, or the invade button of the one to fight (a locked plate under the others). The portrait takes presses as a
// whole; its ladder decides what a press does.
#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/clips/MovieClip.h"

namespace rf {

class ButtonAP;
class DisplayObjectContainer;

class CaptainPortrait : public MovieClip {
 public:
  CaptainPortrait();

  // Tribe "UNIT1" to "UNIT3", level 1 to 5, board 1 to 3.
  void init(std::string_view tribe, std::uint32_t level, double boardID);

  MovieClip& bg;
  MovieClip& tier;
  DisplayObject& blankBg;
  DisplayObject& checkmark;
  DisplayObject& selectedBox;
  // Stands where the invade button would, under a captain not yet reachable.
  DisplayObject& lockPlate;
  ButtonAP& invadeBtn;
  std::uint32_t ID = 0;

 private:
  DisplayObjectContainer& picture_;
};

}  // namespace rf
